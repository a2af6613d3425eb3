// Recording and playback of the replay ring: each recorded frame keeps the scene that
// was drawn, and playback draws it again, the same picture pixel for pixel.
#include "present/replay.h"

#include <allegro.h>

#include "core/campo.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "present/buffer.h"
#include "present/desenho.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "present/visor.h"

namespace jogo {

static bool bola_esta_no_centro(const partida& pt) { return pt.bola.x == BOLA_CENTRO_X && pt.bola.y == BOLA_CENTRO_Y; }

// The badge of a recorded frame follows from its slot: each of the six pictures marks
// two frames in a row.
static BITMAP* selo(janela& jan, int slot) { return jan.rec.r[slot % 12]; }

// Recorded frame `per` into the buffer: its scene with the badge over it.
static void desenhar_gravado(janela& jan, partida& pt, int per) {
    const quadro_gravado& q = jan.rec.replay[per];
    if (q.gravado)
        jan.buffer_partida.desenhar(jan, pt, q.c, selo(jan, per));
    else
        jan.buffer_partida.apagar(jan);
}

// Play stands still while a replay is shown: the game's time does not move, so the
// match after it is the one played without it. Replays switched off on a slow machine
// show nothing and take no time.
void replay_tocar(visor& v, partida& pt) {
    if (!v.plat->apertada(tecla::r) && !v.replay_pedido) return;
    v.replay_pedido = false;
    v.segundos_em_jogo = 0;
    janela* jan = v.jan;  // none for a match that draws nothing
    const bool mostrar = v.desenha && jan && jan->rec.replay && !v.sem_replay;
    // Each picture stays two ticks, at the platform's pace.
    for (int per = 0; per < v.contareplay && !v.plat->apertada(tecla::enter) && !v.plat->apertada(tecla::esc);
         ++per) {
        if (!mostrar) continue;
        desenhar_gravado(*jan, pt, per);
        v.plat->mostrar(jan->rec.buffer);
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
    if (v.jan) liberar_replay(*v.jan);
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
        janela* jan = v.jan;
        if (v.desenha && jan && jan->rec.replay && !v.sem_replay)
            jan->rec.replay[v.contareplay] = {true, jan->ultima_cena};
        v.contareplay = (v.contareplay + 1) % QUADROS_REPLAY;
        ++v.variareplay;
    }
}

}  // namespace jogo
