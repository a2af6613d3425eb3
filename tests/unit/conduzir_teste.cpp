// The steering step: one frame's walk toward a target, and the callers' order.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "sim/conduzir.h"

namespace jogo {
namespace {

struct caso_passo {
    const char* nome;
    float dx, dy, velocidade;  // target relative to a body at (100, 200)
    float passo_x, passo_y;
};

const caso_passo CASOS_PASSO[] = {
    {"standing on the target", 0, 0, -200, 0, 0},
    {"straight right, 300 px, off-ball speed", 300, 0, -200, 0.5556f, 0},
    {"(+30, +10) at speed 0", 30, 10, 0, 0.8333f, 0.2778f},
    {"0.2 px away still takes a whole step", 0.2f, 0, -200, 0.5556f, 0},
    {"negative differences", -30, -10, 0, -0.8333f, -0.2778f},
    {"y dominant", 10, -40, -200, 0.1389f, -0.5556f},
    {"keeper speed", 0, 50, -500, 0, 0.3704f},
    {"celebration speed", -80, 0, -100, -0.6667f, 0},
    {"a carrier of speed 100", 60, 0, 100, 1.1111f, 0},
};

TEST(Conduzir, OneStepTowardTheTarget) {
    for (const caso_passo& c : CASOS_PASSO) {
        SCOPED_TRACE(c.nome);
        const float x = 100, y = 200;
        EXPECT_NEAR(conduzir_bolaX(x, y, x + c.dx, y + c.dy, c.velocidade), c.passo_x, 1e-4);
        EXPECT_NEAR(conduzir_bolaY(x, y, x + c.dx, y + c.dy, c.velocidade), c.passo_y, 1e-4);
    }
}

// The second component is normalised on what is left after the first step.
TEST(Conduzir, CallersStepXThenYFromTheNewX) {
    float x = 0, y = 0;
    passo_x_depois_y(x, y, 100, 1, 0);
    EXPECT_NEAR(x, 0.8333f, 1e-4);
    EXPECT_NEAR(y, 0.0084034f, 1e-7);
    // Both from the old position would give 1/120 instead.
    EXPECT_NEAR(conduzir_bolaY(0, 0, 100, 1, 0), 0.0083333f, 1e-7);
}

TEST(Conduzir, TheAwayKeeperStepsYThenXFromTheNewY) {
    float x = 0, y = 0;
    passo_y_depois_x(x, y, 1, 100, 0);
    EXPECT_NEAR(y, 0.8333f, 1e-4);
    EXPECT_NEAR(x, 0.0084034f, 1e-7);
}

// A body never reaches its target exactly: it oscillates within one step of it.
TEST(Conduzir, ABodyWalksToItsTargetAndStaysWithinOneStep) {
    float x = 0, y = 0;
    for (int i = 0; i < 2000; ++i) passo_x_depois_y(x, y, 300, 120, -200);
    EXPECT_NEAR(x, 300, 0.56);
    EXPECT_NEAR(y, 120, 0.56);
}

// The crowd's step must be the single step to the last bit, or every match changes: bodies
// on their targets, on one axis of them, at -0.0 from them, and anywhere on and off the
// pitch, in a crowd whose size is no multiple of four.
TEST(Conduzir, TheCrowdsStepIsEachBodysStepBitForBit) {
    std::mt19937 g(7);
    std::uniform_real_distribution<float> campo(-20, 800);
    const int n = 19;
    for (float velocidade : {-200.0f, -500.0f, 0.0f, 137.0f}) {
        for (int rodada = 0; rodada < 2000; ++rodada) {
            float x[n], y[n], ax[n], ay[n], x1[n], y1[n];
            for (int k = 0; k < n; ++k) {
                x[k] = campo(g);
                y[k] = campo(g);
                ax[k] = static_cast<float>(static_cast<int>(campo(g)));
                ay[k] = static_cast<float>(static_cast<int>(campo(g)));
            }
            x[0] = ax[0], y[0] = ay[0];  // on the target
            x[1] = ax[1];                // straight up or down
            y[2] = ay[2];                // straight across
            ax[3] = 0, x[3] = -0.0f;     // a difference of -0
            std::memcpy(x1, x, sizeof x);
            std::memcpy(y1, y, sizeof y);
            passos_x_depois_y(x, y, ax, ay, n, velocidade);
            for (int k = 0; k < n; ++k) {
                passo_x_depois_y(x1[k], y1[k], ax[k], ay[k], velocidade);
                ASSERT_EQ(std::memcmp(&x[k], &x1[k], sizeof(float)), 0) << "body " << k << " round " << rodada;
                ASSERT_EQ(std::memcmp(&y[k], &y1[k], sizeof(float)), 0) << "body " << k << " round " << rodada;
            }
        }
    }
}

// With a pace for each body, the crowd's step is still each body's to the last bit, and a
// body given with its axes swapped takes the y-first step (the away keeper's): crowds of
// outfielders and keepers mixed, on and off their targets; four bodies at a time, eight
// where this processor can, and whichever the match uses.
using passos_em_grupo = void (*)(float*, float*, const float*, const float*, const float*, int);

class ConduzirEmGrupos : public ::testing::TestWithParam<const char*> {};

TEST_P(ConduzirEmGrupos, ACrowdOfPacesStepsEachBodyAsItsOwnStepBitForBit) {
    const std::string largura = GetParam();
    passos_em_grupo passos = passos_x_depois_y;
    if (largura == "quatro") passos = passos_de_quatro;
    if (largura == "oito") {
        if (!tem_passos_de_oito()) GTEST_SKIP() << "this processor has no AVX2";
        passos = passos_de_oito;
    }
    std::mt19937 g(11);
    std::uniform_real_distribution<float> campo(-20, 800);
    const float ritmos[] = {-200.0f, -500.0f, -100.0f, 137.0f};
    for (int n : {22, 21, 24, 3, 9}) {
        for (int rodada = 0; rodada < 2000; ++rodada) {
            float x[24], y[24], ax[24], ay[24], v[24], x1[24], y1[24];
            bool y_primeiro[24];
            for (int k = 0; k < n; ++k) {
                x[k] = campo(g);
                y[k] = campo(g);
                ax[k] = static_cast<float>(static_cast<int>(campo(g)));
                ay[k] = static_cast<float>(static_cast<int>(campo(g)));
                v[k] = ritmos[g() % 4];
                y_primeiro[k] = g() % 2;
            }
            x[0] = ax[0], y[0] = ay[0];
            x[1] = ax[1];
            y[2] = ay[2];
            std::memcpy(x1, x, sizeof x);
            std::memcpy(y1, y, sizeof y);
            // The y-first bodies go in with x and y swapped.
            for (int k = 0; k < n; ++k)
                if (y_primeiro[k]) {
                    std::swap(x[k], y[k]);
                    std::swap(ax[k], ay[k]);
                }
            passos(x, y, ax, ay, v, n);
            for (int k = 0; k < n; ++k) {
                if (y_primeiro[k]) {
                    std::swap(x[k], y[k]);
                    std::swap(ax[k], ay[k]);
                    passo_y_depois_x(x1[k], y1[k], ax[k], ay[k], v[k]);
                } else {
                    passo_x_depois_y(x1[k], y1[k], ax[k], ay[k], v[k]);
                }
                ASSERT_EQ(std::memcmp(&x[k], &x1[k], sizeof(float)), 0) << "body " << k << " of " << n;
                ASSERT_EQ(std::memcmp(&y[k], &y1[k], sizeof(float)), 0) << "body " << k << " of " << n;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Larguras, ConduzirEmGrupos, ::testing::Values("quatro", "oito", "a_da_partida"));

}  // namespace
}  // namespace jogo
