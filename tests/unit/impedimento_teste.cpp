// Offside: the line, the pass, the arrival window and the free kick, for both ends.
#include <gtest/gtest.h>

#include <cstring>

#include "ataque_teste.h"
#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {


// Coordinates are written for an attack to the right and mirrored (x -> 780 - x) for
// an attack to the left, so every case runs at both ends.
class Impedimento : public ::testing::TestWithParam<Ataque> {
protected:
    void SetUp() override {
        partida_de_teste();
        const Ataque& a = GetParam();
        if (!a.primeiro) pt.periodo = 2;
        defesa = 1 - a.lado;
        for (int i = 0; i < 10; ++i) {
            // The attackers well behind play; the defenders level on one line, y by slot.
            pt.lados[a.lado].jogador[i].x = px(100);
            pt.lados[a.lado].jogador[i].y = 300;
            pt.lados[defesa].jogador[i].x = px(600);
            pt.lados[defesa].jogador[i].y = 100 + 30 * i;
        }
        // The keeper stands deepest of all, yet never sets the line.
        pt.lados[defesa].goleiro[0].x = px(740);
        pt.time_bola = a.lado;
        pt.jogador_bola = 7;
        pt.lancamento = lance::cruzamento;
        pt.bola.origem_x = px(550);
        receptor().x = px(601);
        receptor().y = 250;
        // The ball right at its target in front of the receiver.
        pt.bola.x = pt.bola.alvo_x = px(590);
        pt.bola.y = pt.bola.alvo_y = 250;
        for (int i = 0; i < 10; ++i) pt.lados[0].novo_alvo[i] = pt.lados[1].novo_alvo[i] = 0;
    }

    float px(float x) const { return GetParam().direita ? x : 780 - x; }
    jogadores& receptor() { return pt.lados[GetParam().lado].jogador[pt.jogador_bola]; }

    void espera_jogo_segue() {
        impedimento_existe(pt);
        EXPECT_NE(pt.lancamento, lance::falta);
        EXPECT_FALSE(pt.impedimento);
        EXPECT_EQ(contar(ocorrido::tipo::impedimento), 0);
        EXPECT_EQ(pt.time_bola, GetParam().lado);
        EXPECT_EQ(pt.lados[0].figuras.impedimentos + pt.lados[1].figuras.impedimentos, 0);
    }

    int defesa = 1;
};

// Ten defenders level at 600, keeper at 740, receiver at 601, ball played from
// 550 and arriving: offside; the first slot takes the free kick 15 px in front.
TEST_P(Impedimento, ReceiverBeyondTheLastOutfieldDefenderIsOffside) {
    const int ataque = GetParam().lado;
    impedimento_existe(pt);
    EXPECT_EQ(pt.lancamento, lance::falta);
    EXPECT_TRUE(pt.impedimento);
    EXPECT_EQ(contar(ocorrido::tipo::impedimento), 1);
    EXPECT_EQ(pt.lados[ataque].figuras.impedimentos, 1);
    EXPECT_EQ(pt.lados[defesa].figuras.impedimentos, 0);
    EXPECT_STREQ(pt.jogadoranterior, ataque == 0 ? "Casa 7" : "Fora 7");
    EXPECT_EQ(pt.time_bola, defesa);
    EXPECT_EQ(pt.jogador_bola, 0);
    EXPECT_FLOAT_EQ(pt.bola.x, px(585));
    EXPECT_FLOAT_EQ(pt.bola.y, 100);
    EXPECT_FLOAT_EQ(pt.bola.alvo_x, pt.bola.x);
    EXPECT_FLOAT_EQ(pt.bola.alvo_y, pt.bola.y);
    EXPECT_FLOAT_EQ(pt.bola.largura, 50);
    EXPECT_FLOAT_EQ(pt.bola.altura, 50);
    EXPECT_EQ(ms_desde(pt, pt.falta), 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(pt.lados[0].novo_alvo[i], 1) << i;
        EXPECT_EQ(pt.lados[1].novo_alvo[i], 1) << i;
    }
}

TEST_P(Impedimento, TheDeepestDefenderSetsTheLineAndTakesTheKick) {
    pt.lados[defesa].jogador[4].x = px(650);
    pt.lados[defesa].jogador[6].x = px(650);  // level with slot 4: the first slot keeps it
    receptor().x = px(651);
    impedimento_existe(pt);
    EXPECT_EQ(pt.lancamento, lance::falta);
    EXPECT_EQ(pt.jogador_bola, 4);
    EXPECT_FLOAT_EQ(pt.bola.x, px(635));
    EXPECT_FLOAT_EQ(pt.bola.y, 220);
}

