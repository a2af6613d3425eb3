// A division's fixture list and the seeds of its matches.
#pragma once

#include <cstdint>
#include <vector>

namespace jogo {

// One match of the fixture list; the clubs are places 0..n-1 in the division's list.
struct confronto {
    int rodada;  // from 1
    int mandante, visitante;
};

// The double round robin of n clubs by the circle method, in the order played: every
// club meets every other once at home and once away, at most once a round (with an
// odd n one club rests each round); the second half repeats the first with home and
// away swapped. Venues alternate as far as the method allows: in each half a club is
// at home about half its matches, and never more than three in a row (four with an odd n).
std::vector<confronto> calendario(int n);

// The seed of the match at place `indice` of the season played from `semente`: the
// two mixed together (splitmix64), so neighbouring seasons share no match.
std::uint32_t semente_da_partida(std::uint32_t semente, int indice);

}  // namespace jogo
