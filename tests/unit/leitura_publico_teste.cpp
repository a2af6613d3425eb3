// The day's crowd and gate income.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/partida.h"
#include "data/publico.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "liga_teste.h"

namespace jogo {
namespace {

// Checks the crowd as a share of the home ground's capacity, moved by a random draw, capped at
// that capacity and replaced by a second draw when it falls under 50; income is crowd times ticket
// price. SetUp links club 4 to stadium 17, and preparar() sets the two inputs the share depends
// on. Each test seeds pt.sorteio just before calcular_publico(), because the expected values come
// from replaying the same seed.
class Publico : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        pt.lados[0].clube = 4;
        lg.equipe[4].home = 17;
        lg.estadio[17].preco = 2.5f;
        // A trap: the crowd must come from the home club's ground.
        lg.equipe[5].home = 3;
        lg.estadio[3].capacidade = 1000000;
        pt.lados[1].clube = 5;
    }
    void preparar(int apoio, int capacidade) {
        lg.player.apoiotorcida = apoio;
        lg.estadio[17].capacidade = capacidade;
    }
    // Draws the crowd step took, told by replaying the seed until a generator of
    // its own stands where the match's does.
    static int sorteios_usados(unsigned semente) {
        // The states are compared before g advances, so 0 means that nothing was drawn; -1 means
        // the match's generator is not within three draws of the seed. The seed must be the one
        // set right before the crowd step.
        gerador_pcg32 g(semente);
        for (int n = 0; n < 4; ++n, g.proximo())
            if (g == pt.sorteio) return n;
        return -1;
    }
};

TEST_F(Publico, EightyPercentOfThirtyThousandIsJitteredAThousandEitherWay) {
    preparar(80, 30000);
    int menor = 1 << 30, maior = 0;
    for (unsigned s = 0; s < 300; ++s) {
        pt.sorteio.semear(s);
        // Takes the draw the crowd step will take, then seeds again so that it meets the same r.
        // With r in 0..1999 the crowd runs from 23000 to 24999.
        int r = pt.sorteio.abaixo(2000);
        pt.sorteio.semear(s);
        calcular_publico(pt, lg);
        EXPECT_EQ(sorteios_usados(s), 1);
        EXPECT_EQ(pt.publico, 24000 + r - 1000);
        EXPECT_FLOAT_EQ(pt.renda, pt.publico * 2.5f);
        menor = std::min(menor, pt.publico);
        maior = std::max(maior, pt.publico);
    }
    EXPECT_GE(menor, 23000);
    EXPECT_LE(maior, 24999);
    EXPECT_LT(menor, 23200);  // the jitter really spreads over the range
    EXPECT_GT(maior, 24800);
}

TEST_F(Publico, AFullHouseIsCappedAtCapacity) {
    preparar(100, 30000);
    int cheios = 0;
    for (unsigned s = 0; s < 400; ++s) {
        pt.sorteio.semear(s);
        calcular_publico(pt, lg);
        EXPECT_GE(pt.publico, 29000);
        EXPECT_LE(pt.publico, 30000);
        cheios += pt.publico == 30000;
    }
    // The uncapped figure is 30000 + r - 1000, which reaches the cap from r = 1000 on: half the
    // draws, so about 200 of 400 seeds.
    EXPECT_GT(cheios, 150);  // about half the time
    EXPECT_LT(cheios, 250);
}

TEST_F(Publico, AnEmptyGroundGetsASmallRandomCrowdFromASecondDraw) {
    preparar(80, 0);
    int menor = 1 << 30, maior = 0;
    for (unsigned s = 0; s < 400; ++s) {
        pt.sorteio.semear(s);
        calcular_publico(pt, lg);
        // The first draw is still spent on the jitter; capping at 0 then leaves less than 50 and
        // calls for the second.
        EXPECT_EQ(sorteios_usados(s), 2);
        EXPECT_GE(pt.publico, 50);
        EXPECT_LE(pt.publico, 249);
        EXPECT_FLOAT_EQ(pt.renda, pt.publico * 2.5f);
        menor = std::min(menor, pt.publico);
        maior = std::max(maior, pt.publico);
    }
    EXPECT_LT(menor, 60);
    EXPECT_GT(maior, 240);
}

TEST_F(Publico, TheShareDropsItsRemainderBeforeTheJitter) {
    preparar(33, 1001);  // 33033 / 100 = 330
    for (unsigned s = 0; s < 50; ++s) {
        pt.sorteio.semear(s);
        int r = pt.sorteio.abaixo(2000);
        pt.sorteio.semear(s);
        calcular_publico(pt, lg);
        int esperado = std::min(330 + r - 1000, 1001);
        // With r = 720 the figure is exactly 50 and stands; with 719 it is 49 and a second draw
        // replaces it.
        if (esperado < 50) {
            EXPECT_GE(pt.publico, 50);
            EXPECT_LE(pt.publico, 249);
        } else {
            EXPECT_EQ(pt.publico, esperado);
        }
    }
}

TEST(PublicoArquivos, TheReaderTakesTheHomeGroundAndTheManagersSupport) {
    estado_inicial(pt);
    liga_teste liga;
    liga.player = "1 1 Tecnico 100";
    liga_teste::trocar_token(liga.times[3], 6, "20");
    liga_teste::trocar_token(liga.estadios[20], 4, "500");
    liga_teste::trocar_token(liga.estadios[20], 5, "4.5");
    liga.lista = "3 1 0 0 1 1 10 10  730  61 62 63 64 65 66 67 68 69 70  724  21 22 23 24 25 26 27 28 29 30";
    for (unsigned s = 0; s < 20; ++s) {
        // The seed goes in before the load because the load itself works out the day's crowd.
        pt.sorteio.semear(s);
        liga.carregar();
        // 500 - 1000 + r is at most 500 and below 50 for most draws.
        EXPECT_GE(pt.publico, 50);
        EXPECT_LE(pt.publico, 500);
        EXPECT_FLOAT_EQ(pt.renda, pt.publico * 4.5f);
    }
}

}  // namespace
}  // namespace jogo
