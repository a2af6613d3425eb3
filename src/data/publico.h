// The day's attendance and gate income.
#pragma once

namespace jogo {

// publico and renda from the home club's stadium and the supporters' share;
// draws rand() once, twice for a poor turnout.
void calcular_publico();

}  // namespace jogo
