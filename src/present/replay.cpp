// Recording and playback of the replay ring: each recorded frame keeps the scene that
// was drawn, and playback draws it again, the same picture pixel for pixel.
#include "present/replay.h"

#include <allegro.h>

#include "core/campo.h"
#include "core/partida.h"
#include "core/ritmo.h"
#include "core/plataforma.h"
#include "core/sons.h"
#include "present/buffer.h"
#include "present/desenho.h"
#include "present/janela.h"
#include "present/recursos.h"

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
// show nothing and take no time, but the keys are asked all the same: what the match
// asks never depends on the machine, so its recording plays back on any other.
void replay_tocar(partida& pt, bool desenhar) {
    if (!pt.plat->apertada(tecla::r) && !pt.fazreplay) return;
    pt.fazreplay = false;
    parar_o_jogo(pt);
    janela* jan = pt.janela;  // none for a headless match
    const bool mostrar = desenhar && jan && jan->rec.replay && !pt.tirareplay;
    // Each picture stays two ticks, at the platform's pace.
    for (int per = 0; per < pt.contareplay && !pt.plat->apertada(tecla::enter) && !pt.plat->apertada(tecla::esc);
         ++per) {
        if (!mostrar) continue;
        desenhar_gravado(*jan, pt, per);
        pt.plat->mostrar(jan->rec.buffer);
        pt.plat->esperar_parado();
        pt.plat->esperar_parado();
    }
    retomar_o_jogo(pt);
    // After a goal the ball waits on the centre spot: the whistle restarts play.
    if (!pt.tirareplay && bola_esta_no_centro(pt)) tocar(pt, amostra::fimjogo);
}

// The band just inside the half a side attacks, about 75 to 145 px from the centre spot.
void replay_marca_inicio(partida& pt) {
    bool ataca_direita = (pt.time_bola == 0) == primeiro_tempo(pt);
    float de = ataca_direita ? 450 : 230;
    float ate = ataca_direita ? 520 : 300;
    if (pt.bola.x >= de && pt.bola.x <= ate) pt.contareplay = 0;
}

// Drawing fewer than 40 frames a second of play, the machine is too slow to show
// replays as well. A second that a pause or a replay took part of is not a whole second
// of play, so the guard waits for one after each. It only stops the showing: a goal's
// replay still falls due (and is passed over), as on any machine.
void replay_guarda(partida& pt) {
    if (!(pt.comeco > 2000 && pt.segundos_em_jogo >= 2 && pt.mostrafps <= 39 && !pt.tirareplay)) return;
    if (pt.janela)
        liberar_replay(*pt.janela, pt);
    else
        pt.tirareplay = true;
}

void replay_gravar(partida& pt, bool guardar) {
    if (pt.variadenovo == 1) pt.variadenovo = 0;
    if (pt.variareplay == 1) {
        pt.variareplay = 0;
        ++pt.variadenovo;
    }
    // The ring goes round on a slow machine too: what a replay asks stays the same.
    if (pt.variareplay == 0 && pt.variadenovo == 0) {
        janela* jan = pt.janela;
        if (guardar && jan && jan->rec.replay && !pt.tirareplay)
            jan->rec.replay[pt.contareplay] = {true, jan->ultima_cena};
        pt.contareplay = (pt.contareplay + 1) % QUADROS_REPLAY;
        ++pt.variareplay;
    }
}

}  // namespace jogo
