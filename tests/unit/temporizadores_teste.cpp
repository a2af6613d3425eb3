// The timer callbacks: the match clock, possession samples and the ms counters.
#include <gtest/gtest.h>

#include "core/campo.h"
#include "core/estado.h"
#include "core/temporizadores.h"

namespace jogo {
namespace {

class Temporizadores : public ::testing::Test {
protected:
    void SetUp() override { estado_inicial(); }

    // The five callbacks on their periods for `ms` milliseconds of the timer thread,
    // counted from the installation of the timers.
    void passar_ms(int ms) {
        for (int i = 0; i < ms; ++i) {
            ++agora;
            for (const temporizador& t : temporizadores)
                if (agora % t.periodo_ms == 0) t.funcao();
        }
    }
    int agora = 0;
};

// The match opens with the home side's kick-off: the ball on its spot, the home
// centre forward on it, the kick-off sequence just begun.
TEST_F(Temporizadores, TheMatchStartsWithTheHomeKickOff) {
    EXPECT_EQ(lancamento, LANCE_SAIDA);
    EXPECT_EQ(comeco, 0);
    EXPECT_EQ(time_bola, 0);
    EXPECT_EQ(jogador_bola, 9);
    EXPECT_EQ(periodo, 1);
    EXPECT_FLOAT_EQ(x1, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(y1, BOLA_CENTRO_Y);
}

// A match minute lasts 3 s of real time; the clock and the possession count wait for
// the end of the kick-off sequence.
TEST_F(Temporizadores, ClockAndPossessionStartWhenTheKickOffSequenceEnds) {
    passar_ms(SEQUENCIA_SAIDA_MS);
    EXPECT_EQ(min * 60 + seg, 0);
    EXPECT_EQ(lados[0].posse + lados[1].posse, 1);  // the home side's starting 1
    passar_ms(3000);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(lados[0].posse, 1 + 6);  // one sample every half second
    EXPECT_EQ(lados[1].posse, 0);
    passar_ms(45 * 3000);
    EXPECT_EQ(min, 46);
}

TEST_F(Temporizadores, SecondsNeverShowSixty) {
    comeco = SEQUENCIA_SAIDA_MS + 1;
    seg = 58;
    tempo_jogo();
    EXPECT_EQ(seg, 59);
    tempo_jogo();
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(min, 1);
}

TEST_F(Temporizadores, PossessionIsSampledOnlyInPlay) {
    struct caso {
        int comeco, time;
        bool golaco;
        int home, away;
    };
    const caso casos[] = {
        {SEQUENCIA_SAIDA_MS + 1, 0, false, 2, 0},  // home in possession
        {SEQUENCIA_SAIDA_MS + 1, 1, false, 1, 1},  // away in possession
        {SEQUENCIA_SAIDA_MS, 0, false, 1, 0},      // kick-off sequence
        {20000, 1, true, 1, 0},   // celebrating a goal
        {20000, 2, false, 1, 0},  // no side named
    };
    for (const caso& c : casos) {
        estado_inicial();
        comeco = c.comeco;
        time_bola = c.time;
        golaco = c.golaco;
        variar();
        EXPECT_EQ(lados[0].posse, c.home) << "comeco " << c.comeco << " time " << c.time;
        EXPECT_EQ(lados[1].posse, c.away) << "comeco " << c.comeco << " time " << c.time;
        EXPECT_EQ(variacao, 1);
    }
}

// Each cool-down counter, set to 0 by its event, then tells the milliseconds since
// that event, each on its own.
TEST_F(Temporizadores, EachCounterTellsTheMillisecondsSinceItsOwnEvent) {
    int* const CONTADORES[] = {&roubada, &tiro_meta, &tempo_gol, &falta, &cabecada, &comeco, &traveou};
    int esperado[7];
    for (int k = 0; k < 7; ++k) {
        *CONTADORES[k] = 0;
        passar_ms(100 + k);
        for (int j = 0; j <= k; ++j) esperado[j] = j == k ? 100 + k : esperado[j] + 100 + k;
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(*CONTADORES[k], esperado[k]) << "counter " << k;
}

TEST_F(Temporizadores, FrameCounterBecomesTheShownRate) {
    fps = 64;
    conta_fps();
    EXPECT_EQ(mostrafps, 64);
    EXPECT_EQ(fps, 0);
    variar2();
    EXPECT_EQ(variacao2, 1);
    variar2();
    EXPECT_EQ(variacao2, 0);
}

}  // namespace
}  // namespace jogo
