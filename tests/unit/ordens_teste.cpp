// A manager's change of shape during a match: who takes which slot, what goes with him,
// and the orders refused.
#include <gtest/gtest.h>

#include <cstring>

#include "core/partida.h"
#include "estado_teste.h"
#include "sim/ordens.h"
#include "sim/tique.h"

namespace jogo {
namespace {

class Ordens : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        // Formation 0 (3-4-3): three defenders, four midfielders, three forwards in slots
        // 0..9; the midfielder in slot 4 is a defender by trade.
        for (int i = 0; i < 10; ++i) {
            jogadores& j = pt.lados[0].jogador[i];
            j.posicao = i < 3 ? 0 : i < 7 ? 1 : 2;
            j.cod = 100 + i;
            pt.lados[0].folego[i] = 0.5f + i / 100.0f;
            pt.lados[0].numeros[i].passes = i;
            pt.lados[0].novo_alvo[i] = 0;
        }
        pt.lados[0].jogador[4].posicao = 0;
        pt.lados[0].formacao = 0;
    }
    static ordem formacao(int lado, int f) {
        ordem o;
        o.o_que = ordem::tipo::formacao;
        o.lado = lado;
        o.formacao = f;
        return o;
    }
};

// To 4-4-2: a fourth defender's slot opens, and the defender playing in midfield takes
// it; everyone else keeps his line and his order in it. Each man takes his legs, his
// figures and the ball with him, and the side re-plans.
TEST_F(Ordens, ANewShapeTakesItsMenByTheirLines) {
    pt.time_bola = 0;
    pt.jogador_bola = 4;
    pt.ultimo_passador = 3;
    cumprir_ordem(pt, formacao(0, 1));
    const int esperados[10] = {100, 101, 102, 104, 103, 105, 106, 107, 108, 109};
    for (int i = 0; i < 10; ++i) {
        const int antes = esperados[i] - 100;
        EXPECT_EQ(pt.lados[0].jogador[i].cod, esperados[i]) << i;
        EXPECT_FLOAT_EQ(pt.lados[0].folego[i], 0.5f + antes / 100.0f) << i;
        EXPECT_EQ(pt.lados[0].numeros[i].passes, antes) << i;
        EXPECT_EQ(pt.lados[0].novo_alvo[i], 1) << i;
    }
    EXPECT_EQ(pt.lados[0].formacao, 1);
    EXPECT_EQ(pt.jogador_bola, 3);
    EXPECT_EQ(pt.ultimo_passador, 4);
    ASSERT_EQ(contar(ocorrido::tipo::formacao), 1);
    EXPECT_EQ(achar(ocorrido::tipo::formacao)->lado, 0);
    EXPECT_EQ(achar(ocorrido::tipo::formacao)->outro, 1);
}

// The tick plays the order before its play, and tells it among the tick's events; the
// other side's ball stays with its man.
TEST_F(Ordens, ATickPlaysItsOrderFirst) {
    pt.time_bola = 1;
    pt.jogador_bola = 4;
    comando c;
    c.do_tecnico = formacao(0, 4);
    jogar_tique(pt, c);
    EXPECT_EQ(pt.lados[0].formacao, 4);
    EXPECT_EQ(pt.lados[0].jogador[3].cod, 104);
    ASSERT_FALSE(pt.ocorridos.empty());
    EXPECT_EQ(pt.ocorridos.front().o_que, ocorrido::tipo::formacao);
}

TEST_F(Ordens, OrdersThatCannotBePlayedAreSaidWhy) {
    const struct {
        ordem o;
        const char* motivo;
    } casos[] = {
        {formacao(0, 5), ""},
        {ordem{}, ""},
        {formacao(2, 1), "side 2 is none: 0 home, 1 away"},
        {formacao(1, 6), "formation 6 is none: 0..5"},
        {formacao(0, -1), "formation -1 is none: 0..5"},
    };
    for (const auto& c : casos) EXPECT_EQ(ordem_invalida(pt, c.o), c.motivo);
}

}  // namespace
}  // namespace jogo
