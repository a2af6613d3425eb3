// The pictures the user sees are the scenes they show: every picture of real play, of
// the pause and of the replays, drawn incrementally into the buffer and copied to a
// screen by the program's own copy, equals the same scene drawn whole on a fresh
// bitmap and copied masked. The replay shows, slot for slot, the pictures recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "estado_teste.h"
#include "conferir_desenho.h"
#include "pixels_teste.h"
#include "core/partida.h"
#include "data/liga.h"
#include "present/janela.h"
#include "quadro/partida_sem_tela.h"
#include "plataforma_teste.h"
#include "present/desenho.h"
#include "present/fundo.h"
#include "present/recursos.h"
#include "quadro/quadro.h"

namespace jogo {
namespace {

class MesmasFiguras : public ::testing::Test {
protected:
    void SetUp() override {
        montar_partida(pt, vis, lg, p, 6);
        p.ao_mostrar = [this] { mostrado(); };
        inteira = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    }

    void TearDown() override {
        EXPECT_EQ(conferir.falha, "");
        desmontar_partida(pt, vis);
        destroy_bitmap(inteira);
    }

    // One frame; the pictures the recorder took are kept as fingerprints of what a
    // replay of their slot must show: the scene whole, with the slot's badge.
    bool jogar_quadro() {
        mostrados = 0;
        pausa_prevista = p.apertada(tecla::p);
        replay_previsto = !vis.sem_replay && (p.apertada(tecla::r) || vis.replay_pedido) ? vis.contareplay : 0;
        const bool segue = quadro(vis, pt);
        if (vis.desenha && !vis.sem_replay && vis.variareplay == 1) {
            const int slot = (vis.contareplay + QUADROS_REPLAY - 1) % QUADROS_REPLAY;
            desenhar_cena_inteira(jan, pt, inteira, jan.ultima_cena, jan.rec.r[slot % 12]);
            anel[slot] = impressao(inteira);
            ++gravados;
        }
        return segue;
    }

    template <typename Parar>
    void jogar_ate(Parar parar, int maximo = 20000) {
        for (int n = 0; n < maximo && !HasFatalFailure(); ++n)
            if (!jogar_quadro() || parar()) return;
        FAIL() << "the moment awaited did not come in " << maximo << " frames";
    }

    void mostrado() {
        const int n = mostrados++;
        if (conferindo) conferir();
        // C resumes after three pictures of the pause.
        if (pausa_prevista && mostrados == quadros_de_pausa()) p.apertar(tecla::c);
        if (n < quadros_de_pausa()) {
            ++pausas_vistas;
            return;
        }
        const int per = n - quadros_de_pausa();
        if (per >= replay_previsto) return;
        ASSERT_NE(anel[per], 0u) << "replay frame " << per << " was never recorded";
        EXPECT_EQ(impressao(conferir.tela), anel[per]) << "replay frame " << per;
        ++replays_vistos;
    }
    int quadros_de_pausa() const { return pausa_prevista ? 3 : 0; }

