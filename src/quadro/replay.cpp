// The replay ring's timing: which frames join it, when it is played and when a slow
// machine gives it up. What it shows is its screen's.
#include "quadro/replay.h"

#include "core/campo.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "quadro/tela_do_visor.h"
#include "quadro/visor.h"

namespace jogo {

static bool bola_esta_no_centro(const partida& pt) { return pt.bola.x == BOLA_CENTRO_X && pt.bola.y == BOLA_CENTRO_Y; }

// Play stands still while a replay is shown: the game's time does not move, so the
// match after it is the one played without it. Replays switched off on a slow machine
// show nothing and take no time.
void replay_tocar(visor& v, partida& pt) {
    if (!v.plat->apertada(tecla::r) && !v.replay_pedido) return;
    v.replay_pedido = false;
    v.segundos_em_jogo = 0;
    const bool mostrar = v.desenha && v.tela->tem_replay() && !v.sem_replay;
    // Each picture stays two ticks, at the platform's pace.
    for (int per = 0; per < v.contareplay && !v.plat->apertada(tecla::enter) && !v.plat->apertada(tecla::esc);
         ++per) {
        if (!mostrar) continue;
        v.tela->desenhar_replay(pt, per);
        v.plat->mostrar(v.tela->buffer());
        v.plat->esperar_parado();
        v.plat->esperar_parado();
    }
    // After a goal the ball waits on the centre spot: the whistle restarts play.
    if (!v.sem_replay && bola_esta_no_centro(pt)) tocar(v, amostra::fimjogo);
}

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
