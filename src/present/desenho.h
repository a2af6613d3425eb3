// Drawing of the match screen into the off-screen buffer.
#pragma once

namespace jogo {

void desenhar_quadro();     // one whole frame into the buffer
void tamanho_cabeceio();    // the heading player is drawn larger for a moment
void mostrar_pausa();       // the pause picture over the frozen frame, on screen

}  // namespace jogo
