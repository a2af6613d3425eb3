// movimento_sem_bola: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void movimento_sem_bola() {}

}  // namespace jogo
