// Possession: who holds the ball, and each side's share of the possession samples.
#pragma once

namespace jogo {

struct partida;

// Who holds the ball, for the marker and the commentary: the side's keeper on a
// goalkeeper's ball, otherwise its outfielder on the ball (or the receiver of a pass
// in flight).
struct portador {
    float x, y;
    const char* nome;
};
portador portador_da_bola(const partida& pt, int lado);

// Whole percentages of the half-second possession samples of each side.
void percentuais_posse(int home, int away, int& posse1, int& posse2);

}  // namespace jogo
