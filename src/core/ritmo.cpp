// Frame pacing on the platform's tick clock.
#include "core/ritmo.h"

#include "core/partida.h"
#include "core/plataforma.h"

namespace jogo {

void parar_o_jogo(partida& pt) {
    pt.temp_min = pt.min;
    pt.temp_seg = pt.seg;
}

void retomar_o_jogo(partida& pt) {
    pt.min = pt.temp_min;
    pt.seg = pt.temp_seg;
    pt.segundos_em_jogo = 0;
}

// The game's time moves one tick a frame, in every mode; the platform decides when.
// The frame rate counts the frames the machine keeps up with, which it draws.
void ritmo_do_quadro(partida& pt) {
    pt.plat->esperar_tique();
    if (pt.plat->em_dia()) ++pt.fps;
}

}  // namespace jogo
