// Choosing a club's squad for the day's match and writing the fixture file.
#pragma once

#include <string>
#include <vector>

namespace jogo {

// What the squad choice needs to know of a player or keeper.
struct atleta {
    int cod;
    int codtime;
    int posicao;  // playing line of an outfield player: 0 defence, 1 midfield, 2 attack
    int nota;     // how good he is; the best of each line start
};

struct escalacao {
    std::vector<int> goleiros;  // the first one starts
    std::vector<int> linha;     // the first ten start, in formation 0's slot order
};

// Formation 0 lines up three defenders, four midfielders and three forwards in its
// slots 0..9; up to three keepers and seventeen outfield players travel. Players of
// other clubs are left out. Throws std::runtime_error when the club cannot field a
// side (no keeper, or fewer than ten outfield players).
escalacao escalar(int codtime, const std::vector<atleta>& linha, const std::vector<atleta>& goleiros);

// lista.txt: the eight ints (counts of keepers home, away, then outfield home, away)
// and then the four lists of codes.
std::string texto_lista(int home, int away, const escalacao& casa, const escalacao& fora);

}  // namespace jogo
