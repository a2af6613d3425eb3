// The pixel work of the screen copy.
#pragma once

#include <allegro.h>

#include "present/areas.h"

namespace jogo {

// Copies plainly the marked tiles of `quadro` that differ from what `tela` shows, a
// few rectangles at a time. Both of the same colour depth, `tela` linear.
void copiar_areas_diferentes(BITMAP* tela, BITMAP* quadro, const mapa_areas& areas);

}  // namespace jogo
