// fim_tempo: not played yet; the frame already calls it in its place.
#include "sim/passos.h"

namespace jogo {

void fim_tempo() {}

}  // namespace jogo
