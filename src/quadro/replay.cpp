// The replay ring's timing: which frames join it, when it is played and when a slow
// machine gives it up. What it shows is its screen's.
#include "quadro/replay.h"

#include "core/campo.h"
#include "core/partida.h"
#include "quadro/tela_do_visor.h"
#include "quadro/visor.h"

namespace jogo {

// The band just inside the half a side attacks, about 75 to 145 px from the centre spot.
void replay_marca_inicio(visor& v, const partida& pt) {
    bool ataca_direita = (pt.time_bola == 0) == primeiro_tempo(pt);
    float de = ataca_direita ? 450 : 230;
    float ate = ataca_direita ? 520 : 300;
    if (pt.bola.x >= de && pt.bola.x <= ate) v.contareplay = 0;
}

// Drawing fewer than 40 frames a second of play, the machine is too slow to show
// replays as well. A second that a pause or a replay took part of is not a whole second
// of play, so the guard waits for one after each. It only stops the showing: a goal's
// replay still falls due (and is passed over), as on any machine.
void replay_guarda(visor& v, const partida& pt) {
    if (!(ms_desde(pt, pt.comeco) > 2000 && v.segundos_em_jogo >= 2 && v.mostrafps <= 39 && !v.sem_replay)) return;
    if (v.tela) v.tela->largar_replay();
    v.sem_replay = true;
    v.replay_lento = true;
}

void replay_gravar(visor& v) {
    if (v.variadenovo == 1) v.variadenovo = 0;
    if (v.variareplay == 1) {
        v.variareplay = 0;
        ++v.variadenovo;
    }
    // The ring goes round on a slow machine too.
    if (v.variareplay == 0 && v.variadenovo == 0) {
        if (v.desenha && v.tela->tem_replay() && !v.sem_replay) v.tela->guardar_no_replay(v.contareplay);
        v.contareplay = (v.contareplay + 1) % QUADROS_REPLAY;
        ++v.variareplay;
    }
}

}  // namespace jogo
