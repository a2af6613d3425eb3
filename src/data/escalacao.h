// Choosing a club's eleven for a match: the best of each playing line take the slots
// their formation gives that line. The day's fixture is picked this way, and a match
// asked to play in another formation than its fixture's is lined up again this way.
#pragma once

#include <vector>

#include "data/formato.h"
#include "registros_da_liga.h"

namespace jogo {

struct partida;
struct liga;

// What the choice needs to know of a player or keeper.
struct atleta {
    int cod;
    int codtime;
    int posicao;  // playing line of an outfield player: 0 defence, 1 midfield, 2 attack
    int nota;     // how good he is; the best of each line start
};

// An outfield player is rated on the attributes the match uses, a keeper on his saves.
atleta atleta_de(const jogadores& j);
atleta atleta_de(const goleiros& g);

// The one order in which players are picked and numbered: the best first and,
// between equal ratings, the one listed first. The line-up and the shirt numbers
// both follow it, so a tie never gives a starter's number to a substitute.
void ordenar(std::vector<atleta>& atletas);

struct escalacao {
    std::vector<int> goleiros;  // the first one starts
    std::vector<int> linha;     // the first ten start, in their formation's slot order
};

// A formation lines up its defenders, midfielders and forwards in its slots 0..9, in
// that order (formation 0: three, four and three); a line short of men is made up
// afterwards from the best of the others. Up to three keepers and seventeen outfield
// players travel. Players of other clubs are left out. Throws std::runtime_error when
// the club cannot field a side (no keeper, or fewer than ten outfield players).
escalacao escalar(int codtime, const std::vector<atleta>& linha, const std::vector<atleta>& goleiros,
                  int formacao = 0);

// The eleven of the club at index `clube` of the league tables, picked from all the
// players and keepers read. Throws std::runtime_error naming the club (index and name)
// when it cannot field a side.
escalacao escalar_clube(const liga& lg, int clube, int formacao = 0);

// The fixture of clubs `home` and `away` (indices into the club table) with these
// squads, in their formations: what make fixture writes and a season plays.
partida_do_dia dia_de_jogo(int home, int away, const escalacao& casa, const escalacao& fora, int formacao_casa = 0,
                           int formacao_fora = 0);

// The fixture of clubs `home` and `away` each with its best eleven for its formation: a
// pairing asked for by name, or named by a recording.
partida_do_dia dia_dos_melhores(const liga& lg, int home, int away, int formacao_casa, int formacao_fora);

// Side `lado` (0 home, 1 away) of the loaded fixture plays in formation `formacao`:
// its outfield squad is put in the order escalar gives for that shape.
void escalar_lado(partida& pt, int lado, int formacao);

}  // namespace jogo
