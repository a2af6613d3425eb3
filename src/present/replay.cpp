// Recording and playback of the replay ring: each recorded frame keeps the scene that
// was drawn, and playback draws it again, the same picture pixel for pixel.
#include "present/replay.h"

#include <allegro.h>

#include "core/campo.h"
#include "core/estado.h"
#include "core/ritmo.h"
#include "core/plataforma.h"
#include "core/sons.h"
#include "present/buffer.h"
#include "present/desenho.h"
#include "present/recursos.h"

namespace jogo {

static bool bola_esta_no_centro() { return x1 == BOLA_CENTRO_X && y1 == BOLA_CENTRO_Y; }

// The badge of a recorded frame follows from its slot: each of the six pictures marks
// two frames in a row.
static BITMAP* selo(int slot) { return rec.r[slot % 12]; }

// Recorded frame `per` into the buffer: its scene with the badge over it.
static void desenhar_gravado(int per) {
    const quadro_gravado& q = rec.replay[per];
    if (q.gravado)
        buffer_partida.desenhar(q.c, selo(per));
    else
        buffer_partida.apagar();
}

// Play stands still while a replay is shown: the game's time does not move, so the
// match after it is the one played without it. Replays switched off on a slow machine
// show nothing and take no time, but the keys are asked all the same: what the match
// asks never depends on the machine, so its recording plays back on any other.
void replay_tocar(bool desenhar) {
    if (!plat->apertada(tecla::r) && !fazreplay) return;
    fazreplay = false;
    parar_o_jogo();
    const bool mostrar = desenhar && rec.replay && !tirareplay;
    // Each picture stays two ticks, at the platform's pace.
    for (int per = 0; per < contareplay && !plat->apertada(tecla::enter) && !plat->apertada(tecla::esc); ++per) {
        if (!mostrar) continue;
        desenhar_gravado(per);
        plat->mostrar(rec.buffer);
        plat->esperar_parado();
        plat->esperar_parado();
    }
    retomar_o_jogo();
    // After a goal the ball waits on the centre spot: the whistle restarts play.
    if (!tirareplay && bola_esta_no_centro()) tocar(amostra::fimjogo);
}

// The band just inside the half a side attacks, about 75 to 145 px from the centre spot.
void replay_marca_inicio() {
    bool ataca_direita = (time_bola == 0) == primeiro_tempo();
    float de = ataca_direita ? 450 : 230;
    float ate = ataca_direita ? 520 : 300;
    if (x1 >= de && x1 <= ate) contareplay = 0;
}

// Drawing fewer than 40 frames a second of play, the machine is too slow to show
// replays as well. A second that a pause or a replay took part of is not a whole second
// of play, so the guard waits for one after each. It only stops the showing: a goal's
// replay still falls due (and is passed over), as on any machine.
void replay_guarda() {
    if (comeco > 2000 && segundos_em_jogo >= 2 && mostrafps <= 39 && !tirareplay) liberar_replay();
}

void replay_gravar(bool guardar) {
    if (variadenovo == 1) variadenovo = 0;
    if (variareplay == 1) {
        variareplay = 0;
        ++variadenovo;
    }
    // The ring goes round on a slow machine too: what a replay asks stays the same.
    if (variareplay == 0 && variadenovo == 0) {
        if (guardar && rec.replay && !tirareplay) rec.replay[contareplay] = {true, ultima_cena};
        contareplay = (contareplay + 1) % QUADROS_REPLAY;
        ++variareplay;
    }
}

}  // namespace jogo
