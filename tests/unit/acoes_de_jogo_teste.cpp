// On-ball actions: dribbling with the ball at the carrier's feet, and the flight of
// passes, crosses and shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/partida.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

class AcoesDeJogo : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        pt.sorteio.semear(11);
        for (int i = 0; i < 10; ++i) {
            pt.lados[0].jogador[i].velocidade = pt.lados[1].jogador[i].velocidade = 50;
            pt.lados[0].jogador[i].x = pt.lados[1].jogador[i].x = 400;
            pt.lados[0].jogador[i].y = pt.lados[1].jogador[i].y = 300;
        }
        pt.lancamento = lance::conducao;
    }
};

struct faixa {
    float min = 1e9f, max = -1e9f;
    void ver(float v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

// The dribble target lies ahead of the carrier; the two ends are not mirror images.
TEST_F(AcoesDeJogo, DribbleTargetsAheadOfTheCarrierWithTheirClamps) {
    struct caso {
        const char* nome;
        bool primeiro;
        int lado;
        float x, y;
        float x_min, x_max, y_min, y_max;
    };
    const caso casos[] = {
        {"home, first half, toward growing x", true, 0, 300, 300, 400, 499, 150, 449},
        {"away, first half, toward falling x", true, 1, 300, 300, 100, 199, 150, 449},
        {"away, second half, toward growing x", false, 1, 300, 300, 400, 499, 150, 449},
        {"home, second half, toward falling x", false, 0, 300, 300, 100, 199, 150, 449},
        {"near the right end: 755 at most", true, 0, 700, 100, 755, 755, 85, 249},
        {"near the left end: 0 at least", true, 1, 50, 500, 0, 0, 350, 550},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (!c.primeiro) pt.periodo = 2;
        pt.time_bola = c.lado;
        pt.jogador_bola = 5;
        jogadores& k = pt.lados[c.lado].jogador[5];
        faixa fx, fy;
        int no_limite = 0;
        for (int n = 0; n < 3000; ++n) {
            k.x = c.x;
            k.y = c.y;
            pt.bola.novo_drible = 1;
            acoes_de_jogo(pt);
            EXPECT_EQ(pt.bola.novo_drible, 0);
            EXPECT_EQ(pt.bola.alvo_x, pt.bola.drible_x);
            EXPECT_EQ(pt.bola.alvo_y, pt.bola.drible_y);
            fx.ver(pt.bola.drible_x);
            fy.ver(pt.bola.drible_y);
            no_limite += pt.bola.drible_y == 85 || pt.bola.drible_y == 550;
        }
        EXPECT_EQ(fx.min, c.x_min);
        EXPECT_EQ(fx.max, c.x_max);
        EXPECT_EQ(fy.min, c.y_min);
        EXPECT_EQ(fy.max, c.y_max);
        if (c.y_min == 85 || c.y_max == 550) {
            EXPECT_GT(no_limite, 100);
        }
    }
}

// The ball is put at the carrier's feet before he steps, so it trails him by a step.
TEST_F(AcoesDeJogo, TheBallTrailsTheCarrierFifteenPxAheadOfHisLastPosition) {
    for (lance estado : {lance::conducao, lance::disputa}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        SetUp();
        pt.lancamento = estado;
        pt.time_bola = 0;
        pt.jogador_bola = 2;
        pt.bola.novo_drible = 0;
        pt.bola.drible_x = 700;
        pt.bola.drible_y = 300;
        pt.bola.altura = pt.bola.largura = 53;
        for (int n = 0; n < 3; ++n) {
            const float antes_x = pt.lados[0].jogador[2].x, antes_y = pt.lados[0].jogador[2].y;
            acoes_de_jogo(pt);
            EXPECT_FLOAT_EQ(pt.bola.x, antes_x + 15);
            EXPECT_FLOAT_EQ(pt.bola.y, antes_y);
            EXPECT_EQ(pt.bola.altura, 50);
            EXPECT_EQ(pt.bola.largura, 50);
        }
        // Speed 50 gives 10/3 / 3.5 px a frame, on the same dribble target.
        EXPECT_NEAR(pt.lados[0].jogador[2].x, 400 + 3 * (10.0f / 3) / 3.5f, 1e-3);
        EXPECT_EQ(pt.bola.drible_x, 700);
        // The away carrier in the first half has the ball on his left.
        pt.time_bola = 1;
        const float away_x = pt.lados[1].jogador[2].x;
        acoes_de_jogo(pt);
        EXPECT_FLOAT_EQ(pt.bola.x, away_x - 15);
    }
}

// A cross from (100, 300) to (400, 300) climbs over the first half of its way and
// drops over the second; a ground pass along the same line stays on the ground.
TEST_F(AcoesDeJogo, ACrossRisesOverItsFirst82FramesThenFalls) {
    for (lance estado : {lance::cruzamento, lance::passe_rasteiro}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        SetUp();
        pt.lancamento = estado;
        pt.bola.x = pt.bola.origem_x = 100;
        pt.bola.y = pt.bola.origem_y = 300;
        pt.bola.alvo_x = 400;
        pt.bola.alvo_y = 300;
        pt.bola.altura = pt.bola.largura = 50;
        int subidas = 0, quadros = 0;
        float pico = 50;
        while (pt.bola.alvo_x - pt.bola.x > 5 && quadros < 1000) {
            const float antes = pt.bola.largura;
            acoes_de_jogo(pt);
            ++quadros;
            if (pt.bola.largura > antes) {
                EXPECT_EQ(subidas, quadros - 1) << "rose again after falling";
                ++subidas;
            }
            pico = std::max(pico, pt.bola.largura);
            EXPECT_EQ(pt.bola.altura, pt.bola.largura);
            EXPECT_FLOAT_EQ(pt.bola.y, 300);
        }
        // 10/3 / 1.82 px a frame: about 162 frames for 295 px.
        EXPECT_NEAR(quadros, 295 / ((10.0f / 3) / 1.82f), 1.5);
        if (estado == lance::cruzamento) {
            EXPECT_EQ(subidas, 82);
            EXPECT_NEAR(pico, 58.2f, 0.05f);
            EXPECT_EQ(static_cast<int>(pico + 3 - 50), 11);  // the drawn radius at the top
            EXPECT_LT(pt.bola.largura, 51);                  // back down by the end
        } else {
            EXPECT_EQ(subidas, 0);
            EXPECT_EQ(pt.bola.largura, 50);
        }
    }
}

TEST_F(AcoesDeJogo, APassOnItsOwnTargetDoesNotMoveNorChangeHeight) {
    pt.lancamento = lance::cruzamento;
    pt.bola.x = pt.bola.alvo_x = pt.bola.origem_x = 250;
    pt.bola.y = pt.bola.alvo_y = pt.bola.origem_y = 260;
    pt.bola.altura = pt.bola.largura = 52;
    acoes_de_jogo(pt);
    EXPECT_EQ(pt.bola.x, 250);
    EXPECT_EQ(pt.bola.y, 260);
    EXPECT_EQ(pt.bola.largura, 52);
}

TEST_F(AcoesDeJogo, ShotsFlyLowAtTenThirdsOfAPixelAFrame) {
    pt.lancamento = lance::chute;
    pt.bola.x = 600;
    pt.bola.y = 300;
    pt.bola.alvo_x = 785;
    pt.bola.alvo_y = 340;
    pt.bola.altura = pt.bola.largura = 54;
    acoes_de_jogo(pt);
    EXPECT_NEAR(pt.bola.x, 600 + 10.0f / 3, 1e-4);
    EXPECT_NEAR(pt.bola.y, 300 + (10.0f / 3) * 40 / 185, 1e-4);
    EXPECT_EQ(pt.bola.altura, 50);
    EXPECT_EQ(pt.bola.largura, 50);
}

// Goal, keeper's ball, free kick and kick-off: the ball rests and nobody is moved here.
TEST_F(AcoesDeJogo, RestingStatesMoveNothing) {
    for (lance estado : {lance::gol, lance::bola_do_goleiro, lance::falta, lance::saida}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        SetUp();
        pt.lancamento = estado;
        pt.time_bola = 0;
        pt.jogador_bola = 1;
        pt.bola.novo_drible = 1;
        pt.bola.x = 100;
        pt.bola.y = 200;
        pt.bola.alvo_x = 300;
        pt.bola.alvo_y = 400;
        acoes_de_jogo(pt);
        EXPECT_EQ(pt.bola.x, 100);
        EXPECT_EQ(pt.bola.y, 200);
        EXPECT_EQ(pt.lados[0].jogador[1].x, 400);
        EXPECT_EQ(pt.bola.novo_drible, 1);
    }
}

}  // namespace
}  // namespace jogo
