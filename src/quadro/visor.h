// The viewer of a match: what the screen, the speakers and the boxes make of it, and
// the keys that steer the showing. It owns its own state and reads the match only: the
// match is the same whether it is watched, and how. Its drawing is its screen's
// (tela_do_visor): a viewer without one needs no media library.
#pragma once

#include "core/comando.h"
#include "core/plataforma.h"

namespace jogo {

class tela_do_visor;
class gravador;
class reprodutor;
struct partida;

// Where the viewer's outer loop stands: each step of it plays a tick (jogando), or shows
// a picture while play stands still (a pause, a replay, a box open), or nothing (fim).
enum class estado_do_visor { jogando, pausado, replay, caixa, fim };

struct visor {
    plataforma* plat = nullptr;     // the clock's pace, the keys, the speakers, the screen
    tela_do_visor* tela = nullptr;  // what it draws with: none for a match that draws nothing
    bool desenha = false;           // draws the screen (on `tela`) and keeps the replay ring's scenes

    int volume = 255;
    bool torcida_tocando = false;  // the crowd's loop has been started
    bool acelerado = false;        // fast mode, as the keypad last said
    // F1..F8 as the last frame found them: an order is given when one goes down, not for
    // every frame it is held.
    bool ordem_apertada[8] = {};

    estado_do_visor estado = estado_do_visor::jogando;
    int passos = 0;             // ticks the pause has stood, pictures the replay has shown
    bool pausa_feita = false;   // this tick's pause is over: on to its replay and play
    bool replay_feito = false;  // this tick's replay is over: on to its play
    bool replay_pela_tecla = false;  // the replay under way was asked for with R
    bool fim_apos_caixa = false;     // the box open is full time's: the match ends when it closes
    int tiques_jogados = 0;          // engine ticks played (the leaving's included)

    // Recording: what came in is written here, tick by tick.
    gravador* gravando = nullptr;
    // Playing a recording: what comes in is the recording's, the viewer's keys only steer
    // the showing (Escape leaves it, keypad + as fast as the machine goes, keypad - the
    // recorded pace again, `vezes` times over).
    reprodutor* revendo = nullptr;
    bool ritmo_livre = false;
    int vezes = 1;
    int pausa_gravada = 0;    // the ticks the recorded pause stood
    int corte_gravado = -1;   // the pictures after which the recorded replay was cut; -1 none
    ordem ordem_gravada;      // the recorded order of the tick under way

    // Replays: a goal's restart asks for one; a slow machine, or one without the memory
    // for the ring, switches them off for good.
    bool replay_pedido = false;
    bool sem_replay = false;
    bool replay_lento = false;  // switched off because the machine drew too few frames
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

// The managers' order the keys give this frame, for the home side, with Shift held the
// away side's: F1..F6 as each goes down change to formation 0..5; F7 takes off the
// outfielder with least left to run on for a fresh man of the bench, of his playing line
// where there is one; F8 changes the keeper. None when no key went down, or the bench has
// nobody left to send on.
ordem ordem_das_teclas(visor& v, const partida& pt);

// Pan runs from 0 (left) to 255 (right); only the pass sound is not hard right.
void tocar(visor& v, amostra qual, int pan = 255, bool repetir = false);

}  // namespace jogo
