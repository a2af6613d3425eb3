// Small rules shared by several simulation steps: sides, ends, touches, re-planning.
#pragma once

#include <cmath>

#include "core/campo.h"
#include "core/estado.h"
#include "data/tabelas.h"
#include "registros_da_liga.h"

namespace jogo {

// The side that plays from the left attacks toward growing x: the home side in the
// first half, the away side in the second.
inline bool ataca_direita(int lado) { return (lado == 0) == primeiro_tempo(); }

// A body touches the ball when its 25 x 25 box (12..37 px into its 50 x 50 cell)
// overlaps the ball's 10 x 10 box (20..30 px into the ball's cell); boxes that only
// share an edge do not touch.
inline bool toca_bola(float x, float y) {
    return x1 + 20 < x + 37 && x + 12 < x1 + 30 && y1 + 20 < y + 37 && y + 12 < y1 + 30;
}

// The ball lies within `margem` px of its target on both axes (bounds included).
inline bool bola_no_alvo(float margem) {
    return std::fabs(x1 - x2) <= margem && std::fabs(y1 - y2) <= margem;
}

// The referee ends a half only with the ball in the middle zone, its ends excluded.
inline bool bola_no_meio() { return x1 > 300 && x1 < 500; }

// Play has changed: every outfield player of both sides draws a new target.
inline void replanejar_todos() {
    for (lado_da_partida& l : lados)
        for (int& novo : l.novo_alvo) novo = 1;
}

}  // namespace jogo
