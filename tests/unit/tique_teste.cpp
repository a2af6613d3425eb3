// The engine's tick: the game's time it passes (match clock, possession samples) and the
// commands that end a match.
#include <gtest/gtest.h>

#include "core/campo.h"
#include "core/partida.h"
#include "estado_teste.h"
#include "sim/tempo_de_jogo.h"
#include "sim/tique.h"

namespace jogo {
namespace {

class Tique : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        pt.lancamento = lance::bola_do_goleiro;
        reiniciar(pt, pt.tiro_meta);  // the keeper holds the ball: nothing moves it
    }
};

// 64 ticks make a second of the game's time; after the kick-off sequence each 50 ms
// move the match clock a second on (a match minute every 3 s), and each 500 ms sample
// possession for the side on the ball.
TEST_F(Tique, ASecondOfGameTimeIsTwentyMatchSecondsAndTwoPossessionSamples) {
    struct caso {
        const char* o_que;
        int desde_saida;  // ms since the kick-off sequence began, at the first tick
        int segundos, amostras;
    };
    const caso casos[] = {
        {"in play", SEQUENCIA_SAIDA_MS + 1, 20, 2},
        {"during the kick-off sequence", 0, 0, 0},
        // Each step reads the count of the millisecond before its own: the one at 550 ms
        // reads 16049, the first past the sequence; the sample at 500 ms reads 15999.
        {"the sequence ends within the second", SEQUENCIA_SAIDA_MS - 500, 10, 1},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        SetUp();
        reiniciar(pt, pt.comeco, c.desde_saida);
        pt.time_bola = 1;
        const int posse_antes = pt.lados[1].posse;
        for (int i = 0; i < 64; ++i) passar_o_tempo(pt);
        EXPECT_EQ(ms_de_jogo(pt), 1000);
        EXPECT_EQ(pt.min * 60 + pt.seg, c.segundos);
        EXPECT_EQ(pt.lados[1].posse - posse_antes, c.amostras);
    }
}

// Cooldowns count the game's time: what a tick passes is what they read after it.
TEST_F(Tique, CooldownsCountTheTicksThatPassed) {
    reiniciar(pt, pt.roubada);
    for (int i = 0; i < 64; ++i) passar_o_tempo(pt);
    EXPECT_EQ(ms_desde(pt, pt.roubada), 1000);
    passar_o_tempo(pt);
    EXPECT_EQ(ms_desde(pt, pt.roubada), ms_do_tique(65));
}

// Leaving plays nothing: no rule runs, no time passes, nothing is told; a match over
// plays no tick either, whatever the command.
TEST_F(Tique, LeavingAndFullTimePlayNothing) {
    pt.ocorridos.push_back({ocorrido::tipo::passe, 0});
    const float bola_x = pt.bola.x;
    comando sair;
    sair.encerrar = true;
    EXPECT_FALSE(jogar_tique(pt, sair));
    EXPECT_EQ(pt.tique, 0);
    EXPECT_TRUE(pt.ocorridos.empty());
    EXPECT_EQ(pt.bola.x, bola_x);

    EXPECT_TRUE(jogar_tique(pt));
    EXPECT_EQ(pt.tique, 1);
    pt.apito_final = true;
    EXPECT_FALSE(jogar_tique(pt));
    EXPECT_EQ(pt.tique, 1);
}

}  // namespace
}  // namespace jogo
