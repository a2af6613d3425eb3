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
};

TEST_F(Temporizadores, StartValuesLetHoldsExpireAndTacklesHappenAtOnce) {
    EXPECT_EQ(tiro_meta, 3000);
    EXPECT_EQ(falta, 3000);
    EXPECT_GT(roubada, 1000);
    EXPECT_EQ(lancamento, 8);
    EXPECT_EQ(jogador_bola, 9);
    EXPECT_STREQ(periodo, "Primeiro Tempo");
    EXPECT_FLOAT_EQ(x1, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(y1, BOLA_CENTRO_Y);
}

TEST_F(Temporizadores, ClockStandsStillThroughTheKickOffSequence) {
    comeco = SEQUENCIA_SAIDA_MS;
    for (int i = 0; i < 100; ++i) tempo_jogo();
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(min, 0);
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
        EXPECT_EQ(possedebola_home, c.home) << "comeco " << c.comeco << " time " << c.time;
        EXPECT_EQ(possedebola_away, c.away) << "comeco " << c.comeco << " time " << c.time;
        EXPECT_EQ(variacao, 1);
    }
}

TEST_F(Temporizadores, RoubarAdvancesEveryCounter) {
    roubar();
    EXPECT_EQ(roubada, 2001);
    EXPECT_EQ(tiro_meta, 3001);
    EXPECT_EQ(tempo_gol, 1);
    EXPECT_EQ(falta, 3001);
    EXPECT_EQ(cabecada, 351);
    EXPECT_EQ(comeco, 1);
    EXPECT_EQ(traveou, 1001);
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
