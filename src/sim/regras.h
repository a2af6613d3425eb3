// Small rules shared by several simulation steps: sides, ends, touches, re-planning.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/campo.h"
#include "core/partida.h"
#include "data/liga.h"
#include "registros_da_liga.h"

namespace jogo {

// The side that plays from the left attacks toward growing x: the home side in the
// first half, the away side in the second.
inline bool ataca_direita(const partida& pt, int lado) { return (lado == 0) == primeiro_tempo(pt); }

// A body touches the ball when its 25 x 25 box (12..37 px into its 50 x 50 cell)
// overlaps the ball's 10 x 10 box (20..30 px into the ball's cell); boxes that only
// share an edge do not touch. He reaches it with his box grown by `alcance` px on every
// side; a reach of 0 is the touch to the last bit (adding 0 changes no sum).
inline bool alcanca_bola(const partida& pt, float x, float y, float alcance) {
    return pt.bola.x + 20 < x + 37 + alcance && x + 12 - alcance < pt.bola.x + 30 &&
           pt.bola.y + 20 < y + 37 + alcance && y + 12 - alcance < pt.bola.y + 30;
}
inline bool toca_bola(const partida& pt, float x, float y) { return alcanca_bola(pt, x, y, 0); }

// The ball lies within `margem` px of its target on both axes (bounds included).
inline bool bola_no_alvo(const partida& pt, float margem) {
    return std::fabs(pt.bola.x - pt.bola.alvo_x) <= margem && std::fabs(pt.bola.y - pt.bola.alvo_y) <= margem;
}

// The referee ends a half only with the ball in the middle zone, its ends excluded.
inline bool bola_no_meio(const partida& pt) { return pt.bola.x > 300 && pt.bola.x < 500; }

// The goal's mouth, in the ball's y on the goal line, and its middle.
constexpr float BOCA_MIN = 280, BOCA_MAX = 345;
constexpr float MEIO_DA_BOCA = (BOCA_MIN + BOCA_MAX) / 2;

// A team-mate is free for a pass when no opponent stands this near its line (marcacao_na_linha).
constexpr float LINHA_LIVRE = 40;

// How near the other side's nearest outfielder stands to the line from the ball to (x, y).
inline float marcacao_na_linha(const partida& pt, int lado, float x, float y) {
    const float dx = x - pt.bola.x, dy = y - pt.bola.y;
    const float comprimento2 = dx * dx + dy * dy;
    float menor = std::numeric_limits<float>::max();
    for (const jogadores& o : pt.lados[1 - lado].jogador) {
        const float t = comprimento2 > 0 ? std::clamp(((o.x - pt.bola.x) * dx + (o.y - pt.bola.y) * dy) / comprimento2,
                                                      0.0f, 1.0f)
                                         : 0.0f;
        const float px = pt.bola.x + t * dx - o.x, py = pt.bola.y + t * dy - o.y;
        menor = std::min(menor, std::sqrt(px * px + py * py));
    }
    return menor;
}

// The outfielder of `lado` nearest (x, y), by the larger of the two axes' distances, and
// that distance in `distancia`: the first in slot order among the level.
inline int mais_perto(const partida& pt, int lado, float x, float y, float& distancia) {
    int quem = 0;
    for (int i = 0; i < 10; ++i) {
        const jogadores& j = pt.lados[lado].jogador[i];
        const float d = std::max(std::fabs(j.x - x), std::fabs(j.y - y));
        if (i == 0 || d < distancia) quem = i, distancia = d;
    }
    return quem;
}

// The team-mate who has just passed `passador` of `lado` the ball (partida::ultimo_passe),
// -1 for none: the man he would be giving it straight back to.
inline int quem_passou(const partida& pt, int lado, int passador) {
    return pt.ultimo_passe.lado == lado && pt.ultimo_passe.para == passador ? pt.ultimo_passe.de : -1;
}

// Play has changed: every outfield player of both sides draws a new target.
inline void replanejar_todos(partida& pt) {
    for (lado_da_partida& l : pt.lados)
        for (int& novo : l.novo_alvo) novo = 1;
}

}  // namespace jogo
