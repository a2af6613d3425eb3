// Cross trigger: the wide areas by the goal line, both ends, and when a carrier may cross.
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

// Positions are written for the right goal and mirrored with x -> 815 - x for the
// left one, which maps the bound 645 onto 170.
class Cruzamento : public ::testing::TestWithParam<Ataque> {
protected:
    void SetUp() override {
        partida_de_teste();
        if (!GetParam().primeiro) pt.periodo = 2;
        // Everybody in midfield, out of every wide area.
        for (int i = 0; i < 10; ++i) {
            pt.lados[0].jogador[i].x = pt.lados[1].jogador[i].x = 400;
            pt.lados[0].jogador[i].y = pt.lados[1].jogador[i].y = 320;
        }
        pt.time_bola = GetParam().lado;
        pt.jogador_bola = 6;
        // The pass has just reached him.
        pt.lancamento = lance::passe_rasteiro;
        pt.bola.x = pt.bola.alvo_x = 600;
        pt.bola.y = pt.bola.alvo_y = 180;
    }

    float px(float x) const { return GetParam().direita ? x : 815 - x; }
    jogadores& portador() { return pt.lados[GetParam().lado].jogador[pt.jogador_bola]; }
    void no_lugar(float x, float y) {
        portador().x = px(x);
        portador().y = y;
    }

    // Either the cross is prepared from where the ball lies, or nothing changed.
    void espera(bool dispara) {
        const lance antes = pt.lancamento;
        const float ax2 = pt.bola.alvo_x, ay2 = pt.bola.alvo_y;
        pt.bola.x += 0.25f;  // the ball a touch off its target, so a fired trigger shows
        necessidade_lancamento(pt);
        if (dispara) {
            EXPECT_EQ(pt.lancamento, lance::conducao);
            EXPECT_TRUE(pt.lanca);
            EXPECT_FLOAT_EQ(pt.bola.alvo_x, pt.bola.x);
            EXPECT_FLOAT_EQ(pt.bola.alvo_y, pt.bola.y);
        } else {
            EXPECT_EQ(pt.lancamento, antes);
            EXPECT_FLOAT_EQ(pt.bola.alvo_x, ax2);
            EXPECT_FLOAT_EQ(pt.bola.alvo_y, ay2);
        }
    }
};

// Bounds included: 645 (170 at the left end), 200 and 440.
TEST_P(Cruzamento, TheWideAreasByTheGoalLine) {
    struct Caso {
        float x, y;
        bool dentro;
    } casos[] = {
        {645, 200, true},  {644, 200, false}, {645, 201, false}, {645, 440, true}, {645, 439, false},
        {644, 440, false}, {760, 0, true},    {760, 600, true},  {760, 320, false}, {400, 100, false},
    };
    for (const Caso& c : casos) {
        SetUp();
        no_lugar(c.x, c.y);
        SCOPED_TRACE(testing::Message() << "carrier at (" << portador().x << ", " << c.y << ")");
        espera(c.dentro);
    }
}

// The carrier's position counts, not the ball's.
TEST_P(Cruzamento, TheCarrierNotTheBallMustBeThere) {
    no_lugar(400, 320);
    pt.bola.x = pt.bola.alvo_x = px(700);
    pt.bola.y = pt.bola.alvo_y = 100;
    espera(false);
}

// The wide areas of the end the side defends never trigger.
TEST_P(Cruzamento, NeverAtTheEndItDefends) {
    for (float y : {100.0f, 500.0f}) {
        SetUp();
        portador().x = 815 - px(700);
        portador().y = y;
        SCOPED_TRACE(y);
        espera(false);
    }
}

