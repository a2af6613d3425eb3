// Chances, not range: the chance a place gives, the men in the way, the carrier's choice
// to shoot or to find a team-mate in a better place, the aim's spread and the keeper's
// reach, each by the rules profile's `ocasiao` and nothing without it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/metros.h"
#include "core/partida.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/ocasiao.h"
#include "sim/perfil.h"

namespace jogo {
namespace {

// The corner of a cell whose middle stands at (x, y) metres as the home side attacks in
// the first half (toward growing x, its left the top touch line).
float px_x(double x) { return static_cast<float>(LINHA_DE_FUNDO_ESQUERDA + x * PX_POR_M_X - 25); }
float px_y(double y) { return static_cast<float>(LINHA_LATERAL_ALTA + y * PX_POR_M_Y - 25); }

class Ocasiao : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        lg.regras = perfil_regras{};
        lg.regras.lido = true;
        lg.regras.valor[static_cast<int>(peso::ocasiao)] = 1;
        pt.periodo = 1;
        pt.time_bola = 0;
        pt.jogador_bola = 9;
        pt.lancamento = lance::conducao;
        // Everybody far from the goal the home side attacks, out of every way.
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < 10; ++i) {
                pt.lados[lado].jogador[i].x = px_x(20 + i);
                pt.lados[lado].jogador[i].y = px_y(5);
                pt.lados[lado].jogador[i].chute = pt.lados[lado].jogador[i].cabeceio = 50;
            }
        pt.lados[1].goleiro[0].defesa = pt.lados[1].goleiro[0].reflexo = 50;
    }
    void TearDown() override { lg.regras = perfil_regras{}; }
    static void bola_em(double x, double y) {
        pt.bola.x = pt.bola.alvo_x = px_x(x);
        pt.bola.y = pt.bola.alvo_y = px_y(y);
        pt.lados[0].jogador[9].x = pt.bola.x - 15;
        pt.lados[0].jogador[9].y = pt.bola.y;
    }
};

// The chance falls with the distance and the angle: about a quarter from the penalty spot,
// a tenth from the edge of the area, a few in a hundred from 25 m, less from a tight angle.
TEST_F(Ocasiao, TheChanceFallsWithDistanceAndAngle) {
    EXPECT_NEAR(chance_do_lugar({94, 34}), 0.25, 0.05);
    EXPECT_NEAR(chance_do_lugar({88.5, 34}), 0.10, 0.03);
    EXPECT_NEAR(chance_do_lugar({80, 34}), 0.03, 0.015);
    double antes = 1;
    for (double x = 104; x >= 65; x -= 1) {
        const double q = chance_do_lugar({x, 34});
        EXPECT_LT(q, antes) << x;
        antes = q;
    }
    EXPECT_LT(chance_do_lugar({100, 10}), chance_do_lugar({100, 34}) / 3) << "from beside the goal";
    EXPECT_LT(chance_do_lugar({105, 20}), 0.05) << "on the goal line";
}

// The men in the way: those between the ball and the posts, a body's width either side;
// not those behind the ball, nor those wide of the triangle.
TEST_F(Ocasiao, TheMenInTheWayAreThoseBetweenTheBallAndThePosts) {
    struct caso {
        const char* o_que;
        double x, y;
        int no_caminho;
    };
    const caso casos[] = {
        {"in the middle of the way", 95, 34, 1},
        {"beside the far post, a body's width out", 104, 30.3 - 2.0, 1},
        {"wide of the way", 95, 45, 0},
        {"behind the ball", 80, 34, 0},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        SetUp();
        bola_em(85, 34);
        pt.lados[1].jogador[3].x = px_x(c.x);
        pt.lados[1].jogador[3].y = px_y(c.y);
        EXPECT_EQ(homens_no_caminho(pt, 0, {85, 34}), c.no_caminho);
    }
}

// Without the weight nothing of it plays: no draw, no shot, no team-mate sought, no reach.
TEST_F(Ocasiao, WithoutTheWeightNothingPlays) {
    lg.regras.valor[static_cast<int>(peso::ocasiao)] = 0;
    bola_em(100, 34);
    pt.sorteio.semear(4);
    const gerador_pcg32 antes = pt.sorteio;
    EXPECT_FALSE(quer_chutar(pt, 0, 9, false));
    EXPECT_EQ(pt.sorteio.abaixo(1000000), gerador_pcg32(antes).abaixo(1000000)) << "a draw was made";
    pt.lados[0].jogador[4].x = px_x(99);
    pt.lados[0].jogador[4].y = px_y(34);
    bola_em(80, 34);
    EXPECT_EQ(colega_em_melhor_lugar(pt, 0, 9), -1);
    pt.lancamento = lance::chute;
    EXPECT_EQ(alcance_do_goleiro(pt, 1), 0);
    EXPECT_FALSE(fica_com_a_bola(pt, 0, 9));
    EXPECT_EQ(chance_de_vencer_o_goleiro(pt, 1, 50), 0);
}

