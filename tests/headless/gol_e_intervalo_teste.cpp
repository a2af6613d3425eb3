// A real match through the frame: a goal with its sounds, celebration, restart and
// replay; replays switched off; half time with the change of ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "estado_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "partida_virtual.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "quadro/quadro.h"
#include "tela_teste.h"

namespace jogo {
namespace {

// With the default league, seed 6 scores in the third minute.
class GolEIntervalo : public PartidaVirtual {
protected:
    void SetUp() override { montar(p, 6); }
    int segundos_de_jogo() const { return pt.min * 60 + pt.seg; }
};

TEST_F(GolEIntervalo, AGoalIsCelebratedThenReplayedThenTheOtherSideKicksOff) {
    jogar_ate([] { return pt.golaco; });
    ASSERT_TRUE(pt.golaco) << "no goal in the first half of seed 6";
    const int lado = pt.time_bola, autor = pt.jogador_bola;
    EXPECT_EQ(pt.lancamento, lance::gol);
    EXPECT_EQ(pt.lados[0].figuras.gols + pt.lados[1].figuras.gols, 1);
    EXPECT_EQ(pt.lados[lado].figuras.gols, 1);
    // The net and the scoring side's sound in the frame of the goal.
    EXPECT_EQ(p.quantos(amostra::rede), 1);
    EXPECT_EQ(p.quantos(lado == 0 ? amostra::sgol : amostra::sgolfora), 1);
    EXPECT_STRNE(pt.jogadorchute, "");

    // The scorer runs up to the crowd; the other side stands still.
    const jogadores& j = pt.lados[lado].jogador[autor];
    const jogadores& rival = pt.lados[1 - lado].jogador[3];
    const float y_antes = j.y, rival_x = rival.x, rival_y = rival.y;
    jogar_ate([&] { return ms() > 0 && ms_desde(pt, pt.tempo_gol) > 3000; });
    EXPECT_LT(j.y, y_antes);
    EXPECT_EQ(rival.x, rival_x);
    EXPECT_EQ(rival.y, rival_y);
    EXPECT_EQ(pt.lancamento, lance::gol);

    // After five seconds: both sides on their spots, the ball on the centre spot and
    // the replay requested.
    jogar_ate([] { return !pt.golaco; });
    EXPECT_TRUE(vis.replay_pedido);
    EXPECT_EQ(pt.time_bola, 1 - lado);
    EXPECT_EQ(pt.bola.x, BOLA_CENTRO_X);
    EXPECT_EQ(pt.bola.y, BOLA_CENTRO_Y);
    ASSERT_GT(vis.contareplay, 10);

    // The next frame plays the recorded attack with its badge, the clock frozen, and
    // the whistle restarts play.
    const int quadros_gravados = vis.contareplay, relogio = segundos_de_jogo();
    const long long tempo_antes = p.tempo_de_jogo_us();
    const int mostrados = p.quadros_mostrados, apitos = p.quantos(amostra::fimjogo);
    int n = 0;
    p.ao_mostrar = [&] {
        if (n < quadros_gravados) {
            EXPECT_TRUE(mostra_figura(jan.rec.buffer, 40, 100, jan.rec.r[n % 12])) << "picture " << n;
        }
        ++n;
    };
    jogar_quadros(1);
    p.ao_mostrar = nullptr;
    EXPECT_EQ(p.quadros_mostrados - mostrados, quadros_gravados + 1);
    // The playback stops the game's time: only the frame's own tick passes, which
    // may carry the match clock on by one second.
    EXPECT_EQ(p.tempo_de_jogo_us() - tempo_antes, TIQUE_US);
    EXPECT_GE(segundos_de_jogo(), relogio);
    EXPECT_LE(segundos_de_jogo(), relogio + 1);
    EXPECT_EQ(p.quantos(amostra::fimjogo), apitos + 1);
    EXPECT_FALSE(vis.replay_pedido);
}

TEST_F(GolEIntervalo, WithReplaysOffTheRequestIsDroppedAndHalfTimeStillComes) {
    vis.sem_replay = true;
    jogar_ate([] { return pt.golaco; });
    jogar_ate([] { return !pt.golaco; });
    ASSERT_TRUE(vis.replay_pedido);
    const int mostrados = p.quadros_mostrados;
    jogar_quadros(1);
    EXPECT_FALSE(vis.replay_pedido);
    EXPECT_EQ(p.quadros_mostrados - mostrados, 1);
    jogar_ate([] { return pt.periodo != 1; });
    ASSERT_EQ(p.mensagens.size(), 1u);
    EXPECT_EQ(p.mensagens[0], "Fim do Primeiro Tempo");
}

TEST_F(GolEIntervalo, HalfTimeChangesEndsAndTheAwaySideKicksOff) {
    jogar_ate([] { return pt.periodo != 1; });
    ASSERT_EQ(p.mensagens.size(), 1u);
    EXPECT_EQ(p.mensagens[0], "Fim do Primeiro Tempo");
    EXPECT_EQ(pt.min, 45);
    EXPECT_EQ(pt.seg, 0);
    EXPECT_EQ(pt.time_bola, 1);
    EXPECT_EQ(pt.jogador_bola, 9);
    EXPECT_EQ(pt.lancamento, lance::saida);
    // The home side now defends the right goal, the away side the left one.
    EXPECT_EQ(pt.lados[0].alvo_goleiro[0], lg.posicoes[pt.lados[0].formacao][11][0]);
    EXPECT_EQ(pt.lados[1].alvo_goleiro[0], lg.posicoes[pt.lados[1].formacao][0][0]);
    EXPECT_GT(pt.lados[0].jogador[0].x, 740);  // walking on from the top-right corner
    EXPECT_LT(pt.lados[1].jogador[0].x, 10);

    // The clock stands at 45:00 through the new kick-off sequence.
    const std::string kicker = pt.lados[1].jogador[9].nome;
    jogar_ate([&] {
        if (ms_desde(pt, pt.comeco) < SEQUENCIA_SAIDA_MS) {
            EXPECT_EQ(segundos_de_jogo(), 45 * 60);
        }
        return pt.lancamento != lance::saida;
    });
    EXPECT_STREQ(pt.jogadoranterior, kicker.c_str());
    EXPECT_EQ(pt.time_bola, 1);
    // The away side attacks toward growing x now: the pass is aimed 10 px to the
    // right of its receiver.
    ASSERT_EQ(pt.lancamento, lance::passe_rasteiro);
    EXPECT_FLOAT_EQ(pt.bola.alvo_x, pt.lados[1].jogador[pt.jogador_bola].x + 10);
}

}  // namespace
}  // namespace jogo
