// Choosing a club's squad for the day's match and numbering its shirts, in one order.
#pragma once

#include <vector>

#include "data/formato.h"
#include "structsAllegro.h"

namespace gerador {

// What the squad choice needs to know of a player or keeper.
struct atleta {
    int cod;
    int codtime;
    int posicao;  // playing line of an outfield player: 0 defence, 1 midfield, 2 attack
    int nota;     // how good he is; the best of each line start
};

// An outfield player is rated on the attributes the match uses, a keeper on his saves.
atleta atleta_de(const jogo::jogadores& j);
atleta atleta_de(const jogo::goleiros& g);

// The one order in which players are picked and numbered: the best first and,
// between equal ratings, the one listed first. The line-up and the shirt numbers
// both follow it, so a tie never gives a starter's number to a substitute.
void ordenar(std::vector<atleta>& atletas);

struct escalacao {
    std::vector<int> goleiros;  // the first one starts
    std::vector<int> linha;     // the first ten start, in formation 0's slot order
};

// Formation 0 lines up three defenders, four midfielders and three forwards in its
// slots 0..9; up to three keepers and seventeen outfield players travel. Players of
// other clubs are left out. Throws std::runtime_error when the club cannot field a
// side (no keeper, or fewer than ten outfield players).
escalacao escalar(int codtime, const std::vector<atleta>& linha, const std::vector<atleta>& goleiros);

// Shirt numbers of one club's outfield players, line by line in the order above:
// the best three defenders 2 to 4, four midfielders 5 to 8, three forwards 9 to 11
// (so the starters wear 2 to 11 in slot order when each line has its men), the
// others 13 up.
void numerar(std::vector<jogo::jogadores>& elenco);

// The fixture file's contents for the two clubs (indices into the club table).
jogo::partida_do_dia partida(int home, int away, const escalacao& casa, const escalacao& fora);

}  // namespace gerador
