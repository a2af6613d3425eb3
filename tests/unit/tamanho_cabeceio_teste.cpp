// The header's moment: the heading player grows from his corner for 350 ms, then the
// header ends and every player is back to his size.
#include <gtest/gtest.h>

#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

class TamanhoCabeceio : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        pt.cabeceio = true;
        pt.jogador_bola = 2;
        pt.lancamento = lance::chute;
    }
};

TEST_F(TamanhoCabeceio, HeaderSizeGrowsThenEnds) {
    struct caso {
        int time, cabecada;
        lance lancamento;
        bool cabeceio_depois;
        int home2, away2;  // sizes of slot 2 afterwards
    };
    const caso casos[] = {
        {0, 0, lance::chute, true, 55, 50},       {1, 349, lance::chute, true, 50, 55},
        {0, 350, lance::chute, true, 50, 50},      // not grown at 350, nor yet over
        {0, 351, lance::chute, false, 50, 50},     // over after 350 ms
        {0, 100, lance::conducao, false, 50, 50},  // over once the ball is no longer a shot
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "side " << c.time << ", " << c.cabecada << " ms, state " << c.lancamento);
        for (int i = 0; i < 10; ++i) pt.lados[0].tamanho[i] = pt.lados[1].tamanho[i] = 50;
        pt.cabeceio = true, pt.time_bola = c.time, pt.cabecada = c.cabecada, pt.lancamento = c.lancamento;
        tamanho_cabeceio(pt);
        EXPECT_EQ(pt.cabeceio, c.cabeceio_depois);
        EXPECT_EQ(pt.lados[0].tamanho[2], c.home2);
        EXPECT_EQ(pt.lados[1].tamanho[2], c.away2);
        for (int i : {0, 1, 3, 9}) EXPECT_EQ(pt.lados[0].tamanho[i] + pt.lados[1].tamanho[i], 100) << "slot " << i;
    }
}

// Grown sizes are reset all at once when the header ends, whoever grew.
TEST_F(TamanhoCabeceio, EndOfTheHeaderResetsEverySize) {
    pt.lados[0].tamanho[4] = pt.lados[1].tamanho[7] = 55;
    pt.cabecada = 400;
    tamanho_cabeceio(pt);
    EXPECT_EQ(pt.lados[0].tamanho[4], 50);
    EXPECT_EQ(pt.lados[1].tamanho[7], 50);
    EXPECT_FALSE(pt.cabeceio);
}

// Without a header nobody grows, even in the first 350 ms of a shot.
TEST_F(TamanhoCabeceio, AShotThatIsNoHeaderGrowsNobody) {
    pt.cabeceio = false;
    pt.cabecada = 0;
    tamanho_cabeceio(pt);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pt.lados[0].tamanho[i] + pt.lados[1].tamanho[i], 100) << "slot " << i;
}

}  // namespace
}  // namespace jogo
