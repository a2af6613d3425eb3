// The media library started without a display, for headless matches and tests.
#pragma once

namespace jogo {

// Memory bitmaps, the built-in font, fills and BMP loading work; text is 8-bit
// Latin-1. Safe to call more than once.
void allegro_sem_tela();

}  // namespace jogo
