// The pace of the game against a real clock: ticks at their moment in real time, eight
// times as fast in fast mode, back to back at full speed; a machine that falls behind
// plays ticks without drawing them until it has caught up, and a stall is not caught
// up. The game's time itself moves a tick a wait, whatever real time does. The real
// clock here is a test's, so nothing depends on how busy the machine is.
#include <gtest/gtest.h>

#include <vector>

#include "core/compasso.h"
#include "plataforma/plataforma_allegro.h"
#include "present/sem_tela.h"

namespace jogo {
namespace {

// A real clock that moves only when slept on or when a frame's work is charged.
class relogio_de_teste : public relogio_real {
public:
    long long agora_us() override { return agora; }
    void dormir_ate(long long us) override {
        if (us > agora) {
            dormido += us - agora;
            agora = us;
        }
    }
    long long agora = 1000000;
    long long dormido = 0;
};

class Compasso : public ::testing::Test {
protected:
    // `n` ticks, each frame costing `trabalho_us` of real time when drawn: how many were drawn.
    int tiques(int n, long long trabalho_us = 0) {
        int desenhados = 0;
        for (int i = 0; i < n; ++i) {
            if (em_dia) {
                ++desenhados;
                real.agora += trabalho_us;
            }
            em_dia = c.esperar_tique();
        }
        return desenhados;
    }
    relogio_de_teste real;
    compasso c{real};
    bool em_dia = true;
};

TEST_F(Compasso, TicksFallDueAtTheirMomentInRealTime) {
    tiques(1);
    const long long inicio = real.agora;
    EXPECT_EQ(tiques(64), 64);
    EXPECT_EQ(real.agora - inicio, 1000000) << "64 ticks a second";
}

TEST_F(Compasso, FastModeIsEightTimesRealTimeAndFullSpeedDoesNotWait) {
    c.ritmo(VEZES_MODO_RAPIDO);
    tiques(1);
    long long inicio = real.agora;
    tiques(640);
    EXPECT_EQ(real.agora - inicio, 10000000 / VEZES_MODO_RAPIDO);

    c.ritmo(0);
    inicio = real.agora;
    EXPECT_EQ(tiques(640, 100), 640);
    EXPECT_EQ(real.dormido, 10000000 / VEZES_MODO_RAPIDO) << "no sleep at full speed";
    EXPECT_EQ(real.agora - inicio, 640 * 100);
}

// Frames that take 40 ms to draw at real time: about one in three is drawn, and the
// game's time keeps real time all the same.
TEST_F(Compasso, ASlowMachinePlaysTicksWithoutDrawingThemUntilItHasCaughtUp) {
    tiques(1);
    const long long inicio = real.agora;
    const int desenhados = tiques(640, 40000);
    EXPECT_GE(desenhados, 640 / 3 - 10);
    EXPECT_LE(desenhados, 640 / 2);
    EXPECT_NEAR(static_cast<double>(real.agora - inicio), 10000000.0, 50000.0);
}

// In fast mode every frame is drawn: the machine plays as fast as it draws, up to the pace.
TEST_F(Compasso, FasterPacesDrawEveryFrame) {
    c.ritmo(VEZES_MODO_RAPIDO);
    EXPECT_EQ(tiques(640, 40000), 640);
}

// A suspended laptop or a stopped process: the pace starts again from where it woke,
// instead of running the lost seconds at full speed without drawing.
TEST_F(Compasso, AStallIsNotCaughtUp) {
    tiques(10);
    real.agora += 5000000;
    EXPECT_TRUE(c.esperar_tique());
    const long long depois = real.agora;
    EXPECT_EQ(tiques(64), 64);
    EXPECT_EQ(real.agora - depois, 1000000);
}

// A pause, a replay, a box: play stands still, and after it the pace does not run the
// time it stood to catch up.
TEST_F(Compasso, TimeStandingStillIsNotCaughtUp) {
    tiques(10);
    for (int i = 0; i < 100; ++i) c.esperar_parado();
    EXPECT_EQ(real.dormido, 9 * TIQUE_US + 100 * TIQUE_US);
    c.retomar();
    real.agora += 3000000;  // a box open three seconds
    EXPECT_EQ(tiques(64), 64);
}

}  // namespace
}  // namespace jogo
