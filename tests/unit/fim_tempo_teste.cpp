// Half time: when the referee ends the first half, and the second half's line-up.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "alinhamento_teste.h"
#include "core/campo.h"
#include "core/estado.h"
#include "core/plataforma.h"
#include "data/formacao.h"
#include "data/tabelas.h"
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
        plat = &plataforma;
        // Formation 1 for the away side, with spots unlike any of formation 0, so a
        // mix-up of the two sides' formations shows.
        for (int s = 0; s < 22; ++s) {
            posicoes[1][s][0] = 1000 + 10 * s;
            posicoes[1][s][1] = 2000 + 10 * s;
        }
        lados[0].formacao = 0;
        lados[1].formacao = 1;
        min = 46;
        seg = 12;
        comeco = 150000;
        x1 = 400;
    }
    void TearDown() override { plat = nullptr; }

    bool intervalo() const { return periodo == 2; }

    plataforma_teste plataforma;
};

TEST_F(FimTempo, NothingWhileTheBallIsOutOfTheMiddleThenAtTheFirstFrameItIsIn) {
    x1 = 250;
    fim_tempo();
    EXPECT_FALSE(intervalo());
    EXPECT_FALSE(caixa_intervalo);
    min = 80;  // however late
    x1 = 301;
    fim_tempo();
    EXPECT_TRUE(intervalo());
    EXPECT_TRUE(caixa_intervalo);
}

TEST_F(FimTempo, WhenTheHalfEnds) {
    struct Caso {
        int min;
        float x;
        bool fazreplay;
        bool termina;
    } casos[] = {
        {46, 300, false, false},  {46, 500, false, false}, {46, 300.5f, false, true}, {46, 499.5f, false, true},
        {46, 250, false, false},  {46, 620, false, false}, {45, 400, false, false},   {46, 400, false, true},
        {46, 400, true, false},   {91, 400, true, false},  {0, 400, false, false},
    };
    for (const Caso& c : casos) {
        SetUp();
        min = c.min;
        x1 = c.x;
        fazreplay = c.fazreplay;
        SCOPED_TRACE(testing::Message() << "min " << c.min << " ball x " << c.x << " replay " << c.fazreplay);
        fim_tempo();
        EXPECT_EQ(intervalo(), c.termina);
        EXPECT_EQ(caixa_intervalo, c.termina);
        EXPECT_EQ(min, c.termina ? 45 : c.min);
    }
}

// The y of the ball plays no part.
TEST_F(FimTempo, AnyHeightOfTheBall) {
    y1 = 690;
    fim_tempo();
    EXPECT_TRUE(intervalo());
}

// The rules ask for the box once and open no box themselves; the second half never
// ends a half again.
TEST_F(FimTempo, TheBoxIsAskedForOnceAndTheClockStartsAgainAt45) {
    fim_tempo();
    EXPECT_TRUE(caixa_intervalo);
    EXPECT_TRUE(plataforma.mensagens.empty());
    EXPECT_EQ(min, 45);
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(comeco, 0);

    caixa_intervalo = false;
    min = 50;
    x1 = 400;
    fazreplay = false;
    fim_tempo();
    EXPECT_FALSE(caixa_intervalo);
    EXPECT_EQ(min, 50);
}

TEST_F(FimTempo, AwayKickOffFromTheCentreSpot) {
    time_bola = 0;
    jogador_bola = 3;
    lancamento = LANCE_PASSE_RASTEIRO;
    falta = 12;
    y1 = 100;
    x2 = y2 = 5;
    altura = largura = 70;
    fim_tempo();
    EXPECT_EQ(periodo, 2);
    EXPECT_EQ(time_bola, 1);
    EXPECT_EQ(jogador_bola, 9);
    EXPECT_EQ(lancamento, LANCE_SAIDA);
    EXPECT_EQ(falta, 3000);
    EXPECT_FLOAT_EQ(x1, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(y1, BOLA_CENTRO_Y);
    EXPECT_FLOAT_EQ(x2, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(y2, BOLA_CENTRO_Y);
    EXPECT_FLOAT_EQ(altura, 50);
    EXPECT_FLOAT_EQ(largura, 50);
    EXPECT_TRUE(toca_inicio);
}

TEST_F(FimTempo, EndsChangeAndBothSidesLineUpAgain) {
    desalinhar();
    fim_tempo();

    // Home walks on from the top-right corner, away from the top-left.
    conferir_nos_cantos(750, 0);

    // Home on the right half of formation 0; away on the left half of formation 1.
    const ponto home_direita[10] = {{630, 270}, {630, 320}, {630, 370}, {530, 140}, {530, 260},
                                    {530, 380}, {530, 500}, {420, 180}, {466, 310}, {396, 430}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ((ponto{lados[0].alvo[i][0], lados[0].alvo[i][1]}), home_direita[i]) << "home " << i;
        // Away kicks off: its forwards go to their exact spots.
        EXPECT_EQ((ponto{lados[1].alvo[i][0], lados[1].alvo[i][1]}), (ponto{1010 + 10 * i, 2010 + 10 * i}))
            << "away " << i;
    }
    EXPECT_EQ((ponto{lados[0].alvo_goleiro[0], lados[0].alvo_goleiro[1]}), (ponto{740, 320}));
    EXPECT_EQ((ponto{lados[1].alvo_goleiro[0], lados[1].alvo_goleiro[1]}), (ponto{1000, 2000}));
    conferir_sem_novo_alvo();
}

}  // namespace
}  // namespace jogo
