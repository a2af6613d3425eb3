// The frame's own masked sprite copy: every pixel of the sprite but those of the mask
// colour, inside the clip, as the library's draw_sprite gives it.
#pragma once

#include <allegro.h>

namespace jogo {

// Without the library's calls per line and per pixel for 32-bit memory bitmaps; any
// other bitmap is left to the library.
void figura_mascarada(BITMAP* b, BITMAP* f, int x, int y);

}  // namespace jogo
