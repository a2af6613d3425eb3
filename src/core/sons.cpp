// Starting a sound of the match through the platform.
#include "core/sons.h"

#include "core/partida.h"

namespace jogo {

void tocar(partida& pt, amostra qual, int pan, bool repetir) { pt.plat->tocar(qual, pt.volume, pan, 1000, repetir); }

}  // namespace jogo
