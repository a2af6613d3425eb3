// The part of the match screen that stays the same all match long, drawn once at
// start-up: the background picture on black, the stadium panel and the club regions.
#pragma once

#include <allegro.h>

#include "present/areas.h"

namespace jogo {

struct janela;

struct partida;

struct fundo_partida {
    BITMAP* figura = nullptr;  // 800 x 700
    // The stadium panel and the club regions are in the picture. They are drawn after
    // the frame's first texts, so they go in only where those texts cannot reach them.
    bool com_paineis = false;
    // No drawing can leave the mask colour in the buffer: its copies need no mask.
    bool sem_mascara = false;
    // Where the possession marker's two fills reach on the background, by side in
    // possession and blink; unknown (w = 0) when the regions are not closed ones.
    retangulo marcador[2][2] = {};
};

// After the data and the pictures are loaded: club colours, stadium and background.
void preparar_fundo(janela& jan, partida& pt);
void liberar_fundo(janela& jan);

// Where the marker's fills reach when drawn over the background; null when that is
// not known (no background yet, or regions that are not closed).
const retangulo* alcance_do_marcador(janela& jan, int lado, bool trocadas);

}  // namespace jogo
