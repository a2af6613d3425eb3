// The platform seam: everything the frame needs from the outside world.
// The program implements it on the media library; the tests on a virtual clock.
#pragma once

#include <functional>

struct BITMAP;  // the media library's picture type, only passed through here

namespace jogo {

// The nine samples, in their loading order.
enum class amostra { torcida, fimjogo, falt, sgol, sgolfora, som_passes, som_inicio, rede, baliza };
constexpr int NUM_AMOSTRAS = 9;

// The keys the match reads. There are no key events: a key counts while it is held
// at the moment it is asked about.
enum class tecla { esc, p, c, r, enter, mais_numerico, menos_numerico };
constexpr int NUM_TECLAS = 7;

// One tick of the frame clock: 1/64 s. Holds and the match clock are in
// milliseconds while every speed of the rules is per frame, so this tick sets
// the pace of play.
constexpr int TIQUE_US = 15625;

// How much faster than real time fast mode plays: a person can still follow the
// match, which lasts about forty seconds so.
constexpr int VEZES_MODO_RAPIDO = 8;

class plataforma {
public:
    virtual ~plataforma() = default;

    // The game's time in milliseconds since the timers were installed, in whole ticks.
    // Only esperar_tique moves it: the game's time is the count of frames played.
    virtual int relogio() = 0;
    // Moves the game's time one tick on, firing every timer that falls due on the way,
    // and waits for that tick's moment at the platform's pace (real time, fast mode, as
    // fast as it goes).
    virtual void esperar_tique() = 0;
    // A tick of real time while play stands still (a pause, a replay): the game's time
    // does not move, and the pace does not catch up on the time it stood.
    virtual void esperar_parado() = 0;
    // Whether the frame now being played is to be drawn: false while a machine too
    // slow for its pace catches up, playing ticks without drawing them.
    virtual bool em_dia() { return true; }
    // `funcao` runs once every `periodo_ms` of the game's time, fired by the clock
    // on the frame's own thread. `varias`, when given, does what that many calls of
    // `funcao` in a row do: the clock uses it for a run of calls with nothing else due
    // in between.
    virtual void instalar_temporizador(std::function<void()> funcao, int periodo_ms,
                                       std::function<void(int)> varias = nullptr) = 0;
    // Fast mode, as the match last said: frames VEZES_MODO_RAPIDO times real time.
    // The game's time moves a tick a frame all the same: the match is the one played
    // without it, only sooner.
    virtual void modo_rapido(bool ligado) { ritmo(ligado ? VEZES_MODO_RAPIDO : 1); }
    // The pace itself: `vezes` times real time, 0 as fast as the machine goes. A clock
    // with no real time to keep (headless) has nothing to change.
    virtual void ritmo(int /*vezes*/) {}
    virtual void tocar(amostra qual, int vol, int pan, int freq, bool repetir) = 0;
    // A modal message; returns when the user has closed it. The game's time stands
    // still while it is open.
    virtual void mensagem(const char* texto) = 0;
    // Puts the finished frame on the screen, masked like every sprite.
    virtual void mostrar(BITMAP* quadro) = 0;
    virtual bool apertada(tecla t) = 0;
};

}  // namespace jogo
