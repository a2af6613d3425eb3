// The steering step: one frame's walk toward a target, and the callers' order.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace jogo
