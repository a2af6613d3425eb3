// The steps of the frame drawing, each on its own so it can be drawn and checked alone.
#pragma once

#include <allegro.h>

#include "core/campo.h"
#include "core/partida.h"
#include "data/liga.h"
#include "quadro/cena.h"
#include "present/lista.h"

namespace jogo {

struct janela;

// A club colour (red, green, blue of its record) packed for the buffer.
inline int cor_clube(const int (&c)[3]) { return makecol(c[0], c[1], c[2]); }

// Side 0 is the home club; any other value the away club.
inline const times& clube_do_lado(const partida& pt, int lado) { return pt.lados[lado].equipe; }

// The steps adding their part of a scene to the frame's list, in the order of the frame.
void textos_informativos(lista_desenho& l, const cena& c);    // FPS, match clock, half
void painel_estadio(const partida& pt, lista_desenho& l);     // stadium, place, attendance, income
void regioes_clube(const partida& pt, lista_desenho& l);      // the four club-colour regions of the background
void paineis_estatisticas(const partida& pt, lista_desenho& l,
                          const cena& c);                     // possession, shots, misplaced passes, offsides, tackles
void bandeiras_impedimento(janela& jan, lista_desenho& l,
                           const cena& c);  // a flag beside every player beyond the line and the ball
void marcador_posse(janela& jan, partida& pt, lista_desenho& l,
                    const cena& c);                                     // side in possession and the ball holder's name
void desenhar_jogadores(janela& jan, lista_desenho& l, const cena& c);  // the twenty-two players
void desenhar_bola(janela& jan, lista_desenho& l, const cena& c);       // the ball, its size following its height
void desenhar_narracao(partida& pt, lista_desenho& l, const cena& c);        // the commentary line
void cabecalho_partida(janela& jan, const partida& pt, lista_desenho& l,
                       const cena& c);  // crests, club names and score

}  // namespace jogo
