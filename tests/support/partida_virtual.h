// A fixture that starts the real match (data, assets, line-up, timers) on the
// virtual platform, so whole frames run headless through the program's own code.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "partida_sem_tela.h"
#include "plataforma_teste.h"

namespace jogo {

class PartidaVirtual : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays frames until `parar` holds after one of them, or the program ends,
    // or `maximo` frames have run. Returns the frames played.
    int jogar_ate(const std::function<bool()>& parar, int maximo = 100000);
    int jogar_quadros(int n) {
        return jogar_ate([] { return false; }, n);
    }
    long long ms() const { return p.agora_us / 1000; }
    void apertar(tecla t, bool apertada = true) { p.apertar(t, apertada); }

    plataforma_teste p;
    bool terminou = false;  // a frame returned false
};

}  // namespace jogo
