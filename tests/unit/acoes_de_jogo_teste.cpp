// On-ball actions: dribbling with the ball at the carrier's feet, and the flight of
// passes, crosses and shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/estado.h"
#include "data/tabelas.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

class AcoesDeJogo : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        sorteio.semear(11);
        for (int i = 0; i < 10; ++i) {
            lados[0].jogador[i].velocidade = lados[1].jogador[i].velocidade = 50;
            lados[0].jogador[i].x = lados[1].jogador[i].x = 400;
            lados[0].jogador[i].y = lados[1].jogador[i].y = 300;
        }
        lancamento = LANCE_CONDUCAO;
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
        if (!c.primeiro) periodo = 2;
        time_bola = c.lado;
        jogador_bola = 5;
        jogadores& k = lados[c.lado].jogador[5];
        faixa fx, fy;
        int no_limite = 0;
        for (int n = 0; n < 3000; ++n) {
            k.x = c.x;
            k.y = c.y;
            primeiravez = 1;
            acoes_de_jogo();
            EXPECT_EQ(primeiravez, 0);
            EXPECT_EQ(x2, pos1);
            EXPECT_EQ(y2, pos2);
            fx.ver(pos1);
            fy.ver(pos2);
            no_limite += pos2 == 85 || pos2 == 550;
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
    for (int estado : {LANCE_CONDUCAO, LANCE_DISPUTA}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        SetUp();
        lancamento = estado;
        time_bola = 0;
        jogador_bola = 2;
        primeiravez = 0;
        pos1 = 700;
        pos2 = 300;
        altura = largura = 53;
        for (int n = 0; n < 3; ++n) {
            const float antes_x = lados[0].jogador[2].x, antes_y = lados[0].jogador[2].y;
            acoes_de_jogo();
            EXPECT_FLOAT_EQ(x1, antes_x + 15);
            EXPECT_FLOAT_EQ(y1, antes_y);
            EXPECT_EQ(altura, 50);
            EXPECT_EQ(largura, 50);
        }
        // Speed 50 gives 10/3 / 3.5 px a frame, on the same dribble target.
        EXPECT_NEAR(lados[0].jogador[2].x, 400 + 3 * (10.0f / 3) / 3.5f, 1e-3);
        EXPECT_EQ(pos1, 700);
        // The away carrier in the first half has the ball on his left.
        time_bola = 1;
        const float away_x = lados[1].jogador[2].x;
        acoes_de_jogo();
        EXPECT_FLOAT_EQ(x1, away_x - 15);
    }
}

// A cross from (100, 300) to (400, 300) climbs over the first half of its way and
// drops over the second; a ground pass along the same line stays on the ground.
TEST_F(AcoesDeJogo, ACrossRisesOverItsFirst82FramesThenFalls) {
    for (int estado : {LANCE_CRUZAMENTO, LANCE_PASSE_RASTEIRO}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        SetUp();
        lancamento = estado;
        x1 = orix = 100;
        y1 = oriy = 300;
        x2 = 400;
        y2 = 300;
        altura = largura = 50;
        int subidas = 0, quadros = 0;
        float pico = 50;
        while (x2 - x1 > 5 && quadros < 1000) {
            const float antes = largura;
            acoes_de_jogo();
            ++quadros;
            if (largura > antes) {
                EXPECT_EQ(subidas, quadros - 1) << "rose again after falling";
                ++subidas;
            }
            pico = std::max(pico, largura);
            EXPECT_EQ(altura, largura);
            EXPECT_FLOAT_EQ(y1, 300);
        }
        // 10/3 / 1.82 px a frame: about 162 frames for 295 px.
        EXPECT_NEAR(quadros, 295 / ((10.0f / 3) / 1.82f), 1.5);
        if (estado == LANCE_CRUZAMENTO) {
            EXPECT_EQ(subidas, 82);
            EXPECT_NEAR(pico, 58.2f, 0.05f);
            EXPECT_EQ(static_cast<int>(pico + 3 - 50), 11);  // the drawn radius at the top
            EXPECT_LT(largura, 51);  // back down by the end
        } else {
            EXPECT_EQ(subidas, 0);
            EXPECT_EQ(largura, 50);
        }
    }
}

TEST_F(AcoesDeJogo, APassOnItsOwnTargetDoesNotMoveNorChangeHeight) {
    lancamento = LANCE_CRUZAMENTO;
    x1 = x2 = orix = 250;
    y1 = y2 = oriy = 260;
    altura = largura = 52;
    acoes_de_jogo();
    EXPECT_EQ(x1, 250);
    EXPECT_EQ(y1, 260);
    EXPECT_EQ(largura, 52);
}

TEST_F(AcoesDeJogo, ShotsFlyLowAtTenThirdsOfAPixelAFrame) {
    lancamento = LANCE_CHUTE;
    x1 = 600;
    y1 = 300;
    x2 = 785;
    y2 = 340;
    altura = largura = 54;
    acoes_de_jogo();
    EXPECT_NEAR(x1, 600 + 10.0f / 3, 1e-4);
    EXPECT_NEAR(y1, 300 + (10.0f / 3) * 40 / 185, 1e-4);
    EXPECT_EQ(altura, 50);
    EXPECT_EQ(largura, 50);
}

// Goal, keeper's ball, free kick and kick-off: the ball rests and nobody is moved here.
TEST_F(AcoesDeJogo, RestingStatesMoveNothing) {
    for (int estado : {LANCE_GOL, LANCE_BOLA_DO_GOLEIRO, LANCE_FALTA, LANCE_SAIDA}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        SetUp();
        lancamento = estado;
        time_bola = 0;
        jogador_bola = 1;
        primeiravez = 1;
        x1 = 100;
        y1 = 200;
        x2 = 300;
        y2 = 400;
        acoes_de_jogo();
        EXPECT_EQ(x1, 100);
        EXPECT_EQ(y1, 200);
        EXPECT_EQ(lados[0].jogador[1].x, 400);
        EXPECT_EQ(primeiravez, 1);
    }
}

}  // namespace
}  // namespace jogo
