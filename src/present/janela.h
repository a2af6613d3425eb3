// The window's side of a match: the pictures and sounds loaded for it, the pitch drawn
// once behind the play, the screen's buffer, the replay's scenes. One per window;
// a headless match has none. The match points to it (partida::janela); the drawing
// takes it by reference.
#pragma once

#include "present/buffer.h"
#include "quadro/cena.h"
#include "present/fundo.h"
#include "present/lista.h"
#include "present/recursos.h"

namespace jogo {

struct janela {
    recursos_partida rec;
    fundo_partida fundo;
    buffer_da_partida buffer_partida;
    // The scene of the last frame drawn by desenhar_quadro, which the replay records.
    cena ultima_cena{};
    // The shirt number as printed; wide enough for any int.
    char num[12] = {};
    // The drawing lists, kept from frame to frame so their room is not asked for again.
    lista_desenho lista_da_cena, lista_do_painel;
};

}  // namespace jogo
