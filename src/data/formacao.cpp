// The formation table and the kick-off line-up (still to be written).
#include "data/formacao.h"

namespace jogo {

int posicoes[6][22][2];

void zerar() {}
void posiciona() {}

}  // namespace jogo
