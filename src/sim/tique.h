// The engine: a match moves one tick at a time, from that tick's commands.
#pragma once

#include "core/comando.h"

namespace jogo {

struct partida;

// Plays one tick of `pt` (set up over its league) from `c`: every rule in its order,
// then the tick's time passes. What happened is in pt.ocorridos, emptied as the tick
// starts; the events carry the clock they happened at. False once the match is over: the final whistle was blown in this
// tick, or `c` left it (nothing is played then). It reads no clock, asks no key and
// draws nothing.
bool jogar_tique(partida& pt, const comando& c = {});

}  // namespace jogo
