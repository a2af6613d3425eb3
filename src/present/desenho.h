// Drawing of the match screen into the off-screen buffer.
#pragma once

#include <allegro.h>

#include "present/areas.h"
#include "present/cena.h"

namespace jogo {

void desenhar_quadro();     // one whole frame of the match as it stands into the buffer
void mostrar_pausa();       // the pause picture over the frozen frame, on screen

// A whole frame of `c` into `b`, with a replay badge over it when `selo` is given. On
// the buffer only what changed since the frame it holds is put back to the background
// and drawn again; any other bitmap is drawn from a cleared one.
void desenhar_cena(BITMAP* b, const cena& c, BITMAP* selo = nullptr);

// The scene of the last frame drawn by desenhar_quadro, which the replay records.
extern cena ultima_cena;

// What the drawing knows of the buffer between two frames.
struct memoria_do_buffer {
    bool desconhecido = true;  // it does not hold the last frame drawn: the next is drawn whole
    mapa_areas fora_da_lista;  // drawn over since the last frame (the pause picture)
    mapa_areas para_tela;      // changed since the last screen copy
};
extern memoria_do_buffer memoria;

// Something other than the frame drew on the buffer, in `r` or anywhere.
void buffer_alterado(retangulo r);
void buffer_alterado_todo();

}  // namespace jogo
