// The pitch in metres: the match's pixels as a real pitch of 105 x 68 m, for the places
// the result line gives and the rules that weigh a distance to goal. The ball's centre
// is 25 px into its 50 x 50 cell; the goal lines run at x 10 and 790, the touch lines at
// y 95 and 587.
#pragma once

#include <algorithm>

namespace jogo {

constexpr double COMPRIMENTO_M = 105, LARGURA_M = 68;
constexpr double LINHA_DE_FUNDO_ESQUERDA = 10, LINHA_DE_FUNDO_DIREITA = 790;
constexpr double LINHA_LATERAL_ALTA = 95, LINHA_LATERAL_BAIXA = 587;
constexpr double PX_POR_M_X = (LINHA_DE_FUNDO_DIREITA - LINHA_DE_FUNDO_ESQUERDA) / COMPRIMENTO_M;
constexpr double PX_POR_M_Y = (LINHA_LATERAL_BAIXA - LINHA_LATERAL_ALTA) / LARGURA_M;
// The penalty area: 16.5 m out from the goal line, 40.3 m wide about the middle.
constexpr double AREA_PROFUNDIDADE_M = 16.5, AREA_LARGURA_M = 40.3;

struct lugar_m {
    double x, y;  // x 0 at the side's own goal line to 105 at the goal it attacks; y 0 to 68
                  // from the touch line on its left
};

// Where a ball whose cell's corner is at (bola_x, bola_y) stands, as seen by a side
// attacking toward growing x (`direita`) or falling x: its left is the top touch line
// when it attacks to the right. Clamped to the pitch.
inline lugar_m em_metros(float bola_x, float bola_y, bool direita) {
    const double x = (bola_x + 25 - LINHA_DE_FUNDO_ESQUERDA) / PX_POR_M_X;
    const double y = (bola_y + 25 - LINHA_LATERAL_ALTA) / PX_POR_M_Y;
    const lugar_m m = direita ? lugar_m{x, y} : lugar_m{COMPRIMENTO_M - x, LARGURA_M - y};
    return {std::clamp(m.x, 0.0, COMPRIMENTO_M), std::clamp(m.y, 0.0, LARGURA_M)};
}

// Inside the penalty area of the goal the side attacks.
inline bool na_area(const lugar_m& m) {
    return m.x >= COMPRIMENTO_M - AREA_PROFUNDIDADE_M && m.y >= (LARGURA_M - AREA_LARGURA_M) / 2 &&
           m.y <= (LARGURA_M + AREA_LARGURA_M) / 2;
}

}  // namespace jogo
