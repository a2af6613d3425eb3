// The replay guard judges the machine by the frames it draws in play: a pause or a
// replay stops the frame count without meaning the machine is slow, so every goal of
// a match gets its replay and R keeps working; a machine that really draws fewer
// than 40 frames a second of play still loses its replays.
#include <gtest/gtest.h>

#include <vector>

#include "estado_teste.h"
#include "conferir_desenho.h"

#include "core/partida.h"
#include "present/janela.h"
#include "quadro/partida_sem_tela.h"
#include "partida_virtual.h"
#include "present/recursos.h"
#include "quadro/quadro.h"

namespace jogo {
namespace {

#ifdef PARTIDA_SANITIZE
constexpr int PARTIDAS_COM_GOLS = 1;  // the same checks, one match under the sanitizers
#else
constexpr int PARTIDAS_COM_GOLS = 4;
#endif

// A frame that put more than its own picture on the screen played a replay.
class contador_de_replays {
public:
    void operator()() {
        const int agora = static_cast<plataforma_virtual*>(vis.plat)->quadros_mostrados;
        if (agora - antes_ > 1) ++replays;
        antes_ = agora;
    }
    int replays = 0;

private:
    int antes_ = 0;
};

// The first seeds of the default fixture whose matches score twice or more, found by
// playing them headless without drawing (milliseconds each): the sweep below draws and
// checks only matches that test the replays.
std::vector<unsigned> sementes_com_gols(int quantas) {
    std::vector<unsigned> sementes;
    for (unsigned semente = 1; static_cast<int>(sementes.size()) < quantas && semente < 200; ++semente) {
        opcoes_partida o;
        o.semente = semente;
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        if (r.placar[0] + r.placar[1] >= 2) sementes.push_back(semente);
    }
    return sementes;
}

// Whole matches with drawing, as the program plays them: each goal is replayed.
TEST(ReplayGuarda, EveryGoalOfAMatchIsReplayed) {
    const std::vector<unsigned> sementes = sementes_com_gols(PARTIDAS_COM_GOLS);
    ASSERT_EQ(static_cast<int>(sementes.size()), PARTIDAS_COM_GOLS);
    for (const unsigned semente : sementes) {
        contador_de_replays contador;
        bool desligou = false;
        conferente_do_desenho conferir;
        opcoes_partida o;
        o.semente = semente;
        o.desenhar = true;
        o.vendo = &vis;
        if (CONFERIR_PARTIDAS_INTEIRAS) o.ao_mostrar = [&] { conferir(); };
        o.apos_quadro = [&] {
            contador();
            desligou = desligou || vis.sem_replay;
        };
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        SCOPED_TRACE(::testing::Message() << "seed " << semente << ", " << r.placar[0] << "x" << r.placar[1]);
        // Every picture is its scene drawn whole.
        EXPECT_EQ(conferir.falha, "");
        if (CONFERIR_PARTIDAS_INTEIRAS) {
            EXPECT_GT(conferir.conferidos, 10000);
        }
        // Drawing changes nothing of the match: the goals are there.
        ASSERT_GE(r.placar[0] + r.placar[1], 2);
        ASSERT_TRUE(r.ate_o_fim);
        EXPECT_FALSE(desligou);
        EXPECT_EQ(contador.replays, r.placar[0] + r.placar[1]);
    }
}

class ReplayGuardaQuadro : public PartidaVirtual {
protected:
    // Plays until the recording has frames to show, well past the kick-off sequence.
    void jogar_ate_ter_gravado() {
        jogar_ate([&] { return ms() > 20000 && vis.contareplay > 60; });
        ASSERT_GT(vis.contareplay, 60);
    }

    // Holds R for one frame; the playback then runs to its end. The pictures shown.
    int replay_com_r() {
        const int antes = p.quadros_mostrados;
        apertar(tecla::r);
        p.ao_mostrar = [&] { apertar(tecla::r, false); };
        quadro(vis, pt);
        p.ao_mostrar = nullptr;
        return p.quadros_mostrados - antes;
    }

