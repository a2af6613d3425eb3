// Frame pacing on the platform's tick clock.
#include "core/ritmo.h"

#include "core/estado.h"
#include "core/plataforma.h"

namespace jogo {

void esperar_relogio_passar(int desde) {
    t2 = plat->relogio();
    delta = t2 - desde;
    while (delta <= 0) {
        plat->esperar_tique(desde);
        t3 = plat->relogio();
        delta = t3 - desde;
    }
}

void parar_o_jogo() {
    temp_min = min;
    temp_seg = seg;
}

void retomar_o_jogo() {
    min = temp_min;
    seg = temp_seg;
    segundos_em_jogo = 0;
}

// In fast mode too: the platform then moves the game's time on by the tick at once.
void ritmo_do_quadro() {
    esperar_relogio_passar(t1);
    ++fps;
}

}  // namespace jogo
