// Recording and playback of the replay ring: each recorded frame keeps the scene that
// was drawn, and playback draws it again, the same picture pixel for pixel.
#include "present/replay.h"

#include <allegro.h>

#include "core/campo.h"
#include "core/estado.h"
#include "core/ritmo.h"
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

void replay_tocar(bool desenhar) {
    if (tirareplay) {
        fazreplay = false;
        return;
    }
    if (!plat->apertada(tecla::r) && !fazreplay) return;

    parar_o_jogo();
    // Each picture stays at least two clock ticks, fast mode or not. Headless, nothing
    // is drawn but the replay takes its time all the same, so the match goes on as
    // it does in the window.
    for (int per = 0; per < contareplay && !plat->apertada(tecla::enter) && !plat->apertada(tecla::esc); ++per) {
        t1 = plat->relogio();
        if (desenhar && rec.replay) {
            desenhar_gravado(per);
            plat->mostrar(rec.buffer);
        }
        esperar_relogio_passar(t1);
        t1 = plat->relogio();
        esperar_relogio_passar(t1);
    }
    fazreplay = false;
    retomar_o_jogo();
    // After a goal the ball waits on the centre spot: the whistle restarts play.
    if (bola_esta_no_centro()) tocar(amostra::fimjogo);
}

// The band just inside the half a side attacks, about 75 to 145 px from the centre spot.
void replay_marca_inicio() {
    bool ataca_direita = (time_bola == 0) == primeiro_tempo();
    float de = ataca_direita ? 450 : 230;
    float ate = ataca_direita ? 520 : 300;
    if (x1 >= de && x1 <= ate) contareplay = 0;
}

// Below 40 frames a second of play the machine is too slow to record as well. A second
// that a pause or a replay took part of counts no frames for that time, so the guard
// waits for a whole second of play after each: otherwise the first goal's replay would
// switch replays off before the second goal.
void replay_guarda() {
    if (comeco > 2000 && segundos_em_jogo >= 2 && mostrafps <= 39 && !tirareplay) {
        fazreplay = false;
        liberar_replay();
    }
}

void replay_gravar(bool guardar) {
    if (variadenovo == 1) variadenovo = 0;
    if (variareplay == 1) {
        variareplay = 0;
        ++variadenovo;
    }
    if (variareplay == 0 && variadenovo == 0 && !tirareplay) {
        if (guardar && rec.replay) rec.replay[contareplay] = {true, ultima_cena};
        contareplay = (contareplay + 1) % QUADROS_REPLAY;
        ++variareplay;
    }
}

}  // namespace jogo
