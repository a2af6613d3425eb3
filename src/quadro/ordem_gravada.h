// An order read from a recording, checked before the match plays it.
#pragma once

#include "core/comando.h"

namespace jogo {

class reprodutor;
struct partida;

// Order `gravada` of recording `r`, to be played in this tick of `pt`, which has order `ja`
// from the recording already (none: tipo::nenhuma). The engine plays only orders that can be
// played: a second order in one tick, or one the match cannot play, means the recording was
// made by other rules or is corrupt (erro_gravacao, saying why).
ordem ordem_gravada(const reprodutor& r, const partida& pt, const ordem& ja, const ordem& gravada);

}  // namespace jogo
