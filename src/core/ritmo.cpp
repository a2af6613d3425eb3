// Frame pacing on the platform's tick clock.
#include "core/ritmo.h"

#include "core/estado.h"
#include "core/plataforma.h"

namespace jogo {

void parar_o_jogo() {
    temp_min = min;
    temp_seg = seg;
}

void retomar_o_jogo() {
    min = temp_min;
    seg = temp_seg;
    segundos_em_jogo = 0;
}

// The game's time moves one tick a frame, in every mode; the platform decides when.
// The frame rate counts the frames the machine keeps up with, which it draws.
void ritmo_do_quadro() {
    plat->esperar_tique();
    if (plat->em_dia()) ++fps;
}

}  // namespace jogo
