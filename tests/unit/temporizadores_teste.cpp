// The timer callbacks: the match clock, possession samples and the ms counters.
#include <gtest/gtest.h>

#include "estado_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "core/temporizadores.h"

namespace jogo {
namespace {

class Temporizadores : public ::testing::Test {
protected:
    void SetUp() override { estado_inicial(pt); }

    // The five callbacks on their periods for `ms` milliseconds of the timer thread,
    // counted from the installation of the timers.
    void passar_ms(int ms) {
        for (int i = 0; i < ms; ++i) {
            ++agora;
            for (const temporizador& t : temporizadores)
                if (agora % t.periodo_ms == 0) t.funcao(pt);
        }
    }
    int agora = 0;
};

// The match opens with the home side's kick-off: the ball on its spot, the home
// centre forward on it, the kick-off sequence just begun.
TEST_F(Temporizadores, TheMatchStartsWithTheHomeKickOff) {
    EXPECT_EQ(pt.lancamento, lance::saida);
    EXPECT_EQ(pt.comeco, 0);
    EXPECT_EQ(pt.time_bola, 0);
    EXPECT_EQ(pt.jogador_bola, 9);
    EXPECT_EQ(pt.periodo, 1);
    EXPECT_FLOAT_EQ(pt.bola.x, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(pt.bola.y, BOLA_CENTRO_Y);
}

// A match minute lasts 3 s of real time; the clock and the possession count wait for
// the end of the kick-off sequence.
TEST_F(Temporizadores, ClockAndPossessionStartWhenTheKickOffSequenceEnds) {
    passar_ms(SEQUENCIA_SAIDA_MS);
    EXPECT_EQ(pt.min * 60 + pt.seg, 0);
    EXPECT_EQ(pt.lados[0].posse + pt.lados[1].posse, 1);  // the home side's starting 1
    passar_ms(3000);
    EXPECT_EQ(pt.min, 1);
    EXPECT_EQ(pt.seg, 0);
    EXPECT_EQ(pt.lados[0].posse, 1 + 6);  // one sample every half second
    EXPECT_EQ(pt.lados[1].posse, 0);
    passar_ms(45 * 3000);
    EXPECT_EQ(pt.min, 46);
}

TEST_F(Temporizadores, SecondsNeverShowSixty) {
    pt.comeco = SEQUENCIA_SAIDA_MS + 1;
    pt.seg = 58;
    tempo_jogo(pt);
    EXPECT_EQ(pt.seg, 59);
    tempo_jogo(pt);
    EXPECT_EQ(pt.seg, 0);
    EXPECT_EQ(pt.min, 1);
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
        estado_inicial(pt);
        pt.comeco = c.comeco;
        pt.time_bola = c.time;
        pt.golaco = c.golaco;
        variar(pt);
        EXPECT_EQ(pt.lados[0].posse, c.home) << "comeco " << c.comeco << " time " << c.time;
        EXPECT_EQ(pt.lados[1].posse, c.away) << "comeco " << c.comeco << " time " << c.time;
        EXPECT_EQ(pt.variacao, 1);
    }
}

// Each cool-down counter, set to 0 by its event, then tells the milliseconds since
// that event, each on its own.
TEST_F(Temporizadores, EachCounterTellsTheMillisecondsSinceItsOwnEvent) {
    int* const CONTADORES[] = {&pt.roubada,  &pt.tiro_meta, &pt.tempo_gol, &pt.falta,
                               &pt.cabecada, &pt.comeco,    &pt.traveou};
    int esperado[7];
    for (int k = 0; k < 7; ++k) {
        *CONTADORES[k] = 0;
        passar_ms(100 + k);
        for (int j = 0; j <= k; ++j) esperado[j] = j == k ? 100 + k : esperado[j] + 100 + k;
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(*CONTADORES[k], esperado[k]) << "counter " << k;
}

TEST_F(Temporizadores, FrameCounterBecomesTheShownRate) {
    pt.fps = 64;
    conta_fps(pt);
    EXPECT_EQ(pt.mostrafps, 64);
    EXPECT_EQ(pt.fps, 0);
    variar2(pt);
    EXPECT_EQ(pt.variacao2, 1);
    variar2(pt);
    EXPECT_EQ(pt.variacao2, 0);
}

}  // namespace
}  // namespace jogo
