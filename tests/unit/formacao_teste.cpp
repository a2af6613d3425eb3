// The formation table and the first-half line-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "alinhamento_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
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

spot da_tabela(int formacao, int slot) { return {lg.posicoes[formacao][slot][0], lg.posicoes[formacao][slot][1]}; }
spot de(const int (&alvo)[2]) { return {alvo[0], alvo[1]}; }

// Bodies are drawn centred 25 px right of and below their position.
double do_centro(spot s) {
    return std::hypot(s.x + 25.0 - (BOLA_CENTRO_X + 25), s.y + 25.0 - (BOLA_CENTRO_Y + 25));
}

void zerar_tudo() {
    partida_de_teste();
    desalinhar();
}

class Formacao : public ::testing::Test {
protected:
    void SetUp() override { zerar_tudo(); }
};

// Every shape, both halves, by what the rules and a follower need of it.
class CadaFormacao : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { zerar_tudo(); }
    int f() const { return GetParam(); }
    // Distance of a spot from the goal line its half defends.
    static int do_gol(int lado, spot s) { return lado == 0 ? s.x : 755 - s.x; }
};

TEST_P(CadaFormacao, ItsNameCountsItsLinesOfTenOutfieldPlayers) {
    const int(&l)[3] = linhas_da_formacao(f());
    EXPECT_EQ(l[0] + l[1] + l[2], 10);
    EXPECT_EQ(nome_da_formacao(f()), std::to_string(l[0]) + "-" + std::to_string(l[1]) + "-" + std::to_string(l[2]));
    EXPECT_GE(l[2], 1);
}

TEST_P(CadaFormacao, KeeperInHisGoalAreaAndTheTenInTheirOwnHalfAndOnThePitch) {
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado == 0 ? "left half" : "right half");
        const int g = SLOT_GOLEIRO[lado];
        const spot goleiro = da_tabela(f(), g);
        EXPECT_LE(do_gol(lado, goleiro), 20);
        EXPECT_GE(goleiro.y, 280);  // the goal's mouth, between the posts
        EXPECT_LE(goleiro.y, 345);
        for (int i = 0; i < 10; ++i) {
            const spot s = da_tabela(f(), g + 1 + i);
            // Where the off-ball step takes a body and keeps it.
            EXPECT_GE(s.x, 0) << "player " << i;
            EXPECT_LE(s.x, 755) << "player " << i;
            EXPECT_GE(s.y, 85) << "player " << i;
            EXPECT_LE(s.y, 550) << "player " << i;
            if (i >= 8) {
                // 8 and 9 beside the ball on the centre spot: the home 9 kicks off.
                EXPECT_LT(do_centro(s), 20) << "player " << i;
            } else {
                EXPECT_LT(do_gol(lado, s) + 25, BOLA_CENTRO_X) << "player " << i << " past the halfway line";
                EXPECT_GT(do_centro(s), RAIO_CIRCULO) << "player " << i << " in the centre circle";
            }
        }
    }
}

// Lines stand one in front of the other, and the back line neither so deep nor so
// high that offside becomes the usual end of an attack (formation 0's stands 130 px
// from its goal).
TEST_P(CadaFormacao, LinesStandBackToFrontAndTheBackLineAsFormationZerosDoes) {
    const int(&l)[3] = linhas_da_formacao(f());
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado == 0 ? "left half" : "right half");
        const int g = SLOT_GOLEIRO[lado];
        auto fundo = [&](int i) { return do_gol(lado, da_tabela(f(), g + 1 + i)); };
        int linha_de[10], i = 0;
        for (int k = 0; k < 3; ++k)
            for (int n = 0; n < l[k]; ++n) linha_de[i++] = k;
        for (int a = 0; a < 10; ++a) {
            if (linha_de[a] == 0) {
                EXPECT_GE(fundo(a), 110) << "defender " << a;
                EXPECT_LE(fundo(a), 170) << "defender " << a;
            }
            for (int b = 0; b < 10; ++b)
                if (linha_de[a] < linha_de[b] && (a < 8 || b < 8)) {  // 8 and 9 stand side by side at the ball
                    EXPECT_LT(fundo(a), fundo(b)) << a << " behind " << b;
                }
        }
        EXPECT_LT(fundo(6), fundo(7));  // 7, 8 and 9 are the most advanced
        EXPECT_LT(fundo(7), fundo(8) + 1);
    }
}

TEST_P(CadaFormacao, NoTwoBodiesOnTopOfEachOther) {
    for (int lado = 0; lado < 2; ++lado)
        for (int a = 0; a < 11; ++a)
            for (int b = a + 1; b < 11; ++b) {
                const spot p = da_tabela(f(), SLOT_GOLEIRO[lado] + a), q = da_tabela(f(), SLOT_GOLEIRO[lado] + b);
                EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), 30) << "slots " << a << " and " << b << " of half " << lado;
            }
}

