// The steps of the frame drawing, each on its own so it can be drawn and checked alone.
#pragma once

#include <allegro.h>

#include "core/campo.h"
#include "core/estado.h"
#include "data/tabelas.h"

namespace jogo {

// A club colour (red, green, blue of its record) packed for the buffer.
inline int cor_clube(const int (&c)[3]) { return makecol(c[0], c[1], c[2]); }

// Flood fills the closed region of the background around the seed.
inline void preencher(BITMAP* b, ponto_tela semente, int cor) { floodfill(b, semente.x, semente.y, cor); }

// Side 0 is the home club; any other value the away club.
inline const times& clube_do_lado(int lado) { return equipe[lado == 0 ? cod_home : cod_away]; }

void textos_informativos(BITMAP* b);    // FPS, match clock, half
void painel_estadio(BITMAP* b);         // stadium, place, attendance, income
void regioes_clube(BITMAP* b);          // the four club-colour regions of the background
void paineis_estatisticas(BITMAP* b);   // possession, shots, misplaced passes, offsides, tackles
void bandeiras_impedimento(BITMAP* b);  // a flag beside every player beyond the line and the ball
void marcador_posse(BITMAP* b);         // side in possession and the ball holder's name
void desenhar_jogadores(BITMAP* b);     // the twenty-two players
void desenhar_bola(BITMAP* b);          // the ball, its size following its height
void cabecalho_partida(BITMAP* b);      // crests, club names and score

}  // namespace jogo
