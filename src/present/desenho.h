// The match screen's frame: its layers as a list of drawing operations, drawn into the
// buffer through its owner (present/buffer.h).
#pragma once

#include <allegro.h>

#include "quadro/cena.h"
#include "present/lista.h"

namespace jogo {

struct janela;

struct partida;

// The scene of the match as it stands (ultima_cena), with the viewer's frame rate, not drawn.
void compor_quadro(janela& jan, partida& pt, int fps = 0);
void desenhar_quadro(janela& jan, partida& pt, int fps = 0);  // that scene, then one whole frame of it into the buffer

// The frame of scene `c` as a list, with the replay badge `selo` last when given. The
// stadium panel and the club regions are left out when the background holds them.
void compor_lista(janela& jan, partida& pt, lista_desenho& l, const cena& c, BITMAP* selo, bool paineis_no_fundo);

// Scene `c` with its badge drawn whole on `b`: from a cleared bitmap with the pitch
// drawn, or from `campo` copied when the caller keeps that picture ready.
void desenhar_cena_inteira(janela& jan, partida& pt, BITMAP* b, const cena& c, BITMAP* selo = nullptr,
                           BITMAP* campo = nullptr);

}  // namespace jogo
