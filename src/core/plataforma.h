// The platform seam: everything the frame needs from the outside world.
// The program implements it on the media library; the tests on a virtual clock.
#pragma once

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

class plataforma {
public:
    virtual ~plataforma() = default;

    // The game's time in milliseconds since the timers were installed, advancing in
    // whole ticks. Reading it fires every timer that fell due meanwhile.
    virtual int relogio() = 0;
    // Returns once relogio() has moved past `desde`: sleeping to the next tick in real
    // time, or in fast mode moving the game's time on by the tick at once.
    virtual void esperar_tique(int desde) = 0;
    // `funcao` runs once every `periodo_ms` of the game's time, fired by the clock
    // readings on the frame's own thread. `varias`, when given, does what that many
    // calls of `funcao` in a row do: the clock uses it for a run of calls with nothing
    // else due in between.
    virtual void instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int vezes) = nullptr) = 0;
    // Fast mode: the game's time moves one tick a frame, frames back to back, so the
    // match is the one the same seed plays headless, only sooner. A clock that always
    // steps by ticks (the headless one) has nothing to change.
    virtual void modo_rapido(bool /*ligado*/) {}
    virtual void tocar(amostra qual, int vol, int pan, int freq, bool repetir) = 0;
    // A modal message; returns when the user has closed it.
    virtual void mensagem(const char* texto) = 0;
    // Puts the finished frame on the screen, masked like every sprite.
    virtual void mostrar(BITMAP* quadro) = 0;
    virtual bool apertada(tecla t) = 0;
};

// The platform the frame runs on, set once at start-up.
extern plataforma* plat;

// A tick-aligned millisecond reading from a count of microseconds.
inline int ms_em_tiques(long long micros) {
    return static_cast<int>((micros / TIQUE_US) * TIQUE_US / 1000);
}

}  // namespace jogo
