// chute_e_gol: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void chute_e_gol() {}

}  // namespace jogo
