// Stoppage time: the match clock past a half's 45 minutes, told apart from the next
// half's minutes (the second half's clock starts again at 45:00).
#pragma once

#include <string>

namespace jogo {

// The clock's minute at which half `tempo` (1 or 2) has had its 45 minutes. The referee
// then plays on until the ball is in the middle zone: that is its stoppage time.
constexpr int fim_do_tempo(int tempo) { return tempo == 1 ? 45 : 90; }

// Whole minutes the clock has run past its half's 45 minutes, from 0; -1 while they run.
int minutos_de_acrescimo(int tempo, int minuto);

// The clock as a match report writes it: "MM:SS" while the half's 45 minutes run,
// "45+M:SS" or "90+M:SS" past them (the first half's 47:10 is "45+2:10").
std::string relogio_do_jogo(int tempo, int minuto, int segundo);

}  // namespace jogo
