// The finished frame onto the screen.
#pragma once

#include <allegro.h>

namespace jogo {

// Puts `quadro` on `tela` as a masked copy would. From the buffer only the tiles that
// changed since its last copy, and of those only the ones that differ from what the
// screen shows, are copied; and plainly, since the buffer never holds the mask colour.
void copiar_para_tela(BITMAP* tela, BITMAP* quadro);

}  // namespace jogo
