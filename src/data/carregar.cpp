// The league reader (still to be written: the match plays with empty tables).
#include "data/carregar.h"

namespace jogo {

void carregar() {}

}  // namespace jogo
