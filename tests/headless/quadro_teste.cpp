// Whole frames on the virtual clock: the match clock, the whistle window, pause,
// fast mode, the crowd, Escape and full time.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "estado_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "present/janela.h"
#include "quadro/quadro.h"
#include "data/liga.h"
#include "partida_virtual.h"
#include "present/recursos.h"

namespace jogo {
namespace {

using Quadro = PartidaVirtual;

int segundos_de_jogo() { return pt.min * 60 + pt.seg; }

// The clock counts a match second every 50 ms once the kick-off sequence is over.
int segundos_esperados(long long ms) { return ms < SEQUENCIA_SAIDA_MS ? 0 : static_cast<int>((ms - SEQUENCIA_SAIDA_MS) / 50); }

TEST_F(Quadro, HalfStartSoundPlaysOnceBeforeTheFirstFrame) {
    ASSERT_EQ(p.quantos(amostra::som_inicio), 1);
    EXPECT_EQ(p.sons[0].quadro, 0);
    EXPECT_EQ(p.sons[0].pan, 255);
    EXPECT_FALSE(p.sons[0].repetir);
}

TEST_F(Quadro, FramesArePacedToTheSixtyFourthOfASecond) {
    jogar_quadros(64);
    EXPECT_EQ(p.tempo_de_jogo_us(), 64LL * TIQUE_US);
    // The one-second tick comes while the 64th frame waits, before it is counted.
    EXPECT_EQ(vis.mostrafps, 63);
    jogar_quadros(64);
    EXPECT_EQ(vis.mostrafps, 64);
}

TEST_F(Quadro, ClockStandsStillSixteenSecondsThenRunsAMinuteEveryThreeSeconds) {
    jogar_ate([&] {
        EXPECT_EQ(segundos_de_jogo(), segundos_esperados(ms())) << "at " << ms() << " ms";
        return ms() >= SEQUENCIA_SAIDA_MS + 5 * 3000;
    });
    EXPECT_EQ(pt.min, 5);
    EXPECT_LE(pt.seg, 1);
    EXPECT_FALSE(terminou);
}

TEST_F(Quadro, KickOffWhistleSoundsInEveryFrameOfItsWindow) {
    jogar_ate([&] { return ms() > 17000; });
    int apitos = 0;
    for (const auto& s : p.sons) {
        if (s.qual != amostra::fimjogo) continue;
        ++apitos;
        EXPECT_GE(s.us, SEQUENCIA_SAIDA_MS * 1000LL);
        EXPECT_LE(s.us, (APITO_SAIDA_FIM_MS + 1) * 1000LL);
    }
    // 101 ms at 64 frames a second: six or seven frames.
    EXPECT_GE(apitos, 6);
    EXPECT_LE(apitos, 7);
}

TEST_F(Quadro, CrowdLoopStartsOnceAtTheEndOfTheFirstFrame) {
    jogar_quadros(1);
    ASSERT_EQ(p.quantos(amostra::torcida), 1);
    jogar_quadros(100);
    ASSERT_EQ(p.quantos(amostra::torcida), 1);
    for (const auto& s : p.sons) {
        if (s.qual != amostra::torcida) continue;
        EXPECT_TRUE(s.repetir);
        EXPECT_EQ(s.quadro, 1);  // after the first frame was shown
        EXPECT_EQ(s.vol, 255);
    }
}

// What the rules told in a frame sounds in the order they told it: a goal the net and
// the scoring side's cheer together, a whistle with its box.
TEST_F(Quadro, EventsSoundInTheOrderTheRulesToldThem) {
    jogar_ate([&] { return ms() > 20000; });
    struct esperado {
        amostra qual;
        int pan;
    };
    struct caso {
        const char* lance;
        std::vector<ocorrido> ocorridos;
        std::vector<esperado> sons;
        int caixas;
    };
    using t = ocorrido::tipo;
    const caso casos[] = {
        {"home goal",
         {{t::chute, 0, 6}, {t::gol, 0, 6}},
         {{amostra::som_passes, 255}, {amostra::rede, 255}, {amostra::sgol, 255}},
         0},
        {"away goal", {{t::gol, 1, 6}}, {{amostra::rede, 255}, {amostra::sgolfora, 255}}, 0},
        {"pass and cross",
         {{t::passe, 0, 2, 3}, {t::cruzamento, 1, 5, 8}},
         {{amostra::som_passes, 180}, {amostra::som_passes, 180}},
         0},
        {"shot off the post",
         {{t::chute, 1, 7}, {t::trave, 1, 7}},
         {{amostra::som_passes, 255}, {amostra::baliza, 255}},
         0},
        {"offside and half time",
         {{t::impedimento, 0, 9}, {t::intervalo, -1}},
         {{amostra::falt, 255}, {amostra::som_inicio, 255}},
         1},
        {"told but silent",
         {{t::desarme, 0, 1, 4},
          {t::interceptacao, 1, 2, 3},
          {t::defesa, 0, GOLEIRO_NOS_NUMEROS},
          {t::chute_fora, 1, 8},
          {t::disputa, 0, 1, 4}},
         {},
         0},
    };
    for (const caso& c : casos) {
        pt.ocorridos = c.ocorridos;
        const std::size_t antes = p.sons.size();
        const std::size_t caixas = p.mensagens.size();
        sons_e_avisos(vis, pt, ms_de_jogo(pt));
        EXPECT_EQ(p.mensagens.size() - caixas, static_cast<std::size_t>(c.caixas)) << c.lance;
        ASSERT_EQ(p.sons.size() - antes, c.sons.size()) << c.lance;
        for (std::size_t i = 0; i < c.sons.size(); ++i) {
            const auto& tocado = p.sons[antes + i];
            EXPECT_EQ(tocado.qual, c.sons[i].qual) << c.lance << ", sound " << i;
            EXPECT_EQ(tocado.pan, c.sons[i].pan) << c.lance << ", sound " << i;
            EXPECT_EQ(tocado.vol, 255);
            EXPECT_EQ(tocado.freq, 1000);
            EXPECT_FALSE(tocado.repetir);
        }
    }
}

// The game's time stands still through a pause: the match clock, the kick-off sequence
// and every cooldown go on after it from where they were, so the match is the one
// played without it.
TEST_F(Quadro, PauseStopsTheGamesTime) {
    jogar_ate([&] { return ms() > 25000; });
    const int antes = segundos_de_jogo();
    const int comeco_antes = ms_desde(pt, pt.comeco);
    int quadros_em_pausa = 0;
    apertar(tecla::p);
    p.ao_mostrar = [&] {
        apertar(tecla::p, false);
        // R and the keypad mean nothing while paused; C ends the pause.
        apertar(tecla::r);
        apertar(tecla::mais_numerico);
        if (++quadros_em_pausa < 200) return;
        apertar(tecla::c);
        apertar(tecla::r, false);
    };
    ASSERT_TRUE(quadro(vis, pt));
    p.ao_mostrar = nullptr;
    EXPECT_EQ(quadros_em_pausa, 201);  // the pause pictures, then the frame itself
    EXPECT_EQ(p.esperas_paradas, 200) << "a tick of real time each";
    EXPECT_EQ(segundos_de_jogo(), antes);
    EXPECT_LE(ms_desde(pt, pt.comeco) - comeco_antes, 16) << "only the frame's own tick";
    EXPECT_FALSE(vis.acelerado);
}

// A paused user can still leave: Escape ends the pause and the program at once.
TEST_F(Quadro, EscapeDuringAPauseEndsTheProgram) {
    jogar_ate([&] { return ms() > 20000; });
    const int antes = segundos_de_jogo();
    const int mostrados = p.quadros_mostrados;
    int quadros_em_pausa = 0;
    apertar(tecla::p);
    p.ao_mostrar = [&] {
        apertar(tecla::p, false);
        if (++quadros_em_pausa == 50) apertar(tecla::esc);
    };
    EXPECT_FALSE(quadro(vis, pt));
    p.ao_mostrar = nullptr;
    EXPECT_EQ(p.quadros_mostrados - mostrados, 50);  // only the pause pictures
    EXPECT_EQ(segundos_de_jogo(), antes);
}

// However long a pause during the kick-off sequence, the whistle sounds when the
// sequence's time is up, and the clock starts from 00:00 then.
TEST_F(Quadro, PauseDuringTheKickOffSequenceKeepsTheWhistle) {
    jogar_ate([&] { return ms() > 15000; });
    apertar(tecla::p);
    int n = 0;
    p.ao_mostrar = [&] {
        apertar(tecla::p, false);
        if (++n == 200) apertar(tecla::c);
    };
    quadro(vis, pt);
    p.ao_mostrar = nullptr;
    apertar(tecla::c, false);
    ASSERT_LT(ms_desde(pt, pt.comeco), SEQUENCIA_SAIDA_MS);
    EXPECT_EQ(segundos_de_jogo(), 0);
    jogar_ate([&] { return ms() > 20000; });
    EXPECT_GE(p.quantos(amostra::fimjogo), 1);
    EXPECT_NEAR(segundos_de_jogo(), (ms() - SEQUENCIA_SAIDA_MS) / 50, 2);
}

// Fast mode is only the pace: the frame tells the platform, and the game's time still
// moves a tick a frame, so the match is the one played without it.
TEST_F(Quadro, FastModeIsToldToTheClockAndBothKeysLeaveItOff) {
    p.custo_quadro_us = 1000;  // one millisecond of real work a frame
    apertar(tecla::mais_numerico);
    const long long inicio = p.tempo_de_jogo_us();
    jogar_quadros(500);
    EXPECT_TRUE(vis.acelerado);
    EXPECT_TRUE(p.rapido);
    EXPECT_EQ(p.tempo_de_jogo_us() - inicio, 500LL * TIQUE_US) << "a tick a frame";

    apertar(tecla::menos_numerico);
    jogar_quadros(1);
    EXPECT_FALSE(vis.acelerado);
    EXPECT_FALSE(p.rapido);
    apertar(tecla::mais_numerico, false);
    jogar_quadros(1);
    EXPECT_FALSE(vis.acelerado);
    apertar(tecla::menos_numerico, false);
    const long long depois = p.tempo_de_jogo_us();
    jogar_quadros(64);
    EXPECT_EQ(p.tempo_de_jogo_us() - depois, 64LL * TIQUE_US);
}

TEST_F(Quadro, EscapeEndsTheProgramAtTheLoopTest) {
    jogar_quadros(10);
    const int mostrados = p.quadros_mostrados;
    apertar(tecla::esc);
    EXPECT_FALSE(quadro(vis, pt));
    EXPECT_EQ(p.quadros_mostrados, mostrados);
}

TEST_F(Quadro, FullTimeWaitsForMinuteNinetyOneAndTheMiddleZone) {
    std::strcpy(lg.equipe[pt.lados[0].clube].nome, "Uniao");
    std::strcpy(lg.equipe[pt.lados[1].clube].nome, "Vila");
    pt.periodo = 2;
    pt.lados[0].figuras.gols = 2;
    pt.lados[1].figuras.gols = 1;
    struct caso {
        int minuto;
        float x;
        bool termina;
    };
    const caso casos[] = {{90, 377, false}, {91, 300, false}, {91, 500, false}, {91, 301, true}, {91, 499, true}};
    for (const caso& c : casos) {
        pt.apito_final = false;  // each case a match still being played: an ended one plays no tick
        vis.estado = estado_do_visor::jogando;
        pt.min = c.minuto;
        // The ball rests for a free kick, so nothing moves it during the frame.
        pt.lancamento = lance::falta;
        reiniciar(pt, pt.falta, 0);
        pt.bola.x = pt.bola.alvo_x = c.x;
        pt.bola.alvo_y = pt.bola.y;
        p.mensagens.clear();
        EXPECT_EQ(quadro(vis, pt), !c.termina) << c.minuto << " min, ball at " << c.x;
        if (c.termina) {
            ASSERT_EQ(p.mensagens.size(), 1u);
            EXPECT_EQ(p.mensagens[0], "Fim de Jogo!\nResultado Final:\nUniao 2x1 Vila");
            EXPECT_EQ(p.sons.back().qual, amostra::fimjogo);
        } else {
            EXPECT_TRUE(p.mensagens.empty());
        }
    }
}

TEST_F(Quadro, ReplaysSwitchOffForGoodOnASlowMachine) {
    p.custo_quadro_us = 30000;  // about 33 frames a second
    jogar_ate([&] { return ms() > 4000; });
    EXPECT_TRUE(vis.sem_replay);
    EXPECT_EQ(jan.rec.replay, nullptr);
    vis.replay_pedido = true;
    jogar_quadros(1);
    EXPECT_FALSE(vis.replay_pedido);
}

TEST_F(Quadro, ReplaysStayOnAtSixtyFourFramesASecond) {
    jogar_ate([&] { return ms() > 6000; });
    EXPECT_FALSE(vis.sem_replay);
    EXPECT_GT(vis.contareplay, 0);
}

TEST_F(Quadro, ReplayShowsTheRecordedFramesWithTheClockFrozen) {
    jogar_ate([&] { return ms() > 20000; });
    vis.contareplay = 30;
    const int antes = segundos_de_jogo();
    const int mostrados = p.quadros_mostrados;
    const int apitos = p.quantos(amostra::fimjogo);
    const long long jogo_antes = p.tempo_de_jogo_us();
    apertar(tecla::r);
    p.ao_mostrar = [&] { apertar(tecla::r, false); };
    pt.bola.x = 200;  // in open play: no whistle after the replay
    quadro(vis, pt);
    p.ao_mostrar = nullptr;
    // The 30 recorded pictures, then the live frame; each picture stays two ticks of
    // real time, while the game's time moves only by the frame's own tick.
    EXPECT_EQ(p.quadros_mostrados - mostrados, 31);
    EXPECT_EQ(p.esperas_paradas, 60);
    EXPECT_EQ(p.tempo_de_jogo_us() - jogo_antes, TIQUE_US);
    EXPECT_EQ(segundos_de_jogo(), antes);
    EXPECT_EQ(p.quantos(amostra::fimjogo), apitos);

    // After a goal the ball waits on the centre spot: the whistle restarts play.
    apertar(tecla::r);
    p.ao_mostrar = [&] { apertar(tecla::r, false); };
    pt.bola.x = BOLA_CENTRO_X;
    pt.bola.y = BOLA_CENTRO_Y;
    quadro(vis, pt);
    p.ao_mostrar = nullptr;
    EXPECT_EQ(p.quantos(amostra::fimjogo), apitos + 1);
}

TEST_F(Quadro, EnterEndsAReplayPlayback) {
    vis.contareplay = 100;
    const int mostrados = p.quadros_mostrados;
    apertar(tecla::r);
    int n = 0;
    p.ao_mostrar = [&] {
        apertar(tecla::r, false);
        if (++n == 5) apertar(tecla::enter);
    };
    quadro(vis, pt);
    p.ao_mostrar = nullptr;
    EXPECT_EQ(p.quadros_mostrados - mostrados, 6);
}

// A whole match: the half-time box, the second half, then the final whistle and the
// result box with the score of the match, and the frame reports the end.
TEST_F(Quadro, AWholeMatchEndsAtFullTimeWithTheResultBox) {
    jogar_ate([] { return false; }, 60000);
    ASSERT_TRUE(terminou);
    ASSERT_EQ(p.mensagens.size(), 2u);
    EXPECT_EQ(p.mensagens[0], "Fim do Primeiro Tempo");
    EXPECT_EQ(p.mensagens[1], std::string("Fim de Jogo!\nResultado Final:\n") + lg.equipe[pt.lados[0].clube].nome +
                                  " " + std::to_string(pt.lados[0].figuras.gols) + "x" + std::to_string(pt.lados[1].figuras.gols) +
                                  " " + lg.equipe[pt.lados[1].clube].nome);
    EXPECT_EQ(p.sons.back().qual, amostra::fimjogo);
    // The whistle waits for the ball to reach the middle after the 90th minute.
    EXPECT_GE(pt.min, 91);
    EXPECT_LE(pt.min, 93);
    EXPECT_EQ(pt.periodo, 2);
    // Two kick-off sequences and the minutes of 3 s played, plus the wait for the ball
    // to reach the middle at the end of the first half and the goals' replays.
    EXPECT_GT(ms(), 2 * SEQUENCIA_SAIDA_MS + pt.min * 3000);
    EXPECT_LT(ms(), 2 * SEQUENCIA_SAIDA_MS + pt.min * 3000 + 60000);
}

}  // namespace
}  // namespace jogo
