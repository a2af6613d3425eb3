// acoes_de_jogo: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void acoes_de_jogo() {}

}  // namespace jogo
