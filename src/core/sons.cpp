// Starting a sound of the match through the platform.
#include "core/sons.h"

#include "core/estado.h"

namespace jogo {

void tocar(amostra qual, int pan, bool repetir) { plat->tocar(qual, volume, pan, 1000, repetir); }

}  // namespace jogo
