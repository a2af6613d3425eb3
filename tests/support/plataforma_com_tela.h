// The virtual clock with a memory screen that takes the frame through the program's own
// screen copy, so a frame costs and shows what it does in the program, less the X
// server's share.
#pragma once

#include <allegro.h>

#include "plataforma_teste.h"
#include "present/buffer.h"

namespace jogo {

class plataforma_com_tela : public plataforma_teste {
public:
    BITMAP* tela = nullptr;  // the caller's, of the screen's size
    void mostrar(BITMAP* quadro) override {
        copiar_para_tela(jan, tela, quadro);
        plataforma_teste::mostrar(quadro);
    }
};

}  // namespace jogo
