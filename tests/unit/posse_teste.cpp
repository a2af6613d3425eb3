// Possession: who holds the ball on each side and in each state of play, and the
// shares of the possession samples.
#include <gtest/gtest.h>

#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/posse.h"

namespace jogo {
namespace {

class Posse : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        pt.lados[0].jogador[6].x = 100, pt.lados[0].jogador[6].y = 110;
        pt.lados[1].jogador[6].x = 200, pt.lados[1].jogador[6].y = 210;
        pt.lados[0].goleiro[0].x = 15, pt.lados[0].goleiro[0].y = 300;
        pt.lados[1].goleiro[0].x = 740, pt.lados[1].goleiro[0].y = 310;
        pt.jogador_bola = 6;
    }
};

// The keeper holds it only on a goalkeeper's ball; in every other state, a pass in
// flight included, it is the side's outfielder in `jogador_bola`.
TEST_F(Posse, TheKeeperOnAGoalkeepersBallOtherwiseTheOutfielderOnTheBall) {
    struct caso {
        int lado;
        lance lancamento;
        const char* nome;
        float x, y;
    };
    const caso casos[] = {
        {0, lance::bola_do_goleiro, "Goleiro Casa", 15, 300},
        {1, lance::bola_do_goleiro, "Goleiro Fora", 740, 310},
        {0, lance::conducao, "Casa 6", 100, 110},
        {1, lance::conducao, "Fora 6", 200, 210},
        {0, lance::passe_rasteiro, "Casa 6", 100, 110},
        {1, lance::cruzamento, "Fora 6", 200, 210},
        {1, lance::falta, "Fora 6", 200, 210},
        {0, lance::saida, "Casa 6", 100, 110},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "side " << c.lado << ", state " << c.lancamento);
        pt.lancamento = c.lancamento;
        const portador p = portador_da_bola(pt, c.lado);
        EXPECT_STREQ(p.nome, c.nome);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

// The holder is asked for the side named, not the side in possession.
TEST_F(Posse, TheSideAskedForNotTheSideInPossession) {
    pt.time_bola = 1;
    pt.lancamento = lance::conducao;
    EXPECT_STREQ(portador_da_bola(pt, 0).nome, "Casa 6");
}

// Truncated integer shares of the samples, so the two may add up to 99.
TEST_F(Posse, SharesAreTruncatedPercentages) {
    struct caso {
        int home, away, posse1, posse2;
    };
    const caso casos[] = {
        {1, 0, 100, 0}, {0, 1, 0, 100}, {1, 2, 33, 66}, {2, 1, 66, 33}, {3, 1, 75, 25}, {199, 1, 99, 0},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.home << " against " << c.away);
        int posse1 = -1, posse2 = -1;
        percentuais_posse(c.home, c.away, posse1, posse2);
        EXPECT_EQ(posse1, c.posse1);
        EXPECT_EQ(posse2, c.posse2);
    }
}

// The match starts with one home sample, so the shares are defined from the first frame.
TEST_F(Posse, SharesAreDefinedFromTheStartOfTheMatch) {
    int posse1 = -1, posse2 = -1;
    percentuais_posse(pt.lados[0].posse, pt.lados[1].posse, posse1, posse2);
    EXPECT_EQ(posse1, 100);
    EXPECT_EQ(posse2, 0);
}

}  // namespace
}  // namespace jogo
