// The match screen's frame: its layers as a list of drawing operations, drawn into the
// buffer through its owner (present/buffer.h).
#pragma once

#include <allegro.h>

#include "present/cena.h"
#include "present/lista.h"

namespace jogo {

struct partida;

void compor_quadro(partida& pt);        // the scene of the match as it stands (ultima_cena), not drawn
void desenhar_quadro(partida& pt);      // that scene, then one whole frame of it into the buffer
void mostrar_pausa(const partida& pt);  // the pause picture over the frozen frame, on screen

// The frame of scene `c` as a list, with the replay badge `selo` last when given. The
// stadium panel and the club regions are left out when the background holds them.
void compor_lista(partida& pt, lista_desenho& l, const cena& c, BITMAP* selo, bool paineis_no_fundo);

// Scene `c` with its badge drawn whole on `b`: from a cleared bitmap with the pitch
// drawn, or from `campo` copied when the caller keeps that picture ready.
void desenhar_cena_inteira(partida& pt, BITMAP* b, const cena& c, BITMAP* selo = nullptr, BITMAP* campo = nullptr);

// The scene of the last frame drawn by desenhar_quadro, which the replay records.
extern cena ultima_cena;

}  // namespace jogo
