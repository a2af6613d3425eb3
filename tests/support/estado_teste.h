// The match state a test starts from, set by hand rather than read from a league.
#pragma once

#include <ostream>

#include "core/partida.h"
#include "data/liga.h"
#include "quadro/visor.h"

namespace jogo {

struct janela;
struct visor;
class tela_janela;

// The league and the match the tests work on, one test at a time: the state a unit test
// sets by hand, the match a headless test plays frame by frame. The match plays over
// this league. (The engine itself keeps no match of its own: a test of two matches at
// once makes its own.)
extern liga lg;
extern partida pt;
extern janela jan;  // the window the match draws in
extern visor vis;   // the viewer that watches it there
extern tela_janela tela_teste;  // its screen: that window on memory bitmaps

// The clubs of the day in `equipe`.
constexpr int CLUBE_CASA = 3;
constexpr int CLUBE_FORA = 7;

// The program's kick-off values, every league table and squad emptied, the formation
// table as at start-up (formation 0 only), and two named clubs with named squads:
// "Atletico Serrano" at home, "Uniao Ribeirinha" away; outfielders "Casa 0" to
// "Casa 9" and "Fora 0" to "Fora 9", keepers "Goleiro Casa" and "Goleiro Fora".
// Nobody has a position or an attribute: those are each test's own.
void partida_de_teste();

// Each side wears its club as the league's tables stand now: a test that sets a club's
// colours or name by hand has its sides dressed so before drawing (a real match copies
// them when its fixture is set up).
void vestir_lados();

// How many events of kind `o_que` the rules told since the list was last emptied (a
// frame empties it as it starts; a test that calls a rule itself, at its set-up), and the
// first of them (nullptr when none).
int contar(ocorrido::tipo o_que);
const ocorrido* achar(ocorrido::tipo o_que);
// Passes along the ground and in the air.
int contar_passes();

// A state of play as the tests' messages show it: its name.
std::ostream& operator<<(std::ostream& os, lance l);

}  // namespace jogo
