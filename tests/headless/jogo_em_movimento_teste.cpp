// The game moves, through the program's own frame on the virtual clock: both sides
// walk on to their kick-off spots, the kick-off pass comes just after 16 s, and the
// ball keeps being carried and passed for the rest of the half.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "estado_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "partida_virtual.h"
#include "quadro/quadro.h"

namespace jogo {
namespace {

class JogoEmMovimento : public PartidaVirtual {
protected:
    void chegar_aos_lugares();
};

// Plays the kick-off sequence to its last 100 ms: by then every outfield player of
// both sides stands on his spot.
void JogoEmMovimento::chegar_aos_lugares() {
    jogar_ate([&] {
        EXPECT_EQ(pt.lancamento, lance::saida) << "the kick-off was taken early, at " << ms() << " ms";
        return ms() >= SEQUENCIA_SAIDA_MS - 100;
    });
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // One off-ball step is 5/9 px: they stand on their spots, rocking within a step.
        EXPECT_NEAR(pt.lados[0].jogador[i].x, pt.lados[0].alvo[i][0], 0.6);
        EXPECT_NEAR(pt.lados[0].jogador[i].y, pt.lados[0].alvo[i][1], 0.6);
        EXPECT_NEAR(pt.lados[1].jogador[i].x, pt.lados[1].alvo[i][0], 0.6);
        EXPECT_NEAR(pt.lados[1].jogador[i].y, pt.lados[1].alvo[i][1], 0.6);
    }
}

TEST_F(JogoEmMovimento, BothSidesWalkFromTheirCornersToTheKickOffSpots) {
    ASSERT_EQ(pt.lados[0].jogador[3].x, 0);
    ASSERT_EQ(pt.lados[1].jogador[3].x, 750);
    chegar_aos_lugares();
    // The away forwards wait outside the centre circle.
    EXPECT_EQ(pt.lados[1].alvo[8][0], 466);
    EXPECT_EQ(pt.lados[1].alvo[9][1], 430);
    // The keepers have reached their goals and wander in front of them.
    EXPECT_LT(pt.lados[0].goleiro[0].x, 40);
    EXPECT_GT(pt.lados[1].goleiro[0].x, 720);
    EXPECT_NEAR(pt.lados[0].goleiro[0].y, 320, 80);
    EXPECT_FLOAT_EQ(pt.bola.x, BOLA_CENTRO_X);
    EXPECT_FLOAT_EQ(pt.bola.y, BOLA_CENTRO_Y);
}

// Every formation's spots are reached from the corners before the whistle, by the
// home side and by the away side.
class ChegadaDeCadaFormacao : public JogoEmMovimento, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        const int formacoes[2] = {GetParam(), (GetParam() + 1) % NUM_FORMACOES};
        montar(p, 1234, formacoes);
    }
};

TEST_P(ChegadaDeCadaFormacao, BothSidesReachTheirSpotsBeforeTheKickOff) {
    ASSERT_EQ(pt.lados[0].formacao, GetParam());
    chegar_aos_lugares();
}

INSTANTIATE_TEST_SUITE_P(Formacoes, ChegadaDeCadaFormacao, ::testing::Range(0, NUM_FORMACOES));

// With his side behind the ball the kicker (slot 9) plays it to a forward, perhaps
// himself: seed 1234 draws himself, seed 5 a team-mate.
struct saida_da_semente {
    unsigned semente;
    bool para_si;
};

class PasseDeSaida : public JogoEmMovimento, public ::testing::WithParamInterface<saida_da_semente> {
protected:
    void SetUp() override { montar(p, GetParam().semente); }
};

