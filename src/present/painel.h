// The possession shares shown in the statistics panels.
#pragma once

namespace jogo {

// Whole percentages of the half-second possession samples of each side.
void percentuais_posse(int home, int away, int& posse1, int& posse2);

}  // namespace jogo
