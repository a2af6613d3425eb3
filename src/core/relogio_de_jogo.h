// The game's time: whole ticks, moved on one at a time by the frame's wait, with the
// timers it fires as it passes. Every platform keeps its game's time with one, so the
// window, fast mode, a recording and a headless match count the very same time.
#pragma once

#include "core/agenda.h"
#include "core/plataforma.h"

namespace jogo {

class relogio_de_jogo {
public:
    explicit relogio_de_jogo(int tique_us = TIQUE_US) : tique_us(tique_us) {}

    // Milliseconds since the timers were installed, in whole ticks.
    int ms() const { return static_cast<int>(agora_us / 1000); }
    // The next tick: every timer that falls due up to it fires, in time order.
    void tique() { avancar_us(tique_us - agora_us % tique_us); }
    void avancar_us(long long us) {
        agora_us += us;
        temporizadores_.disparar_ate(agora_us);
    }
    void instalar(std::function<void()> funcao, int periodo_ms, std::function<void(int)> varias) {
        temporizadores_.instalar(funcao, periodo_ms * 1000LL, agora_us, varias);
    }

    const int tique_us;
    long long agora_us = 0;

private:
    agenda temporizadores_;
};

}  // namespace jogo