TEST_P(PasseDeSaida, TheKickOffPassIsPlayedJustAfterSixteenSeconds) {
    const std::string kicker = pt.lados[0].jogador[9].nome;
    jogar_ate([&] { return pt.lancamento != lance::saida; }, 2000);
    EXPECT_GT(ms(), SEQUENCIA_SAIDA_MS);
    EXPECT_LE(ms(), SEQUENCIA_SAIDA_MS + 2 * 16);  // within two ticks of the end of the hold
    EXPECT_TRUE(pt.lancamento == lance::passe_rasteiro || pt.lancamento == lance::cruzamento);
    EXPECT_EQ(pt.time_bola, 0);
    EXPECT_STREQ(pt.jogadoranterior, kicker.c_str());
    ASSERT_EQ(pt.jogador_bola == 9, GetParam().para_si);
    // The kick of a pass is heard in the frame it is played, a little to the left; a
    // ball he plays on to himself is no pass, and silent.
    ASSERT_EQ(p.quantos(amostra::som_passes), GetParam().para_si ? 0 : 1);
    jogar_quadros(1);
    ASSERT_EQ(p.quantos(amostra::som_passes), GetParam().para_si ? 0 : 1);
    for (const auto& s : p.sons) {
        if (s.qual != amostra::som_passes) continue;
        EXPECT_EQ(s.pan, 180);
    }
}

INSTANTIATE_TEST_SUITE_P(Sementes, PasseDeSaida,
                         ::testing::Values(saida_da_semente{1234, true}, saida_da_semente{5, false}),
                         [](const ::testing::TestParamInfo<saida_da_semente>& i) {
                             return "Semente" + std::to_string(i.param.semente);
                         });

// Over the rest of the half the ball is carried and passed, by both sides, and outside
// the resting restarts it never lies still for longer than the tackle hold.
TEST_F(JogoEmMovimento, TheBallKeepsMovingBetweenTeamMatesForTheRestOfTheHalf) {
    jogar_ate([&] { return ms() > SEQUENCIA_SAIDA_MS; });
    int passes = 0, trocas_de_portador = 0;
    lance ultimo_estado = pt.lancamento;
    int ultimo_portador = pt.jogador_bola, ultimo_lado = pt.time_bola;
    std::set<int> lados_com_bola;
    float bx = pt.bola.x, by = pt.bola.y;
    long long parada_desde = ms(), maior_parada = 0;
    jogar_ate([&] {
        const bool passe = (pt.lancamento == lance::passe_rasteiro || pt.lancamento == lance::cruzamento) &&
                           pt.lancamento != ultimo_estado;
        if (passe) ++passes;
        if (pt.lancamento == lance::conducao && (pt.jogador_bola != ultimo_portador || pt.time_bola != ultimo_lado)) {
            ++trocas_de_portador;
            ultimo_portador = pt.jogador_bola;
            ultimo_lado = pt.time_bola;
        }
        if (pt.lancamento == lance::conducao) lados_com_bola.insert(pt.time_bola);
        ultimo_estado = pt.lancamento;

        const bool repousa = pt.lancamento == lance::gol || pt.lancamento == lance::bola_do_goleiro ||
                             pt.lancamento == lance::falta || pt.lancamento == lance::saida;
        if (pt.bola.x != bx || pt.bola.y != by || repousa) {
            bx = pt.bola.x;
            by = pt.bola.y;
            parada_desde = ms();
        }
        maior_parada = std::max(maior_parada, ms() - parada_desde);
        EXPECT_TRUE(std::isfinite(pt.bola.x) && std::isfinite(pt.bola.y));
        return pt.periodo != 1 || pt.min >= 45;
    });
    EXPECT_FALSE(terminou);
    RecordProperty("passes", passes);
    RecordProperty("carrier_changes", trocas_de_portador);
    // 135 s of play. A carrier dribbles 100 to 200 px at about a pixel a frame before
    // he must pass, and a receiver keeps the ball half the time: a pass every few seconds.
    EXPECT_GT(passes, 20);
    EXPECT_GT(trocas_de_portador, 15);
    EXPECT_EQ(lados_com_bola.size(), 2u) << "only one side ever had the ball";
    EXPECT_LE(maior_parada, 100);
}

}  // namespace
}  // namespace jogo
