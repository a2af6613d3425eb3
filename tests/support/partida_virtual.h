// A fixture that starts the real match (data, assets, line-up, timers) on the
// virtual platform, so whole frames run headless through the program's own code.
#pragma once

#include <gtest/gtest.h>

#include "partida_em_curso.h"
#include "plataforma_teste.h"

namespace jogo {

class PartidaVirtual : public ::testing::Test, protected partida_em_curso {
protected:
    // Seed 1234; a fixture that wants another calls montar(p, semente) in its own SetUp.
    void SetUp() override;
    void TearDown() override;

    long long ms() const { return p.tempo_de_jogo_us() / 1000; }
    void apertar(tecla t, bool apertada = true) { p.apertar(t, apertada); }

    plataforma_teste p;
};

}  // namespace jogo
