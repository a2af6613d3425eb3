// The viewer of a match: what the screen, the speakers and the boxes make of it, and
// the keys that steer the showing. It owns its own state and reads the match only: the
// match is the same whether it is watched, and how.
#pragma once

#include "core/plataforma.h"

namespace jogo {

struct janela;

struct visor {
    plataforma* plat = nullptr;  // the clock's pace, the keys, the speakers, the screen
    janela* jan = nullptr;       // where it draws: none for a match that draws nothing
    bool desenha = false;        // draws the screen and keeps the replay ring's scenes

    int volume = 255;
    bool torcida_tocando = false;  // the crowd's loop has been started
    bool acelerado = false;        // fast mode, as the keypad last said

    // Replays: a goal's restart asks for one; a slow machine, or one without the memory
    // for the ring, switches them off for good.
    bool replay_pedido = false;
    bool sem_replay = false;
    int contareplay = 0, variareplay = 0, variadenovo = 0;

    // The frame rate: frames drawn in the last whole second of the game's time, and the
    // whole seconds of play since play last stood still (a pause, a replay).
    int fps = 0, mostrafps = 0, segundos_em_jogo = 0;
    int tiques = 0;  // ticks of the game's time it has paced
};

// Pan runs from 0 (left) to 255 (right); only the pass sound is not hard right.
void tocar(visor& v, amostra qual, int pan = 255, bool repetir = false);

}  // namespace jogo
