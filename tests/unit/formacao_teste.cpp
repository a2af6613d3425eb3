// The formation table and the first-half line-up.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/estado.h"
#include "data/formacao.h"
#include "data/tabelas.h"

namespace jogo {
namespace {

using ponto = std::array<int, 2>;

const ponto FORMACAO_0[22] = {
    {15, 320},  {130, 270}, {130, 320}, {130, 370}, {230, 140}, {230, 260}, {230, 380}, {230, 500},
    {350, 180}, {375, 300}, {376, 330}, {740, 320}, {630, 270}, {630, 320}, {630, 370}, {530, 140},
    {530, 260}, {530, 380}, {530, 500}, {420, 180}, {376, 300}, {376, 330},
};

class Formacao : public ::testing::Test {
protected:
    void SetUp() override {
        estado_inicial();
        tabelas_zerar();
        std::memset(posicoes, 0, sizeof posicoes);
        zerar();
        // Bodies anywhere and every flag raised, so posiciona must set them all.
        for (int i = 0; i < 10; ++i) {
            jogadorhome[i].x = jogadoraway[i].x = 300 + i;
            jogadorhome[i].y = jogadoraway[i].y = 200 + i;
            primeirahome[i] = primeiraaway[i] = 1;
        }
        goleirohome[0].x = goleiroaway[0].x = 99;
        goleirohome[0].y = goleiroaway[0].y = 99;
        primahome = primaaway = 1;
    }
};

TEST_F(Formacao, ZerarFillsFormationZeroAndNothingElse) {
    std::memset(posicoes, 0x5A, sizeof posicoes);
    zerar();
    for (int s = 0; s < 22; ++s) EXPECT_EQ((ponto{posicoes[0][s][0], posicoes[0][s][1]}), FORMACAO_0[s]) << "slot " << s;
    for (int f = 1; f < 6; ++f)
        for (int s = 0; s < 22; ++s) EXPECT_EQ(posicoes[f][s][0], 0x5A5A5A5A) << f << " " << s;
}

TEST_F(Formacao, BodiesStartAtTheTopCorners) {
    posiciona();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(jogadorhome[i].x, 0) << i;
        EXPECT_EQ(jogadorhome[i].y, 0) << i;
        EXPECT_EQ(jogadoraway[i].x, 750) << i;
        EXPECT_EQ(jogadoraway[i].y, 0) << i;
    }
    EXPECT_EQ(goleirohome[0].x, 0);
    EXPECT_EQ(goleirohome[0].y, 0);
    EXPECT_EQ(goleiroaway[0].x, 750);
    EXPECT_EQ(goleiroaway[0].y, 0);
}

TEST_F(Formacao, FormationZeroTargetsWithTheAwayForwardsOutOfTheCircle) {
    posiciona();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ((ponto{poshome[i][0], poshome[i][1]}), FORMACAO_0[i + 1]) << "home " << i;
        if (i < 8) {
            EXPECT_EQ((ponto{posaway[i][0], posaway[i][1]}), FORMACAO_0[i + 12]) << "away " << i;
        }
        EXPECT_EQ(primeirahome[i], 0) << i;
        EXPECT_EQ(primeiraaway[i], 0) << i;
    }
    EXPECT_EQ((ponto{posaway[8][0], posaway[8][1]}), (ponto{466, 310}));
    EXPECT_EQ((ponto{posaway[9][0], posaway[9][1]}), (ponto{396, 430}));
    EXPECT_EQ((ponto{posx, posy}), (ponto{15, 320}));
    EXPECT_EQ((ponto{pox, poy}), (ponto{740, 320}));
    EXPECT_EQ(primahome, 0);
    EXPECT_EQ(primaaway, 0);
}

TEST_F(Formacao, EachSideTakesItsOwnFormation) {
    struct caso {
        int casa, fora;
    };
    for (caso c : {caso{3, 5}, caso{0, 2}, caso{1, 0}}) {
        SetUp();
        tat_home = c.casa;
        tat_away = c.fora;
        posiciona();
        for (int i = 0; i < 10; ++i) {
            ponto casa = c.casa == 0 ? FORMACAO_0[i + 1] : ponto{0, 0};
            EXPECT_EQ((ponto{poshome[i][0], poshome[i][1]}), casa) << c.casa << " home " << i;
        }
        ponto fora8 = c.fora == 0 ? ponto{466, 310} : ponto{90, 10};
        ponto fora9 = c.fora == 0 ? ponto{396, 430} : ponto{20, 100};
        EXPECT_EQ((ponto{posaway[8][0], posaway[8][1]}), fora8) << c.fora;
        EXPECT_EQ((ponto{posaway[9][0], posaway[9][1]}), fora9) << c.fora;
        ponto fora3 = c.fora == 0 ? FORMACAO_0[15] : ponto{0, 0};
        ponto goleiro_casa = c.casa == 0 ? ponto{15, 320} : ponto{0, 0};
        ponto goleiro_fora = c.fora == 0 ? ponto{740, 320} : ponto{0, 0};
        EXPECT_EQ((ponto{posaway[3][0], posaway[3][1]}), fora3);
        EXPECT_EQ((ponto{posx, posy}), goleiro_casa);
        EXPECT_EQ((ponto{pox, poy}), goleiro_fora);
    }
}

}  // namespace
}  // namespace jogo
