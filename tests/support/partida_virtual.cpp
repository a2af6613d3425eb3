// The whole-match fixture on the virtual platform.
#include "partida_virtual.h"

namespace jogo {

void PartidaVirtual::SetUp() { montar(p, 1234); }

void PartidaVirtual::TearDown() { desmontar(); }

}  // namespace jogo
