// Drawing of the match screen into the off-screen buffer.
#pragma once

namespace jogo {

void desenhar_quadro();     // one whole frame into the buffer
void mostrar_pausa();       // the pause picture over the frozen frame, on screen

}  // namespace jogo
