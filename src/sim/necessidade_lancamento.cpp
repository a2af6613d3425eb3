// necessidade_lancamento: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void necessidade_lancamento() {}

}  // namespace jogo