// Whether he may stop to cross depends on what the ball is doing.
TEST_P(Cruzamento, WhenTheCarrierMayCross) {
    struct Caso {
        lance lancamento;
        float distancia;  // of the ball from its target, on both axes
        bool golaco, lanca, dispara;
        const char* o_que;
    } casos[] = {
        {lance::passe_rasteiro, 0, false, false, true, "ground pass arrived"},
        {lance::cruzamento, 5, false, false, true, "cross 5 px from its target"},
        {lance::cruzamento, 5.5f, false, false, false, "cross still travelling"},
        {lance::passe_rasteiro, 40, false, false, false, "ground pass still travelling"},
        {lance::conducao, 40, false, false, true, "dribbling"},
        {lance::disputa, 40, false, false, true, "out of a tackle duel"},
        {lance::chute, 0, false, false, false, "shot"},
        {lance::conducao, 0, true, false, false, "goal celebrated"},
        {lance::passe_rasteiro, 0, false, true, false, "cross already prepared"},
    };
    for (const Caso& c : casos) {
        SetUp();
        no_lugar(700, 100);
        pt.lancamento = c.lancamento;
        pt.bola.x = pt.bola.alvo_x + c.distancia;
        pt.bola.y = pt.bola.alvo_y - c.distancia;
        pt.golaco = c.golaco;
        pt.lanca = c.lanca;
        SCOPED_TRACE(c.o_que);
        necessidade_lancamento(pt);
        if (c.dispara) {
            EXPECT_EQ(pt.lancamento, lance::conducao);
            EXPECT_TRUE(pt.lanca);
            EXPECT_FLOAT_EQ(pt.bola.alvo_x, pt.bola.x);
            EXPECT_FLOAT_EQ(pt.bola.alvo_y, pt.bola.y);
        } else {
            EXPECT_EQ(pt.lancamento, c.lancamento);
            EXPECT_EQ(pt.lanca, c.lanca);
            EXPECT_FLOAT_EQ(pt.bola.alvo_x, pt.bola.x - c.distancia);
        }
    }
}

// A restart waiting to be taken (the keeper's ball, a free kick) is crossed from the wide
// area by the man the side's ball was last with only without the rules profile's keeper
// weight, as it always was: that left the keeper marked as holding the ball, and no
// keeper caught anything until the next goal kick. With it the restart is taken as it is.
TEST_P(Cruzamento, WithTheKeeperWeightNoRestartIsCrossed) {
    for (const lance reinicio : {lance::bola_do_goleiro, lance::falta}) {
        for (const bool perfil : {false, true}) {
            SCOPED_TRACE(::testing::Message() << reinicio << (perfil ? ", keeper weight" : ", no weight"));
            SetUp();
            lg.regras.valor[static_cast<int>(peso::goleiro)] = perfil ? 0.15 : 0;
            no_lugar(700, 100);
            pt.lancamento = reinicio;
            espera(!perfil);
        }
    }
    lg.regras = perfil_regras{};
}

// Only the side on the ball is looked at: the other side's slot stands in the area.
TEST_P(Cruzamento, OnlyTheSideOnTheBall) {
    no_lugar(700, 100);
    pt.time_bola = 1 - GetParam().lado;
    espera(false);
}

INSTANTIATE_TEST_SUITE_P(BothSidesBothHalves, Cruzamento, ::testing::ValuesIn(ATAQUES), nome_do_ataque);

// The worked case: an away carrier at (170, 440) crosses in the first half, when
// his side attacks the left goal, and not in the second.
TEST(CruzamentoMeioTempo, AwayCarrierAtTheLeftCornerOnlyInTheFirstHalf) {
    for (bool primeiro : {true, false}) {
        partida_de_teste();
        if (!primeiro) pt.periodo = 2;
        pt.time_bola = 1;
        pt.jogador_bola = 2;
        pt.lados[1].jogador[2].x = 170;
        pt.lados[1].jogador[2].y = 440;
        pt.lancamento = lance::conducao;
        necessidade_lancamento(pt);
        EXPECT_EQ(pt.lanca, primeiro) << (primeiro ? "first half" : "second half");
    }
}

}  // namespace
}  // namespace jogo
