// defesas_goleiro: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void defesas_goleiro() {}

}  // namespace jogo
