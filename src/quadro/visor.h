// The viewer of a match: what the screen, the speakers and the boxes make of it, and
// the keys that steer the showing. It owns its own state and reads the match only: the
// match is the same whether it is watched, and how. Its drawing is its screen's
// (tela_do_visor): a viewer without one needs no media library.
#pragma once

#include "core/comando.h"
#include "core/plataforma.h"

namespace jogo {

class tela_do_visor;
struct partida;

struct visor {
    plataforma* plat = nullptr;     // the clock's pace, the keys, the speakers, the screen
    tela_do_visor* tela = nullptr;  // what it draws with: none for a match that draws nothing
    bool desenha = false;           // draws the screen (on `tela`) and keeps the replay ring's scenes

    int volume = 255;
    bool torcida_tocando = false;  // the crowd's loop has been started
    bool acelerado = false;        // fast mode, as the keypad last said
    // F1..F6 as the last frame found them: an order is given when one goes down, not for
    // every frame it is held.
    bool formacao_apertada[6] = {};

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

// The viewer's start-up over a match set up: its screen opened when it draws (the
// pictures, the shirts; replays off without the ring's memory), then the half-start
// sound. Throws on a missing picture or sound. And its undoing.
void abrir_visor(visor& v, partida& pt);
void fechar_visor(visor& v);

// The managers' order the keys give this frame: F1..F6 as each goes down change the
// home side to formation 0..5, with Shift held the away side; none when no key went down.
ordem ordem_das_teclas(visor& v);

// Pan runs from 0 (left) to 255 (right); only the pass sound is not hard right.
void tocar(visor& v, amostra qual, int pan = 255, bool repetir = false);

}  // namespace jogo
