// A manager's orders during a match: a change of shape (who takes which slot, what goes
// with him), a substitution (who comes on where, what the man off keeps), and the orders
// refused.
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
        // The squad: the ten, then six on the bench (110..115); keepers 721 in goal, 722 on
        // the bench. The away side's bench is its own (210..215, 821 and 822).
        for (int lado = 0; lado < 2; ++lado) {
            lado_da_partida& l = pt.lados[lado];
            l.num_jogadores = 16;
            for (int i = lado == 0 ? 10 : 0; i < 16; ++i) l.jogador[i].cod = 100 * (lado + 1) + i;
            l.num_goleiros = 2;
            l.goleiro[0].cod = 721 + 100 * lado;
            l.goleiro[1].cod = 722 + 100 * lado;
        }
    }
    static ordem formacao(int lado, int f) {
        ordem o;
        o.o_que = ordem::tipo::formacao;
        o.lado = lado;
        o.formacao = f;
        return o;
    }
    static ordem substituicao(int lado, int sai, int entra) {
        ordem o;
        o.o_que = ordem::tipo::substituicao;
        o.lado = lado;
        o.sai = sai;
        o.entra = entra;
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

// The man from the bench takes the slot where the man off stood: his place on the pitch,
// the target he ran to and the ball he had. He comes on fresh with no figures; the man
// off goes to the bench with his, on record with the clock.
TEST_F(Ordens, AManFromTheBenchTakesTheSlotOfTheManOff) {
    lado_da_partida& l = pt.lados[0];
    pt.time_bola = 0;
    pt.jogador_bola = 3;
    pt.periodo = 2;
    pt.min = 61;
    pt.seg = 7;
    pt.tique = 3917;
    l.jogador[3].x = 412;
    l.jogador[3].y = 233;
    l.jogador[11].x = l.jogador[11].y = -1;
    l.alvo[3][0] = 500;
    l.alvo[3][1] = 300;
    l.numeros[3].gols = 1;
    cumprir_ordem(pt, substituicao(0, 3, 111));
    EXPECT_EQ(l.jogador[3].cod, 111);
    EXPECT_FLOAT_EQ(l.jogador[3].x, 412);
    EXPECT_FLOAT_EQ(l.jogador[3].y, 233);
    EXPECT_EQ(l.alvo[3][0], 500);
    EXPECT_EQ(l.alvo[3][1], 300);
    EXPECT_EQ(l.novo_alvo[3], 0);
    EXPECT_FLOAT_EQ(l.folego[3], 1);
    EXPECT_EQ(l.numeros[3].passes, 0);
    EXPECT_EQ(l.numeros[3].gols, 0);
    EXPECT_EQ(pt.jogador_bola, 3);
    EXPECT_EQ(l.jogador[11].cod, 103);
    EXPECT_EQ(l.num_jogadores, 16);
    ASSERT_EQ(l.num_substituicoes, 1);
    const substituicao_feita& s = l.substituicoes[0];
    EXPECT_EQ(s.saiu, 103);
    EXPECT_EQ(s.entrou, 111);
    EXPECT_FALSE(s.goleiro);
    EXPECT_EQ(s.numeros.passes, 3);
    EXPECT_EQ(s.numeros.gols, 1);
    EXPECT_FLOAT_EQ(s.folego, 0.53f);
    EXPECT_EQ(s.periodo, 2);
    EXPECT_EQ(s.min, 61);
    EXPECT_EQ(s.seg, 7);
    EXPECT_EQ(s.tique, 3917);
    ASSERT_EQ(contar(ocorrido::tipo::substituicao), 1);
    const ocorrido* o = achar(ocorrido::tipo::substituicao);
    EXPECT_EQ(o->lado, 0);
    EXPECT_EQ(o->slot, 3);
    EXPECT_EQ(o->outro, 111);
    EXPECT_EQ(o->saiu, 103);
    // The other slots and the other side are as they were.
    for (int i = 0; i < 10; ++i) {
        if (i == 3) continue;
        EXPECT_EQ(l.jogador[i].cod, 100 + i) << i;
    }
    EXPECT_EQ(pt.lados[1].num_substituicoes, 0);
}

// A keeper for the keeper: the man in goal goes to the bench with his saves.
TEST_F(Ordens, AKeeperComesOnInGoal) {
    lado_da_partida& l = pt.lados[1];
    l.goleiro[0].x = 760;
    l.goleiro[0].y = 316;
    l.numeros[GOLEIRO_NOS_NUMEROS].defesas = 4;
    pt.time_bola = 1;
    pt.jogador_bola = 6;
    cumprir_ordem(pt, substituicao(1, GOLEIRO_NOS_NUMEROS, 822));
    EXPECT_EQ(l.goleiro[0].cod, 822);
    EXPECT_EQ(l.goleiro[1].cod, 821);
    EXPECT_FLOAT_EQ(l.goleiro[0].x, 760);
    EXPECT_FLOAT_EQ(l.goleiro[0].y, 316);
    EXPECT_EQ(l.numeros[GOLEIRO_NOS_NUMEROS].defesas, 0);
    EXPECT_EQ(pt.jogador_bola, 6);
    ASSERT_EQ(l.num_substituicoes, 1);
    EXPECT_TRUE(l.substituicoes[0].goleiro);
    EXPECT_EQ(l.substituicoes[0].saiu, 821);
    EXPECT_EQ(l.substituicoes[0].numeros.defesas, 4);
    EXPECT_EQ(achar(ocorrido::tipo::substituicao)->slot, GOLEIRO_NOS_NUMEROS);
}

// The tick plays a substitution before its play, and tells it first.
TEST_F(Ordens, ATickPlaysItsSubstitutionFirst) {
    comando c;
    c.do_tecnico = substituicao(0, 9, 115);
    jogar_tique(pt, c);
    EXPECT_EQ(pt.lados[0].jogador[9].cod, 115);
    ASSERT_FALSE(pt.ocorridos.empty());
    EXPECT_EQ(pt.ocorridos.front().o_que, ocorrido::tipo::substituicao);
}

// A man who came on may go off in his turn; neither man off comes back, and the modern
// rule's five substitutions are all a side makes (the other side keeps its own five).
TEST_F(Ordens, FiveSubstitutionsAndNoManBackOn) {
    const ordem feitas[] = {substituicao(0, 3, 110), substituicao(0, 3, 111), substituicao(0, 0, 112),
                            substituicao(0, GOLEIRO_NOS_NUMEROS, 722), substituicao(0, 9, 113)};
    for (const ordem& o : feitas) {
        ASSERT_EQ(ordem_invalida(pt, o), "");
        cumprir_ordem(pt, o);
    }
    const lado_da_partida& l = pt.lados[0];
    ASSERT_EQ(l.num_substituicoes, 5);
    EXPECT_EQ(l.substituicoes[1].saiu, 110);
    EXPECT_EQ(l.substituicoes[1].entrou, 111);
    EXPECT_EQ(l.jogador[3].cod, 111);
    EXPECT_EQ(ordem_invalida(pt, substituicao(0, 4, 114)), "side 0 has made its 5 substitutions");
    EXPECT_EQ(ordem_invalida(pt, substituicao(1, 4, 214)), "");
    EXPECT_EQ(ordem_invalida(pt, formacao(0, 2)), "");
}

TEST_F(Ordens, SubstitutionsThatCannotBePlayedAreSaidWhy) {
    // 103 has gone off for 111, and 721 for 722.
    cumprir_ordem(pt, substituicao(0, 3, 111));
    cumprir_ordem(pt, substituicao(0, GOLEIRO_NOS_NUMEROS, 722));
    const struct {
        ordem o;
        const char* motivo;
    } casos[] = {
        {substituicao(0, 0, 110), ""},
        {substituicao(1, GOLEIRO_NOS_NUMEROS, 822), ""},
        {substituicao(2, 3, 110), "side 2 is none: 0 home, 1 away"},
        {substituicao(-1, 3, 110), "side -1 is none: 0 home, 1 away"},
        {substituicao(0, 11, 110), "slot 11 is none: outfield 0..9, the keeper 10"},
        {substituicao(0, -1, 110), "slot -1 is none: outfield 0..9, the keeper 10"},
        {substituicao(0, 2, 999), "player 999 is not in side 0's squad"},
        {substituicao(0, 2, 0), "player 0 is not in side 0's squad"},
        {substituicao(1, 2, 110), "player 110 is not in side 1's squad"},
        {substituicao(0, 2, 105), "player 105 is on the pitch already"},
        {substituicao(0, 2, 111), "player 111 is on the pitch already"},
        {substituicao(0, GOLEIRO_NOS_NUMEROS, 722), "player 722 is on the pitch already"},
        {substituicao(0, 2, 103), "player 103 has gone off: he cannot come back"},
        {substituicao(0, GOLEIRO_NOS_NUMEROS, 721), "player 721 has gone off: he cannot come back"},
        {substituicao(0, GOLEIRO_NOS_NUMEROS, 110), "player 110 is an outfielder: only a keeper replaces the keeper"},
        {substituicao(1, 2, 822), "player 822 is a keeper: only an outfielder replaces an outfielder"},
        {substituicao(1, 2, 821), "player 821 is a keeper: only an outfielder replaces an outfielder"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ordem_invalida(pt, c.o), c.motivo) << c.o.lado << " " << c.o.sai << " " << c.o.entra;
}

}  // namespace
}  // namespace jogo