// A carrier shoots soon where the chance is good and hardly ever from range; a ball along
// the ground reaching him in a good place is hit first time; a header only where it can
// score; nobody shoots from beyond 40 m.
TEST_F(Ocasiao, HeShootsWhereTheChanceIsGood) {
    const auto vezes = [](double x, double y, lance l, bool de_cabeca) {
        int n = 0;
        for (unsigned s = 1; s <= 400; ++s) {
            bola_em(x, y);
            pt.lancamento = l;
            pt.sorteio.semear(s);
            n += quer_chutar(pt, 0, 9, de_cabeca);
        }
        return n;
    };
    const int perto = vezes(95, 34, lance::conducao, false), longe = vezes(78, 34, lance::conducao, false);
    EXPECT_GT(perto, 20 * std::max(longe, 1)) << "a frame's shots from 10 m: " << perto << ", from 27 m: " << longe;
    EXPECT_EQ(vezes(60, 34, lance::conducao, false), 0);
    EXPECT_EQ(vezes(95, 34, lance::passe_rasteiro, false), 400) << "first time from 10 m";
    EXPECT_EQ(vezes(82, 34, lance::passe_rasteiro, false), vezes(82, 34, lance::conducao, false))
        << "from 23 m a ball reaching him is no better than one he carries";
    EXPECT_EQ(vezes(99, 34, lance::cruzamento, true), 400) << "a header from 6 m";
    EXPECT_EQ(vezes(80, 34, lance::cruzamento, true), 0) << "a header from 25 m";
}

// The team-mate in the best place to score is found when he is free and clearly better
// placed than the ball; a marked one, or one no better placed, is not.
TEST_F(Ocasiao, ATeamMateInABetterPlaceIsFoundWhenFree) {
    // Two forwards near goal either side of the middle, the first nearer it: him.
    bola_em(78, 34);
    pt.lados[0].jogador[7].x = px_x(97);
    pt.lados[0].jogador[7].y = px_y(28);
    pt.lados[0].jogador[8].x = px_x(95);
    pt.lados[0].jogador[8].y = px_y(42);
    EXPECT_EQ(colega_em_melhor_lugar(pt, 0, 9), 7);
    // A defender on the line of the pass to him: the other one.
    pt.lados[1].jogador[2].x = (pt.bola.x + pt.lados[0].jogador[7].x) / 2;
    pt.lados[1].jogador[2].y = (pt.bola.y + pt.lados[0].jogador[7].y) / 2;
    EXPECT_EQ(colega_em_melhor_lugar(pt, 0, 9), 8);
    // The ball itself in as good a place: he keeps it.
    bola_em(97, 34);
    EXPECT_EQ(colega_em_melhor_lugar(pt, 0, 9), -1);
}

// A shot from further out flies wider of the middle, a better shooter's less wide; the
// keeper reaches further for it, and a shot from near beats his hands more often.
TEST_F(Ocasiao, FurtherOutTheShotFliesWiderAndTheKeeperHasTime) {
    const auto largura = [](double x, int nota) {
        double soma = 0;
        pt.lados[0].jogador[9].chute = nota;
        for (unsigned s = 1; s <= 300; ++s) {
            bola_em(x, 34);
            pt.sorteio.semear(s);
            soma += std::fabs(mira_da_ocasiao(pt, 0, 9, false) - (280.0f + 345.0f) / 2);
        }
        return soma / 300;
    };
    EXPECT_GT(largura(75, 50), 1.5 * largura(95, 50));
    EXPECT_LT(largura(85, 90), largura(85, 30));

    pt.lancamento = lance::chute;
    pt.time_bola = 0;
    const auto alcance = [](double x) {
        pt.chute_x = px_x(x);
        pt.chute_y = px_y(34);
        return alcance_do_goleiro(pt, 1);
    };
    EXPECT_GT(alcance(75), alcance(95));
    EXPECT_GT(alcance(95), 0);
    const auto vence = [](double x) {
        pt.chute_x = px_x(x);
        pt.chute_y = px_y(34);
        return chance_de_vencer_o_goleiro(pt, 1, 50);
    };
    EXPECT_GT(vence(97), 2 * vence(85));
    EXPECT_GT(chance_de_vencer_o_goleiro(pt, 1, 90), vence(85));
}

}  // namespace
}  // namespace jogo
