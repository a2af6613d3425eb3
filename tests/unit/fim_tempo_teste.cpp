// Half time: when the referee ends the first half, and the second half's line-up.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "alinhamento_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "plataforma_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

using ponto = std::array<int, 2>;

class FimTempo : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        vis.plat = &plataforma;
        // Formation 1 for the away side, with spots unlike any of formation 0, so a
        // mix-up of the two sides' formations shows.
        for (int s = 0; s < 22; ++s) {
            lg.posicoes[1][s][0] = 1000 + 10 * s;
            lg.posicoes[1][s][1] = 2000 + 10 * s;
        }
        pt.lados[0].formacao = 0;
        pt.lados[1].formacao = 1;
        pt.min = 46;
        pt.seg = 12;
        reiniciar(pt, pt.comeco, 150000);
        pt.bola.x = 400;
    }
    void TearDown() override { vis.plat = nullptr; }

    bool intervalo() const { return pt.periodo == 2; }

    plataforma_teste plataforma;
};

TEST_F(FimTempo, NothingWhileTheBallIsOutOfTheMiddleThenAtTheFirstFrameItIsIn) {
    pt.bola.x = 250;
    fim_tempo(pt);
    EXPECT_FALSE(intervalo());
    EXPECT_EQ(contar(ocorrido::tipo::intervalo), 0);
    pt.min = 80;  // however late
    pt.bola.x = 301;
    fim_tempo(pt);
    EXPECT_TRUE(intervalo());
    EXPECT_EQ(contar(ocorrido::tipo::intervalo), 1);
}

TEST_F(FimTempo, WhenTheHalfEnds) {
    struct Caso {
        int min;
        float x;
        bool reinicio;  // play restarted after a goal in this tick
        bool termina;
    } casos[] = {
        {46, 300, false, false},  {46, 500, false, false}, {46, 300.5f, false, true}, {46, 499.5f, false, true},
        {46, 250, false, false},  {46, 620, false, false}, {45, 400, false, false},   {46, 400, false, true},
        {46, 400, true, false},   {91, 400, true, false},  {0, 400, false, false},
    };
    for (const Caso& c : casos) {
        SetUp();
        pt.min = c.min;
        pt.bola.x = c.x;
        if (c.reinicio) ocorreu(pt, ocorrido::tipo::reinicio, 0);
        SCOPED_TRACE(testing::Message() << "min " << c.min << " ball x " << c.x << " restart " << c.reinicio);
        fim_tempo(pt);
        EXPECT_EQ(intervalo(), c.termina);
        EXPECT_EQ(contar(ocorrido::tipo::intervalo), c.termina ? 1 : 0);
        EXPECT_EQ(pt.min, c.termina ? 45 : c.min);
    }
}

// The y of the ball plays no part.
TEST_F(FimTempo, AnyHeightOfTheBall) {
    pt.bola.y = 690;
    fim_tempo(pt);
    EXPECT_TRUE(intervalo());
}

// The rules ask for the box once and open no box themselves; the second half never
// ends a half again.
TEST_F(FimTempo, TheBoxIsAskedForOnceAndTheClockStartsAgainAt45) {
    fim_tempo(pt);
    EXPECT_EQ(contar(ocorrido::tipo::intervalo), 1);
    EXPECT_TRUE(plataforma.mensagens.empty());
    EXPECT_EQ(pt.min, 45);
    EXPECT_EQ(pt.seg, 0);
    EXPECT_EQ(ms_desde(pt, pt.comeco), 0);

    pt.ocorridos.clear();
    pt.min = 50;
    pt.bola.x = 400;
    fim_tempo(pt);
    EXPECT_EQ(contar(ocorrido::tipo::intervalo), 0);
    EXPECT_EQ(pt.min, 50);
}

TEST_F(FimTempo, AwayKickOffFromTheCentreSpot) {
    pt.time_bola = 0;
    pt.jogador_bola = 3;
    pt.lancamento = lance::passe_rasteiro;
    reiniciar(pt, pt.falta, 12);
    pt.bola.y = 100;
    pt.bola.alvo_x = pt.bola.alvo_y = 5;
    pt.bola.altura = pt.bola.largura = 70;
    fim_tempo(pt);
    EXPECT_EQ(pt.periodo, 2);
    EXPECT_EQ(pt.time_bola, 1);
    EXPECT_EQ(pt.jogador_bola, 9);
    EXPECT_EQ(pt.lancamento, lance::saida);
    EXPECT_EQ(ms_desde(pt, pt.falta), 3000);
    EXPECT_FLOAT_EQ(pt.bola.x, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(pt.bola.y, BOLA_CENTRO_Y);
    EXPECT_FLOAT_EQ(pt.bola.alvo_x, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(pt.bola.alvo_y, BOLA_CENTRO_Y);
    EXPECT_FLOAT_EQ(pt.bola.altura, 50);
    EXPECT_FLOAT_EQ(pt.bola.largura, 50);
    EXPECT_EQ(contar(ocorrido::tipo::intervalo), 1);
}

TEST_F(FimTempo, EndsChangeAndBothSidesLineUpAgain) {
    desalinhar();
    fim_tempo(pt);

    // Home walks on from the top-right corner, away from the top-left.
    conferir_nos_cantos(750, 0);

    // Home on the right half of formation 0; away on the left half of formation 1.
    const ponto home_direita[10] = {{630, 270}, {630, 320}, {630, 370}, {530, 140}, {530, 260},
                                    {530, 380}, {530, 500}, {420, 180}, {466, 310}, {396, 430}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ((ponto{pt.lados[0].alvo[i][0], pt.lados[0].alvo[i][1]}), home_direita[i]) << "home " << i;
        // Away kicks off: its forwards go to their exact spots.
        EXPECT_EQ((ponto{pt.lados[1].alvo[i][0], pt.lados[1].alvo[i][1]}), (ponto{1010 + 10 * i, 2010 + 10 * i}))
            << "away " << i;
    }
    EXPECT_EQ((ponto{pt.lados[0].alvo_goleiro[0], pt.lados[0].alvo_goleiro[1]}), (ponto{740, 320}));
    EXPECT_EQ((ponto{pt.lados[1].alvo_goleiro[0], pt.lados[1].alvo_goleiro[1]}), (ponto{1000, 2000}));
    conferir_sem_novo_alvo();
}

}  // namespace
}  // namespace jogo
