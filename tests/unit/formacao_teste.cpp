// The formation table and the first-half line-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/campo.h"
#include "core/estado.h"
#include "data/formacao.h"
#include "data/tabelas.h"
#include "estado_teste.h"

namespace jogo {
namespace {

constexpr int SLOT_GOLEIRO[2] = {0, 11};  // the keepers of the left and the right side
constexpr int RAIO_CIRCULO = 70;          // the centre circle, around the drawn ball on its spot

struct spot {
    int x, y;
    bool operator==(const spot& o) const { return x == o.x && y == o.y; }
};
std::ostream& operator<<(std::ostream& os, const spot& s) { return os << "(" << s.x << ", " << s.y << ")"; }

spot da_tabela(int formacao, int slot) { return {posicoes[formacao][slot][0], posicoes[formacao][slot][1]}; }
spot de(const int (&alvo)[2]) { return {alvo[0], alvo[1]}; }

// Bodies are drawn centred 25 px right of and below their position.
double do_centro(spot s) {
    return std::hypot(s.x + 25.0 - (BOLA_CENTRO_X + 25), s.y + 25.0 - (BOLA_CENTRO_Y + 25));
}

void zerar_tudo() {
    partida_de_teste();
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

class Formacao : public ::testing::Test {
protected:
    void SetUp() override { zerar_tudo(); }
};

TEST_F(Formacao, ZerarFillsFormationZeroAndNothingElse) {
    std::memset(posicoes, 0x5A, sizeof posicoes);
    zerar();
    for (int s = 0; s < 22; ++s) EXPECT_NE(posicoes[0][s][0], 0x5A5A5A5A) << "slot " << s;
    for (int f = 1; f < 6; ++f)
        for (int s = 0; s < 22; ++s) EXPECT_EQ(posicoes[f][s][0], 0x5A5A5A5A) << f << " " << s;
}

// Slots 0..2 of a squad are its defenders, 3..6 its midfielders, 7..9 its forwards
// (the line-up the fixture lists). Seen from its own goal each side stands keeper,
// back three, midfield four, then the forwards; each line spans the pitch's width.
TEST_F(Formacao, FormationZeroIsKeeperBackThreeMidfieldFourAndThreeForwardsOnBothSides) {
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado == 0 ? "left side" : "right side");
        const int g = SLOT_GOLEIRO[lado];
        // Distance from the side's own goal line.
        auto fundo = [&](int slot) { return lado == 0 ? da_tabela(0, slot).x : 750 - da_tabela(0, slot).x; };
        const int defesa[] = {1, 2, 3}, meio[] = {4, 5, 6, 7}, ataque[] = {8, 9, 10};
        for (int d : defesa) {
            EXPECT_LT(fundo(g), fundo(g + d));
            EXPECT_EQ(da_tabela(0, g + d).x, da_tabela(0, g + 1).x) << "a flat back three";
            for (int m : meio) EXPECT_LT(fundo(g + d), fundo(g + m));
        }
        for (int m : meio) {
            EXPECT_EQ(da_tabela(0, g + m).x, da_tabela(0, g + 4).x) << "a flat midfield four";
            for (int a : ataque) EXPECT_LT(fundo(g + m), fundo(g + a));
        }
        EXPECT_LT(da_tabela(0, g + 4).y, da_tabela(0, g + 1).y);  // the wide midfielders stand
        EXPECT_GT(da_tabela(0, g + 7).y, da_tabela(0, g + 3).y);  // wider than the back three
        // The two central forwards stand on the centre spot beside the ball.
        for (int a : {9, 10}) EXPECT_LT(do_centro(da_tabela(0, g + a)), 20) << "forward " << a;
    }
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

// The home side kicks off the first half: its forwards stand at the ball, the away
// side's keep out of the centre circle; everyone walks to his exact spot first.
TEST_F(Formacao, OnlyTheSideKickingOffStandsInTheCentreCircle) {
    posiciona();
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(do_centro(de(posaway[i])), RAIO_CIRCULO) << "away " << i;
        if (i < 8) {
            EXPECT_EQ(de(poshome[i]), da_tabela(0, 1 + i)) << "home " << i;
            EXPECT_EQ(de(posaway[i]), da_tabela(0, 12 + i)) << "away " << i;
        }
        EXPECT_EQ(primeirahome[i], 0) << i;
        EXPECT_EQ(primeiraaway[i], 0) << i;
    }
    EXPECT_LT(do_centro(de(poshome[8])), 20);
    EXPECT_LT(do_centro(de(poshome[9])), 20);
    EXPECT_EQ((spot{posx, posy}), da_tabela(0, 0));
    EXPECT_EQ((spot{pox, poy}), da_tabela(0, 11));
    EXPECT_EQ(primahome, 0);
    EXPECT_EQ(primaaway, 0);
}

struct formacoes {
    int casa, fora;
};

class FormacaoDeCadaLado : public ::testing::TestWithParam<formacoes> {
protected:
    void SetUp() override { zerar_tudo(); }
};

// Each side's targets come from its own formation (1 to 5 have no spots, so all
// (0, 0)); the away forwards are moved out of the circle by the same step whatever
// the formation.
TEST_P(FormacaoDeCadaLado, EachSideTakesItsOwnFormation) {
    const formacoes f = GetParam();
    posiciona();
    const spot passo8{posaway[8][0] - da_tabela(0, 20).x, posaway[8][1] - da_tabela(0, 20).y};
    const spot passo9{posaway[9][0] - da_tabela(0, 21).x, posaway[9][1] - da_tabela(0, 21).y};
    zerar_tudo();
    tat_home = f.casa;
    tat_away = f.fora;
    posiciona();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(de(poshome[i]), da_tabela(f.casa, 1 + i)) << "home " << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(de(posaway[i]), da_tabela(f.fora, 12 + i)) << "away " << i;
    EXPECT_EQ(de(posaway[8]), (spot{da_tabela(f.fora, 20).x + passo8.x, da_tabela(f.fora, 20).y + passo8.y}));
    EXPECT_EQ(de(posaway[9]), (spot{da_tabela(f.fora, 21).x + passo9.x, da_tabela(f.fora, 21).y + passo9.y}));
    EXPECT_EQ((spot{posx, posy}), da_tabela(f.casa, 0));
    EXPECT_EQ((spot{pox, poy}), da_tabela(f.fora, 11));
}

INSTANTIATE_TEST_SUITE_P(Pares, FormacaoDeCadaLado,
                         ::testing::Values(formacoes{3, 5}, formacoes{0, 2}, formacoes{1, 0}, formacoes{5, 5}),
                         [](const ::testing::TestParamInfo<formacoes>& i) {
                             return "Home" + std::to_string(i.param.casa) + "Away" + std::to_string(i.param.fora);
                         });

}  // namespace
}  // namespace jogo
