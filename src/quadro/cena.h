// What one frame of the match screen shows that changes during a match, read from the
// match state once: the drawing draws it, and the replay keeps it to draw the very same
// picture again. What stays the same all match (club names and colours, the stadium,
// the crests and shirts) is not held here: the drawing reads it from the tables.
#pragma once

#include "core/campo.h"
#include "quadro/narracao.h"

namespace jogo {

struct partida;

struct corpo_na_tela {
    int x, y;
    int largura;  // drawn width and height (outfielders); keepers keep their picture's size
};

struct cena {
    // Top strip
    int fps, min, seg;
    int periodo;  // the half: 1 or 2
    // Statistics panels: home, away
    int posse[2], chutes[2], passes_errados[2], impedimentos[2], desarmes[2];
    // Offside flags, where each is drawn
    int num_bandeiras;
    ponto_tela bandeiras[20];
    // The side in possession gives the colours of the marker, the holder's name and the
    // commentary; a goal's blink swaps them
    int lado;
    bool trocadas;
    ponto_tela nome_portador_em;  // centre of the holder's name
    char nome_portador[30];
    // Players, in the order of `variacao`
    bool variacao;
    corpo_na_tela corpos[2][10];  // outfielders by side: home, away
    ponto_tela goleiro[2];
    // Ball
    ponto_tela bola;
    int raio;
    char narra[TAMANHO_NARRACAO];
    int placar[2];  // goals: home, away
};

// The scene of this moment of the match, with the frame rate the viewer counted.
void compor_cena(const partida& pt, cena& c, int fps = 0);

}  // namespace jogo
