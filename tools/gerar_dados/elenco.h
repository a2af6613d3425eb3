// The squads of the default league: shirt numbers. The day's fixture is made from two
// clubs' line-ups as the game makes a season's (data/escalacao.h).
#pragma once

#include <vector>

#include "data/escalacao.h"
#include "data/formato.h"
#include "registros_da_liga.h"

namespace gerador {

using jogo::atleta;
using jogo::atleta_de;
using jogo::escalacao;
using jogo::escalar;
using jogo::ordenar;
using jogo::partida;

// Shirt numbers of one club's outfield players, line by line in the order above:
// the best three defenders 2 to 4, four midfielders 5 to 8, three forwards 9 to 11
// (so the starters wear 2 to 11 in slot order of formation 0 when each line has its
// men), the others 13 up.
void numerar(std::vector<jogo::jogadores>& elenco);

}  // namespace gerador
