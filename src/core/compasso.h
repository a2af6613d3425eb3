// Pacing: when the next tick of the game's time is due in real time. The game's time
// itself moves one tick a frame whatever the pace, so the pace decides when a frame
// is played and whether it is drawn, never what happens in it.
#pragma once

namespace jogo {

// The real clock a pace is kept on: the machine's monotonic clock, or a test's.
class relogio_real {
public:
    virtual ~relogio_real() = default;
    virtual long long agora_us() = 0;
    virtual void dormir_ate(long long us) = 0;
};

class compasso {
public:
    explicit compasso(relogio_real& r) : real_(r) {}

    // `vezes` times real time (1 is real time, fast mode 8); 0 as fast as the machine goes.
    void ritmo(int vezes);
    int ritmo() const { return vezes_; }

    // The game's time has moved one tick on: waits for that tick's moment. At real time,
    // a machine that has fallen behind by a tick or more does not wait and answers
    // false: the next frame is played without being drawn, until it has caught up, so
    // the game keeps time without changing the football. Faster paces draw every frame.
    // Behind by more than ATRASO_MAXIMO_US (a suspended laptop, a stopped process), the
    // pace starts again from now instead of running to catch up.
    bool esperar_tique();
    // One tick of real time at this pace while play stands still (a pause, a replay).
    void esperar_parado();
    // After play stood still (a box, a pause, a replay): the time it took is not caught up.
    void retomar() { ancorado_ = false; }

    static constexpr long long ATRASO_MAXIMO_US = 250000;

private:
    void ancorar(long long agora);

    relogio_real& real_;
    int vezes_ = 1;
    bool ancorado_ = false;
    long long inicio_real_us_ = 0;  // the real moment tick `tiques_` of the pace fell due
    long long tiques_ = 0;          // ticks played since the anchor
};

}  // namespace jogo
