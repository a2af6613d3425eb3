// Starting a sound of the match: every one at the match volume and its own speed.
#pragma once

#include "core/plataforma.h"

namespace jogo {

struct partida;

// Pan runs from 0 (left) to 255 (right); only the pass sound is not hard right.
void tocar(partida& pt, amostra qual, int pan = 255, bool repetir = false);

}  // namespace jogo
