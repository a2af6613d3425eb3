// The side without the ball closes the carrier down, the crowd lifts the home side in all
// it does, and a keeper may parry a shot loose: each by its weight in the rules profile,
// nothing of it without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/campo.h"
#include "core/partida.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/ocasiao.h"
#include "sim/passos.h"
#include "sim/perfil.h"

namespace jogo {
namespace {

void pesar(peso p, double v) { lg.regras.valor[static_cast<int>(p)] = v; }

class Torcida : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        lg.regras = perfil_regras{};
        pt.lados[0].clube = 4;
        lg.equipe[4].home = 17;
        lg.estadio[17].capacidade = 40000;
    }
    void TearDown() override { lg.regras = perfil_regras{}; }
};

// The home side's lift grows with the crowd's share of the ground, 2.5 % a unit of weight
// with it full; the away side has none, nor anyone without the weight or on an empty ground.
TEST_F(Torcida, TheLiftGrowsWithTheCrowdsShareOfTheGround) {
    struct caso {
        const char* o_que;
        double peso;
        int publico, capacidade, lado;
        double animo;
    };
    const caso casos[] = {
        {"full ground, weight 4", 4, 40000, 40000, 0, 1.10},
        {"half full", 4, 20000, 40000, 0, 1.05},
        {"more than full counts as full", 4, 90000, 40000, 0, 1.10},
        {"the away side", 4, 40000, 40000, 1, 1},
        {"an empty ground", 4, 0, 40000, 0, 1},
        {"a ground of no capacity", 4, 100, 0, 0, 1},
        {"no weight", 0, 40000, 40000, 0, 1},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        pesar(peso::mando, c.peso);
        pt.publico = c.publico;
        lg.estadio[17].capacidade = c.capacidade;
        EXPECT_NEAR(animo(pt, c.lado), c.animo, 1e-12);
    }
    // Every rating the home side plays with: a duel's, through his legs and his crowd.
    pesar(peso::mando, 4);
    pt.publico = 40000;
    lg.estadio[17].capacidade = 40000;
    pt.lados[0].folego[3] = 0.5f;
    EXPECT_NEAR(nota_com_folego(pt, 0, 3, 60), 60 * 0.5 * 1.10, 1e-9);
    EXPECT_NEAR(nota_com_folego(pt, 1, 3, 60), 60, 1e-9);
}

class Pressao : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        lg.regras = perfil_regras{};
        lg.regras.lido = true;
        pt.periodo = 1;
        reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 5000);
        // The home side carries the ball; the away side defends the right goal.
        pt.time_bola = 0;
        pt.jogador_bola = 9;
        pt.lancamento = lance::conducao;
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < 10; ++i) {
                pt.lados[lado].jogador[i].x = 100 + 10 * i;
                pt.lados[lado].jogador[i].y = 100;
                pt.lados[lado].jogador[i].velocidade = 70;
                pt.lados[lado].folego[i] = 1;
                pt.lados[lado].novo_alvo[i] = 0;
                pt.lados[lado].alvo[i][0] = static_cast<int>(pt.lados[lado].jogador[i].x);
                pt.lados[lado].alvo[i][1] = 100;
            }
    }
    void TearDown() override { lg.regras = perfil_regras{}; }
    // The ball at (x, y), the away man 4 at 100 px from it along x, the nearest of his side.
    static void bola_e_marcador(float x, float y) {
        pt.bola.x = pt.bola.alvo_x = x;
        pt.bola.y = pt.bola.alvo_y = y;
        pt.lados[0].jogador[9].x = x - 15;
        pt.lados[0].jogador[9].y = y;
        pt.lados[1].jogador[4].x = x + 100;
        pt.lados[1].jogador[4].y = y;
        pt.lados[1].alvo[4][0] = static_cast<int>(x + 100);
        pt.lados[1].alvo[4][1] = static_cast<int>(y);
    }
    // How far the away man 4 came toward the ball in a frame.
    static float passo_do_marcador() {
        const float antes = pt.lados[1].jogador[4].x;
        movimento_sem_bola(pt);
        return antes - pt.lados[1].jogador[4].x;
    }
};

