// Ball arrival, holds and passing; ends the frame with its pacing.
#include "core/ritmo.h"
#include "sim/passos.h"

namespace jogo {

void rola_bola_e_fps() {
    ritmo_do_quadro();
}

}  // namespace jogo
