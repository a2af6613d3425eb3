// The league tables.
#pragma once

#include "registros_da_liga.h"

namespace jogo {

constexpr int MAX_JOGADORES = 800;
constexpr int MAX_GOLEIROS = 120;
constexpr int MAX_TIMES = 40;
constexpr int MAX_ESTADIOS = 38;
constexpr int PRIMEIRO_COD_GOLEIRO = 721;

extern jogadores jogador[MAX_JOGADORES];  // outfield code N at N - 1
extern goleiros goleiro[MAX_GOLEIROS];    // keeper code N at N - 721
extern times equipe[MAX_TIMES];
extern estadios estadio[MAX_ESTADIOS];
extern players player;

// Names as the league file spells them, accents kept (Latin-1, blanks for underscores):
// the screen shows the folded names of the tables above, the result line these.
using nome_escrito = char[30];
extern nome_escrito nome_escrito_jogador[MAX_JOGADORES];
extern nome_escrito nome_escrito_goleiro[MAX_GOLEIROS];
extern nome_escrito nome_escrito_clube[MAX_TIMES];

// Back to the zero-filled tables of start-up, the two sides' squads with them (tests
// load several leagues in one run).
void tabelas_zerar();

// Both sides' squads emptied, before a fixture is put in them.
void esvaziar_elencos();

}  // namespace jogo
