// The game's time: ticks played, the milliseconds they make, and the cooldowns that
// count them. A match is a function of its ticks: no clock is read to play one.
#pragma once

namespace jogo {

// One tick: 1/64 s. Holds and the match clock are in milliseconds while every speed of
// the rules is per tick, so this tick sets the pace of play.
constexpr int TIQUE_US = 15625;

// The game's whole milliseconds once `tiques` ticks have passed: what a count of every
// millisecond since the kick-off reads then.
constexpr int ms_do_tique(long long tiques) { return static_cast<int>(tiques * TIQUE_US / 1000); }

// A cooldown: the game's millisecond it last restarted at. How long ago that was is
// what the rules compare with their thresholds (ms_desde).
struct cronometro {
    int desde_ms = 0;
};

}  // namespace jogo