TEST_P(Impedimento, ReceiverBehindTheDeepestDefenderIsOnside) {
    pt.lados[defesa].jogador[5].x = px(620);
    receptor().x = px(610);
    espera_jogo_segue();
}

TEST_P(Impedimento, LevelWithTheLineIsOnside) {
    receptor().x = px(600);
    espera_jogo_segue();
}

TEST_P(Impedimento, AheadOfTheLineButNotOfThePassIsOnside) {
    pt.bola.origem_x = px(601);  // played from where the receiver stands
    espera_jogo_segue();
}

TEST_P(Impedimento, AheadOfTheLineAndBarelyAheadOfThePassIsOffside) {
    pt.bola.origem_x = px(600.5f);
    impedimento_existe(pt);
    EXPECT_EQ(pt.lancamento, lance::falta);
}

// The ball must be within 15 px of its target on both axes, 15 itself included.
TEST_P(Impedimento, JudgedOnlyAsTheBallArrives) {
    struct Caso {
        float dx, dy;
        bool impedido;
    } casos[] = {
        {15, 0, true}, {0, 15, true}, {-15, -15, true}, {15.5f, 0, false}, {0, 15.5f, false}, {0, -15.5f, false},
        {-15.5f, 0, false}, {200, 0, false},
    };
    for (const Caso& c : casos) {
        SetUp();
        pt.bola.x = pt.bola.alvo_x + c.dx;
        pt.bola.y = pt.bola.alvo_y + c.dy;
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        impedimento_existe(pt);
        EXPECT_EQ(pt.lancamento == lance::falta, c.impedido);
    }
}

// A receiver beyond the line as the ball was played, but level by the time it
// arrives, is onside: only the arrival counts.
TEST_P(Impedimento, OnlyThePositionAtArrivalCounts) {
    pt.bola.x = px(400);  // the ball still on its way
    impedimento_existe(pt);
    EXPECT_NE(pt.lancamento, lance::falta);
    receptor().x = px(600);
    pt.bola.x = pt.bola.alvo_x;
    espera_jogo_segue();
}

// Which states count as a pass under way.
TEST_P(Impedimento, OnlyAPassUnderWayIsJudged) {
    struct Caso {
        lance lancamento;
        bool lanca;
        bool impedido;
    } casos[] = {
        {lance::cruzamento, false, true}, {lance::passe_rasteiro, false, true}, {lance::conducao, true, true},
        {lance::conducao, false, false},  {lance::disputa, false, false},       {lance::gol, false, false},
        {lance::chute, false, false},     {lance::chute, true, false},          {lance::bola_do_goleiro, false, false},
        {lance::falta, false, false},     {lance::saida, false, false},         {lance::saida, true, false},
    };
    for (const Caso& c : casos) {
        SetUp();
        pt.lancamento = c.lancamento;
        pt.lanca = c.lanca;
        SCOPED_TRACE(testing::Message() << "lancamento " << c.lancamento << " lanca " << c.lanca);
        impedimento_existe(pt);
        EXPECT_EQ(pt.impedimento, c.impedido);
        EXPECT_EQ(pt.lancamento, c.impedido ? lance::falta : c.lancamento);
        EXPECT_EQ(pt.lados[0].figuras.impedimentos + pt.lados[1].figuras.impedimentos, c.impedido ? 1 : 0);
    }
}

// Only the side in possession is judged: the same squads with the ball at the
// other side give nothing, whatever stands where.
TEST_P(Impedimento, OnlyTheSideOnTheBallIsJudged) {
    pt.time_bola = defesa;
    impedimento_existe(pt);
    EXPECT_NE(pt.lancamento, lance::falta);
    EXPECT_EQ(pt.lados[0].figuras.impedimentos + pt.lados[1].figuras.impedimentos, 0);
}

// Each call gives at most one free kick, and a second call during it nothing more.
TEST_P(Impedimento, OneFreeKickPerOffside) {
    impedimento_existe(pt);
    impedimento_existe(pt);
    EXPECT_EQ(pt.lados[0].figuras.impedimentos + pt.lados[1].figuras.impedimentos, 1);
    EXPECT_EQ(pt.time_bola, defesa);
}

INSTANTIATE_TEST_SUITE_P(BothEndsBothHalves, Impedimento, ::testing::ValuesIn(ATAQUES), nome_do_ataque);

}  // namespace
}  // namespace jogo
