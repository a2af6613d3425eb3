// The match state a test starts from, set by hand rather than read from a league.
#pragma once

#include "core/estado.h"
#include "data/tabelas.h"

namespace jogo {

// The clubs of the day in `equipe`.
constexpr int CLUBE_CASA = 3;
constexpr int CLUBE_FORA = 7;

// The program's kick-off values, every league table and squad emptied, the formation
// table as at start-up (formation 0 only), and two named clubs with named squads:
// "Atletico Serrano" at home, "Uniao Ribeirinha" away; outfielders "Casa 0" to
// "Casa 9" and "Fora 0" to "Fora 9", keepers "Goleiro Casa" and "Goleiro Fora".
// Nobody has a position or an attribute: those are each test's own.
void partida_de_teste();

}  // namespace jogo
