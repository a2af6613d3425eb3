// impedimento_existe: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void impedimento_existe() {}

}  // namespace jogo
