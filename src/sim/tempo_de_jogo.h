// The rules that run on the game's time rather than on play: the match clock and the
// possession samples.
#pragma once

namespace jogo {

struct partida;

// A tick of time passes: every match-clock step (each 50 ms) and possession sample (each
// 500 ms) that falls due on the way runs at its millisecond, in that order.
void passar_o_tempo(partida& pt);

}  // namespace jogo
