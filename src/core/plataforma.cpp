// The platform the frame runs on.
#include "core/plataforma.h"

namespace jogo {

plataforma* plat = nullptr;

}  // namespace jogo