// The same y on both halves: a side keeps its width when the ends change.
TEST_P(CadaFormacao, BothHalvesKeepTheSameWidths) {
    for (int s = 0; s < 11; ++s) EXPECT_EQ(da_tabela(f(), s).y, da_tabela(f(), 11 + s).y) << "slot " << s;
}

INSTANTIATE_TEST_SUITE_P(Formacoes, CadaFormacao, ::testing::Range(0, NUM_FORMACOES),
                         [](const ::testing::TestParamInfo<int>& i) {
                             std::string nome = std::string("F") + nome_da_formacao(i.param);
                             for (char& c : nome)
                                 if (c == '-') c = '_';
                             return nome;
                         });

// No two shapes alike: each pair differs in at least three spots by more than 20 px.
TEST(Formacoes, NoTwoAlike) {
    zerar(lg);
    for (int a = 0; a < NUM_FORMACOES; ++a)
        for (int b = a + 1; b < NUM_FORMACOES; ++b) {
            int diferentes = 0;
            for (int s = 0; s < 22; ++s) {
                const spot p = da_tabela(a, s), q = da_tabela(b, s);
                diferentes += std::hypot(p.x - q.x, p.y - q.y) > 20;
            }
            EXPECT_GE(diferentes, 6) << nome_da_formacao(a) << " and " << nome_da_formacao(b);
        }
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
    posiciona(pt, lg);
    conferir_nos_cantos(0, 750);
}

// The home side kicks off the first half: its forwards stand at the ball, the away
// side's keep out of the centre circle; everyone walks to his exact spot first.
TEST_F(Formacao, OnlyTheSideKickingOffStandsInTheCentreCircle) {
    posiciona(pt, lg);
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(do_centro(de(pt.lados[1].alvo[i])), RAIO_CIRCULO) << "away " << i;
        if (i < 8) {
            EXPECT_EQ(de(pt.lados[0].alvo[i]), da_tabela(0, 1 + i)) << "home " << i;
            EXPECT_EQ(de(pt.lados[1].alvo[i]), da_tabela(0, 12 + i)) << "away " << i;
        }
    }
    EXPECT_LT(do_centro(de(pt.lados[0].alvo[8])), 20);
    EXPECT_LT(do_centro(de(pt.lados[0].alvo[9])), 20);
    EXPECT_EQ((spot{pt.lados[0].alvo_goleiro[0], pt.lados[0].alvo_goleiro[1]}), da_tabela(0, 0));
    EXPECT_EQ((spot{pt.lados[1].alvo_goleiro[0], pt.lados[1].alvo_goleiro[1]}), da_tabela(0, 11));
    conferir_sem_novo_alvo();
}

struct formacoes {
    int casa, fora;
};

class FormacaoDeCadaLado : public ::testing::TestWithParam<formacoes> {
protected:
    void SetUp() override { zerar_tudo(); }
};

// Each side's targets come from its own formation; the away forwards are moved out
// of the circle by the same step whatever the formation.
TEST_P(FormacaoDeCadaLado, EachSideTakesItsOwnFormation) {
    const formacoes f = GetParam();
    posiciona(pt, lg);
    const spot passo8{pt.lados[1].alvo[8][0] - da_tabela(0, 20).x, pt.lados[1].alvo[8][1] - da_tabela(0, 20).y};
    const spot passo9{pt.lados[1].alvo[9][0] - da_tabela(0, 21).x, pt.lados[1].alvo[9][1] - da_tabela(0, 21).y};
    zerar_tudo();
    pt.lados[0].formacao = f.casa;
    pt.lados[1].formacao = f.fora;
    posiciona(pt, lg);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(de(pt.lados[0].alvo[i]), da_tabela(f.casa, 1 + i)) << "home " << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(de(pt.lados[1].alvo[i]), da_tabela(f.fora, 12 + i)) << "away " << i;
    EXPECT_EQ(de(pt.lados[1].alvo[8]), (spot{da_tabela(f.fora, 20).x + passo8.x, da_tabela(f.fora, 20).y + passo8.y}));
    EXPECT_EQ(de(pt.lados[1].alvo[9]), (spot{da_tabela(f.fora, 21).x + passo9.x, da_tabela(f.fora, 21).y + passo9.y}));
    EXPECT_EQ((spot{pt.lados[0].alvo_goleiro[0], pt.lados[0].alvo_goleiro[1]}), da_tabela(f.casa, 0));
    EXPECT_EQ((spot{pt.lados[1].alvo_goleiro[0], pt.lados[1].alvo_goleiro[1]}), da_tabela(f.fora, 11));
}

INSTANTIATE_TEST_SUITE_P(Pares, FormacaoDeCadaLado,
                         ::testing::Values(formacoes{3, 5}, formacoes{0, 2}, formacoes{1, 0}, formacoes{5, 5}),
                         [](const ::testing::TestParamInfo<formacoes>& i) {
                             return "Home" + std::to_string(i.param.casa) + "Away" + std::to_string(i.param.fora);
                         });

}  // namespace
}  // namespace jogo
