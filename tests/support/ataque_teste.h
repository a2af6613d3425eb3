// A side on the ball in one half, and the goal it attacks there: home attacks the
// right goal in the first half, away the left, and the two change ends at half-time.
// Cases written for one end run at both through `direita`.
#pragma once

#include <ostream>
#include <string>

#include "nome_do_caso.h"

namespace jogo {

struct Ataque {
    int lado;       // 0 home, 1 away
    bool primeiro;  // first half
    bool direita;   // attacks the right goal
    const char* o_que;
};

// Both sides in both halves, and so both sides at both ends.
inline constexpr Ataque ATAQUES[] = {
    {0, true, true, "home first half"},
    {1, true, false, "away first half"},
    {0, false, false, "home second half"},
    {1, false, true, "away second half"},
};

inline void PrintTo(const Ataque& a, std::ostream* os) {
    *os << a.o_que << ", toward the " << (a.direita ? "right" : "left") << " goal";
}

// The case's name in the test list, without its place: "HomeFirstHalf".
inline std::string nome_do_ataque(const ::testing::TestParamInfo<Ataque>& i) { return em_camelcase(i.param.o_que); }

}  // namespace jogo