    // P, then C after `ms_pausa` milliseconds of the pause picture (a tick each).
    void pausar(long long ms_pausa) {
        const int fim = p.esperas_paradas + static_cast<int>(ms_pausa * 1000 / TIQUE_US);
        apertar(tecla::p);
        p.ao_mostrar = [&] {
            apertar(tecla::p, false);
            if (p.esperas_paradas >= fim) apertar(tecla::c);
        };
        quadro(vis, pt);
        p.ao_mostrar = nullptr;
        apertar(tecla::c, false);
    }

    // A second of play or more: the time the guard needs to judge.
    void jogar_tres_segundos() {
        const long long ate = ms() + 3000;
        jogar_ate([&] { return ms() >= ate; });
    }
};

// Ten seconds of play or more after a goal's replay, R held for a frame plays the new
// recording (once the ring holds an attack: it starts again as a side nears the box).
TEST(ReplayGuarda, RStillPlaysAfterAGoalsReplay) {
    contador_de_replays contador;
    int quadros_depois = -1, replays_com_r = 0;
    opcoes_partida o;
    o.semente = 6;
    o.desenhar = true;
    o.vendo = &vis;
    o.apos_quadro = [&] {
        auto& p = *static_cast<plataforma_virtual*>(vis.plat);
        const int antes = contador.replays;
        contador();
        if (p.apertada(tecla::r)) {
            p.apertar(tecla::r, false);
            replays_com_r += contador.replays - antes;
            quadros_depois = -2;  // done
        } else if (quadros_depois == -1 && contador.replays == 1) {
            quadros_depois = 0;
        } else if (quadros_depois >= 0 && ++quadros_depois >= 640 && vis.contareplay > 10) {
            p.apertar(tecla::r);  // with an attack in the ring to show
        }
    };
    const resultado_partida r = jogar_sem_tela(pt, lg, o);
    ASSERT_GT(r.placar[0] + r.placar[1], 0);
    EXPECT_EQ(quadros_depois, -2) << "R was never pressed after a goal's replay";
    EXPECT_EQ(replays_com_r, 1);
    EXPECT_EQ(contador.replays, r.placar[0] + r.placar[1] + 1);
}

TEST_F(ReplayGuardaQuadro, APauseOrAReplayHeldToItsEndLeavesReplaysOn) {
    jogar_ate_ter_gravado();
    pausar(5000);
    jogar_tres_segundos();
    EXPECT_FALSE(vis.sem_replay) << "after a pause of 5 s";

    jogar_ate_ter_gravado();
    vis.contareplay = 200;  // about 6 s of pictures, two ticks each
    EXPECT_EQ(replay_com_r(), 201);
    jogar_tres_segundos();
    EXPECT_FALSE(vis.sem_replay) << "after a replay of 6 s";

    // Both again, back to back, each spanning the turn of a second.
    pausar(500);
    replay_com_r();
    pausar(300);
    jogar_tres_segundos();
    EXPECT_FALSE(vis.sem_replay) << "after short pauses and a replay";
    EXPECT_GT(replay_com_r(), 1);
}

// Frames that cost more than 25 ms draw fewer than 40 a second: a pause or a replay
// only puts the verdict off until a second of play has been counted.
class ReplayGuardaLento : public ReplayGuardaQuadro, public ::testing::WithParamInterface<long long> {};

TEST_P(ReplayGuardaLento, ASlowMachineStillLosesItsReplays) {
    p.custo_quadro_us = GetParam();
    jogar_ate([&] { return ms() > 1500; });
    pausar(3000);
    EXPECT_FALSE(vis.sem_replay);
    jogar_tres_segundos();
    EXPECT_TRUE(vis.sem_replay);
    EXPECT_EQ(jan.rec.replay, nullptr);
    EXPECT_LE(replay_com_r(), 1) << "no replay picture: at most the frame's own, when it is on time";
}

INSTANTIATE_TEST_SUITE_P(CustoDoQuadro, ReplayGuardaLento, ::testing::Values(26000LL, 40000LL));

}  // namespace
}  // namespace jogo
