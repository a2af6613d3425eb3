// The pictures the user sees, against the old drawing, pixel by pixel: every screen of
// real play, of the pause and of the replays. The old way is drawn beside the program
// each frame: every layer from a cleared buffer, masked copies, and a ring of whole
// pictures (kept here as fingerprints, 320 of them being 700 MB).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/estado.h"
#include "data/tabelas.h"
#include "desenho_antigo.h"
#include "partida_sem_tela.h"
#include "plataforma_teste.h"
#include "present/fundo.h"
#include "present/recursos.h"
#include "present/tela.h"
#include "quadro.h"

namespace jogo {
namespace {

// The virtual clock with a memory screen that takes the program's own screen copy.
class plataforma_com_tela : public plataforma_teste {
public:
    BITMAP* tela = nullptr;
    void mostrar(BITMAP* quadro) override {
        copiar_para_tela(tela, quadro);
        plataforma_teste::mostrar(quadro);
    }
};

BITMAP* preto(int largura, int altura) {
    BITMAP* b = create_bitmap(largura, altura);
    clear_to_color(b, makecol(0, 0, 0));
    return b;
}

::testing::AssertionResult iguais(BITMAP* a, BITMAP* b, const char* o_que) {
    const antigo::diferenca d = antigo::comparar(a, b);
    if (d.pixels == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << o_que << ": " << d.pixels << " pixels differ, the first at (" << d.x
                                         << ", " << d.y << ")";
}

class MesmasFiguras : public ::testing::Test {
protected:
    void SetUp() override { montar(6); }

    void montar(unsigned semente) {
        montar_partida(p, semente);
        // The window opens black.
        p.tela = preto(LARGURA_TELA, ALTURA_TELA);
        tela_antiga = preto(LARGURA_TELA, ALTURA_TELA);
        buffer_antigo = preto(LARGURA_TELA, ALTURA_TELA);
        gravado_antigo = create_bitmap(LARGURA_TELA, ALTURA_TELA);
        p.ao_mostrar = [this] { conferir(); };
    }

    void TearDown() override {
        desmontar_partida();
        for (BITMAP* b : {p.tela, tela_antiga, buffer_antigo, gravado_antigo}) destroy_bitmap(b);
    }

    // One frame, the old pictures drawn beside it; the recorder's pictures are kept.
    bool jogar_quadro() {
        mostrados = 0;
        pausa_prevista = p.apertada(tecla::p);
        replay_previsto = !tirareplay && (p.apertada(tecla::r) || fazreplay) ? contareplay : 0;
        const bool segue = quadro();
        // The recorder took this frame when its toggle was raised.
        if (quadro_desenha && !tirareplay && variareplay == 1) gravar_antigo((contareplay + QUADROS_REPLAY - 1) % QUADROS_REPLAY);
        return segue;
    }

    template <typename Parar>
    void jogar_ate(Parar parar, int maximo = 20000) {
        for (int n = 0; n < maximo && !HasFatalFailure(); ++n)
            if (!jogar_quadro() || parar()) return;
        FAIL() << "the moment awaited did not come in " << maximo << " frames";
    }

    // The old recorder: the buffer copied masked into the ring frame, the badge over it.
    void gravar_antigo(int slot) {
        blit(buffer_antigo, gravado_antigo, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
        antigo::carimbar_replay(gravado_antigo, slot);
        anel[slot] = antigo::impressao(gravado_antigo);
        ++gravados;
    }

    // Each picture the program puts on the screen, against the old one.
    void conferir() {
        const int n = mostrados++;
        // C resumes after three pictures of the pause.
        if (pausa_prevista && mostrados == quadros_de_pausa()) p.apertar(tecla::c);
        if (!conferindo || HasFailure()) return;  // the first picture that differs is enough
        if (n < quadros_de_pausa()) return conferir_pausa();
        const int per = n - quadros_de_pausa();
        if (per < replay_previsto) return conferir_replay(per);
        antigo::desenhar_quadro(buffer_antigo);
        antigo::copiar_mascarado(tela_antiga, buffer_antigo);
        EXPECT_TRUE(iguais(rec.buffer, buffer_antigo, "buffer")) << "at " << p.agora_us / 1000 << " ms";
        EXPECT_TRUE(iguais(p.tela, tela_antiga, "screen")) << "at " << p.agora_us / 1000 << " ms";
        ++conferidos;
    }

    void conferir_replay(int per) {
        ASSERT_NE(anel[per], 0u) << "replay frame " << per << " was never recorded";
        EXPECT_EQ(antigo::impressao(p.tela), anel[per]) << "replay frame " << per;
        ++replays_conferidos;
    }

    void conferir_pausa() {
        draw_sprite(buffer_antigo, rec.pausa, 250, 300);
        antigo::copiar_mascarado(tela_antiga, buffer_antigo);
        EXPECT_TRUE(iguais(p.tela, tela_antiga, "paused screen"));
        ++pausas_conferidas;
    }
    int quadros_de_pausa() const { return pausa_prevista ? 3 : 0; }

    plataforma_com_tela p;
    BITMAP *tela_antiga = nullptr, *buffer_antigo = nullptr, *gravado_antigo = nullptr;
    std::vector<std::uint64_t> anel = std::vector<std::uint64_t>(QUADROS_REPLAY, 0);
    bool conferindo = true;
    bool pausa_prevista = false;
    int replay_previsto = 0, mostrados = 0;
    int conferidos = 0, replays_conferidos = 0, pausas_conferidas = 0, gravados = 0;
};

// Seed 6 scores in the third minute: the kick-off sequence, open play, the goal and
// its celebration, then the replay of the attack and the restart.
TEST_F(MesmasFiguras, EveryScreenAndReplayFrameUpToAGoalsReplayAndTheRestart) {
    jogar_ate([] { return golaco.load(); });
    jogar_ate([] { return !golaco.load(); });
    ASSERT_TRUE(fazreplay);
    const int a_mostrar = contareplay;
    ASSERT_GT(a_mostrar, 20);
    jogar_quadro();
    EXPECT_EQ(replays_conferidos, a_mostrar);
    jogar_ate([&] { return comeco > 3000; });
    EXPECT_GT(conferidos, 1500);
    EXPECT_GT(gravados, 800);
}

// The ends change and the second half's kick-off sequence shows its own texts.
TEST_F(MesmasFiguras, EveryScreenAcrossHalfTime) {
    conferindo = false;
    quadro_desenha = false;
    jogar_ate([] { return min >= 44; });
    quadro_desenha = true;
    conferindo = true;
    jogar_ate([] { return std::strcmp(periodo, "Segundo Tempo") == 0; });
    jogar_ate([] { return comeco > SEQUENCIA_SAIDA_MS + 6000; });
    EXPECT_GT(conferidos, 1500);
}

// A pause in open play, then R held for a frame: the replay of what was recorded.
TEST_F(MesmasFiguras, PauseAndAReplayOnRequest) {
    jogar_ate([] { return comeco > SEQUENCIA_SAIDA_MS + 3000; });
    p.apertar(tecla::p);
    jogar_quadro();
    p.apertar(tecla::p, false);
    p.apertar(tecla::c, false);
    EXPECT_EQ(pausas_conferidas, 3);

    jogar_ate([] { return contareplay > 30; });
    const int a_mostrar = contareplay;
    p.apertar(tecla::r);
    jogar_quadro();
    p.apertar(tecla::r, false);
    EXPECT_EQ(replays_conferidos, a_mostrar);
    jogar_ate([&] { return comeco > SEQUENCIA_SAIDA_MS + 8000; });
}

// The ring goes round: after 320 recorded frames without a new attack's start the
// oldest are overwritten, and a replay shows what the slots hold then.
TEST_F(MesmasFiguras, AReplayAfterTheRingWentRound) {
    jogar_ate([] { return comeco > SEQUENCIA_SAIDA_MS - 2000; });
    // Nobody moves in the kick-off sequence, so nothing restarts the recording.
    ASSERT_EQ(lancamento, LANCE_SAIDA);
    ASSERT_GT(gravados, QUADROS_REPLAY);
    p.apertar(tecla::r);
    jogar_quadro();
    p.apertar(tecla::r, false);
    EXPECT_EQ(replays_conferidos, contareplay);
}

// A club colour equal to the mask colour is transparent on the screen too: where the
// buffer holds it, the screen keeps what it showed. The copy stays masked then.
TEST_F(MesmasFiguras, AClubColourOfTheMaskColourKeepsTheMaskedCopy) {
    int(&cor)[3] = equipe[cod_home].cora1;
    cor[0] = 255, cor[1] = 0, cor[2] = 255;
    liberar_fundo();
    preparar_fundo();
    ASSERT_FALSE(fundo.sem_mascara);
    tirareplay = true;  // the old ring kept whatever its frames held under the mask
    jogar_ate([] { return comeco > SEQUENCIA_SAIDA_MS + 4000; });
    EXPECT_GT(antigo::pixels_de_mascara(buffer_antigo), 0);
    EXPECT_GT(conferidos, 1000);
}

// Where no drawing can leave the mask colour, the copies are plain: the buffer never
// holds it, in open play as in the kick-off sequence.
TEST_F(MesmasFiguras, TheBufferNeverHoldsTheMaskColourWithTheLeaguesColours) {
    ASSERT_TRUE(fundo.sem_mascara);
    jogar_ate([] { return comeco > SEQUENCIA_SAIDA_MS + 3000; });
    EXPECT_EQ(antigo::pixels_de_mascara(rec.buffer), 0);
    EXPECT_EQ(antigo::pixels_de_mascara(buffer_antigo), 0);
}

}  // namespace
}  // namespace jogo
