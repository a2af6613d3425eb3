// roubada_de_bola: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void roubada_de_bola() {}

}  // namespace jogo
