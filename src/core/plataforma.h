// The platform seam: everything the viewer needs from the outside world.
// The program implements it on the media library; the tests on a virtual clock.
#pragma once

#include "core/tempo.h"

struct BITMAP;  // the media library's picture type, only passed through here

namespace jogo {

// The nine samples, in their loading order.
enum class amostra { torcida, fimjogo, falt, sgol, sgolfora, som_passes, som_inicio, rede, baliza };
constexpr int NUM_AMOSTRAS = 9;

// The keys the match reads. There are no key events: a key counts while it is held
// at the moment it is asked about.
// F1..F6 give the home side's manager's order to change to formation 0..5, F7 and F8 a
// substitution (an outfielder, the keeper), with Shift the away side's.
enum class tecla { esc, p, c, r, enter, mais_numerico, menos_numerico, f1, f2, f3, f4, f5, f6, f7, f8, shift };
constexpr int NUM_TECLAS = 16;

// How much faster than real time fast mode plays: a person can still follow the
// match, which lasts about forty seconds so.
constexpr int VEZES_MODO_RAPIDO = 8;

class plataforma {
public:
    virtual ~plataforma() = default;

    // A tick of the game's time has been played: waits for the next tick's moment at the
    // platform's pace (real time, fast mode, as fast as it goes).
    virtual void esperar_tique() = 0;
    // A tick of real time while play stands still (a pause, a replay): the game's time
    // does not move, and the pace does not catch up on the time it stood.
    virtual void esperar_parado() = 0;
    // Whether the frame now being played is to be drawn: false while a machine too
    // slow for its pace catches up, playing ticks without drawing them.
    virtual bool em_dia() { return true; }
    // Fast mode, as the match last said: frames VEZES_MODO_RAPIDO times real time.
    // The game's time moves a tick a frame all the same: the match is the one played
    // without it, only sooner.
    virtual void modo_rapido(bool ligado) { ritmo(ligado ? VEZES_MODO_RAPIDO : 1); }
    // The pace itself: `vezes` times real time, 0 as fast as the machine goes. A clock
    // with no real time to keep (headless) has nothing to change.
    virtual void ritmo(int /*vezes*/) {}
    virtual void tocar(amostra qual, int vol, int pan, int freq, bool repetir) = 0;
    // Opens a message box over the window and returns at once; the viewer waits, playing
    // nothing, while mensagem_aberta() says the user has not closed it. The game's time
    // stands still meanwhile, and the pace starts again from when it was closed.
    virtual void abrir_mensagem(const char* texto) = 0;
    virtual bool mensagem_aberta() { return false; }
    // Closes the box the user has not (the match is being left).
    virtual void fechar_mensagem() {}
    // Puts the finished frame on the screen, masked like every sprite.
    virtual void mostrar(BITMAP* quadro) = 0;
    virtual bool apertada(tecla t) = 0;
};

}  // namespace jogo
