// The day's attendance and gate income.
#pragma once

namespace jogo {

struct partida;
struct liga;

// publico and renda from the home club's stadium and the supporters' share;
// draws the match's random source once, twice for a poor turnout.
void calcular_publico(partida& pt, liga& lg);

}  // namespace jogo
