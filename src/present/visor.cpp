// Starting a sound of the match: every one at the viewer's volume and its own speed.
#include "present/visor.h"

namespace jogo {

void tocar(visor& v, amostra qual, int pan, bool repetir) { v.plat->tocar(qual, v.volume, pan, 1000, repetir); }

}  // namespace jogo