// The nearest man runs at the carrier in his own half, at his own pace as the weight lets
// him; in the other half, without the weight, or once the carrier is beyond his reach, he
// keeps to his own target.
TEST_F(Pressao, TheNearestManClosesTheCarrierDownInHisOwnHalf) {
    pesar(peso::pressao, 1);
    bola_e_marcador(600, 300);
    const float correndo = passo_do_marcador();
    // His own pace, 70: (10/3) / (4 - 0.7) px a frame.
    EXPECT_NEAR(correndo, (10.0f / 3) / (4 - 0.7f), 0.01f);
    EXPECT_EQ(pt.lados[1].novo_alvo[4], 1) << "he draws a target of his own once he stops";

    SetUp();
    pesar(peso::pressao, 0.5);
    bola_e_marcador(600, 300);
    const float meio = passo_do_marcador();
    EXPECT_GT(meio, 0.6f);
    EXPECT_LT(meio, correndo);

    struct caso {
        const char* o_que;
        double peso;
        float bola_x;
        float distancia;
    };
    const caso casos[] = {
        {"no weight", 0, 600, 100},
        {"in the other half", 1, 250, 100},
        {"beyond his reach", 1, 550, 250},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        SetUp();
        pesar(peso::pressao, c.peso);
        bola_e_marcador(c.bola_x, 300);
        pt.lados[1].jogador[4].x = pt.lados[1].alvo[4][0] = static_cast<int>(c.bola_x + c.distancia);
        EXPECT_FLOAT_EQ(passo_do_marcador(), 0) << "he stands on his own target";
    }
}

class Rebote : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        lg.regras = perfil_regras{};
        lg.regras.lido = true;
        pesar(peso::ocasiao, 1);
        pt.periodo = 1;
        // A home shot at the right goal, the away keeper on his line in its way.
        pt.time_bola = 0;
        pt.jogador_bola = 9;
        pt.lancamento = lance::chute;
        pt.chute_x = 650, pt.chute_y = 312;
        pt.bola.x = 725, pt.bola.y = 312;
        pt.bola.alvo_x = 785, pt.bola.alvo_y = 312;
        pt.lados[1].goleiro[0].x = 730, pt.lados[1].goleiro[0].y = 312;
        pt.lados[1].goleiro[0].defesa = pt.lados[1].goleiro[0].reflexo = 60;
        reiniciar(pt, pt.tiro_meta, 10000);
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < 10; ++i) pt.lados[lado].jogador[i].x = 100, pt.lados[lado].jogador[i].y = 100;
    }
    // The one man near the spots before the keeper where a parry drops: a forward of the
    // shooting side, or a defender.
    static void perto(int lado, int slot) {
        pt.lados[lado].jogador[slot].x = 660;
        pt.lados[lado].jogador[slot].y = 312;
    }
    void TearDown() override { lg.regras = perfil_regras{}; }
};

// Of the shots he stops, a keeper parries some loose: told as a save of the shot, the
// ball runs along the ground to the man nearest where it drops (a forward's to hit, a
// defender's as his keeper's ball), and the keeper cannot catch it on its way out; the
// rest he holds.
TEST_F(Rebote, AParriedShotRunsLooseToTheNearestMan) {
    int espalmados = 0, agarrados = 0;
    for (unsigned s = 1; s <= 200; ++s) {
        SetUp();
        const bool atacante = s % 2 == 0;
        perto(atacante ? 0 : 1, atacante ? 8 : 2);
        pt.sorteio.semear(s);
        pt.ocorridos.clear();
        defesas_goleiro(pt);
        const ocorrido* d = achar(ocorrido::tipo::defesa);
        if (!d) continue;  // beaten: the shot goes on
        ASSERT_TRUE(d->de_chute);
        if (!d->rebote) {
            ++agarrados;
            EXPECT_EQ(pt.lancamento, lance::bola_do_goleiro);
            continue;
        }
        ++espalmados;
        EXPECT_EQ(pt.lancamento, lance::passe_rasteiro);
        EXPECT_TRUE(pt.espalmada);
        EXPECT_FALSE(pt.defendido);
        EXPECT_EQ(pt.time_bola, atacante ? 0 : 1);
        EXPECT_EQ(pt.jogador_bola, atacante ? 8 : 2);
        EXPECT_EQ(pt.ultimo_passador, atacante ? 8 : GOLEIRO_NOS_NUMEROS);
        // The next frame the ball is still by the keeper: he does not catch his own parry.
        pt.ocorridos.clear();
        defesas_goleiro(pt);
        EXPECT_EQ(contar(ocorrido::tipo::defesa), 0);
    }
    EXPECT_GT(espalmados, 20);
    EXPECT_GT(agarrados, espalmados);

    // Without the weight he holds every shot he touches.
    for (unsigned s = 1; s <= 50; ++s) {
        SetUp();
        perto(0, 8);
        pesar(peso::ocasiao, 0);
        pt.sorteio.semear(s);
        pt.ocorridos.clear();
        defesas_goleiro(pt);
        ASSERT_EQ(contar(ocorrido::tipo::defesa), 1);
        EXPECT_FALSE(achar(ocorrido::tipo::defesa)->rebote);
    }
}

}  // namespace
}  // namespace jogo