    plataforma_teste p;
    conferente_do_desenho conferir;
    BITMAP* inteira = nullptr;
    std::vector<std::uint64_t> anel = std::vector<std::uint64_t>(QUADROS_REPLAY, 0);
    bool conferindo = true;
    bool pausa_prevista = false;
    int replay_previsto = 0, mostrados = 0;
    int replays_vistos = 0, pausas_vistas = 0, gravados = 0;
};

// Seed 6 scores in the third minute: the kick-off sequence, open play, the goal and
// its celebration, then the replay of the attack and the restart.
TEST_F(MesmasFiguras, EveryScreenAndReplayFrameUpToAGoalsReplayAndTheRestart) {
    jogar_ate([] { return pt.golaco; });
    jogar_ate([] { return !pt.golaco; });
    ASSERT_TRUE(vis.replay_pedido);
    const int a_mostrar = vis.contareplay;
    ASSERT_GT(a_mostrar, 20);
    jogar_quadro();
    EXPECT_EQ(replays_vistos, a_mostrar);
    jogar_ate([&] { return ms_desde(pt, pt.comeco) > 3000; });
    EXPECT_GT(conferir.conferidos, 1500);
    EXPECT_GT(gravados, 800);
}

// The ends change and the second half's kick-off sequence shows its own texts.
TEST_F(MesmasFiguras, EveryScreenAcrossHalfTime) {
    conferindo = false;
    vis.desenha = false;
    jogar_ate([] { return pt.min >= 44; });
    vis.desenha = true;
    conferindo = true;
    jogar_ate([] { return pt.periodo == 2; });
    jogar_ate([] { return ms_desde(pt, pt.comeco) > SEQUENCIA_SAIDA_MS + 6000; });
    EXPECT_GT(conferir.conferidos, 1500);
}

// A pause in open play, then R held for a frame: the replay of what was recorded.
TEST_F(MesmasFiguras, PauseAndAReplayOnRequest) {
    jogar_ate([] { return ms_desde(pt, pt.comeco) > SEQUENCIA_SAIDA_MS + 3000; });
    p.apertar(tecla::p);
    jogar_quadro();
    p.apertar(tecla::p, false);
    p.apertar(tecla::c, false);
    EXPECT_EQ(pausas_vistas, 3);

    jogar_ate([] { return vis.contareplay > 30; });
    const int a_mostrar = vis.contareplay;
    p.apertar(tecla::r);
    jogar_quadro();
    p.apertar(tecla::r, false);
    EXPECT_EQ(replays_vistos, a_mostrar);
    jogar_ate([&] { return ms_desde(pt, pt.comeco) > SEQUENCIA_SAIDA_MS + 8000; });
}

// The ring goes round: after 320 recorded frames without a new attack's start the
// oldest are overwritten, and a replay shows what the slots hold then.
TEST_F(MesmasFiguras, AReplayAfterTheRingWentRound) {
    jogar_ate([] { return ms_desde(pt, pt.comeco) > SEQUENCIA_SAIDA_MS - 2000; });
    // Nobody moves in the kick-off sequence, so nothing restarts the recording.
    ASSERT_EQ(pt.lancamento, lance::saida);
    ASSERT_GT(gravados, QUADROS_REPLAY);
    p.apertar(tecla::r);
    jogar_quadro();
    p.apertar(tecla::r, false);
    EXPECT_EQ(replays_vistos, vis.contareplay);
}

// A club colour equal to the mask colour is transparent on the screen too: where the
// buffer holds it, the screen keeps what it showed. The copy stays masked then.
TEST_F(MesmasFiguras, AClubColourOfTheMaskColourKeepsTheMaskedCopy) {
    int(&cor)[3] = pt.lados[0].equipe.cora1;  // the colour the home side wears
    cor[0] = 255, cor[1] = 0, cor[2] = 255;
    liberar_fundo(jan);
    preparar_fundo(jan, pt);
    ASSERT_FALSE(jan.fundo.sem_mascara);
    jogar_ate([] { return ms_desde(pt, pt.comeco) > SEQUENCIA_SAIDA_MS + 4000; });
    EXPECT_GT(pixels_da_cor(jan.rec.buffer, bitmap_mask_color(jan.rec.buffer)), 0);
    EXPECT_GT(conferir.conferidos, 1000);
}

// Where no drawing can leave the mask colour, the copies are plain: the buffer never
// holds it, in open play as in the kick-off sequence.
TEST_F(MesmasFiguras, TheBufferNeverHoldsTheMaskColourWithTheLeaguesColours) {
    ASSERT_TRUE(jan.fundo.sem_mascara);
    jogar_ate([] { return ms_desde(pt, pt.comeco) > SEQUENCIA_SAIDA_MS + 3000; });
    EXPECT_EQ(pixels_da_cor(jan.rec.buffer, bitmap_mask_color(jan.rec.buffer)), 0);
    EXPECT_GT(conferir.conferidos, 1000);
}

}  // namespace
}  // namespace jogo
