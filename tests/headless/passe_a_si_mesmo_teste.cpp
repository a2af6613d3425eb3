// A ball a player plays to himself, when nobody stands ahead, over a whole match: it is
// neither counted, nor heard, nor told as a pass, and the football is the same as
// before it stopped being one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "estado_teste.h"
#include "core/contagem.h"
#include "core/partida.h"
#include "data/liga.h"
#include "quadro/narracao.h"
#include "quadro/partida_sem_tela.h"

namespace jogo {
namespace {

// FNV-1a over the values of one frame.
struct impressao_fnv {
    std::uint64_t h = 0xcbf29ce484222325ull;
    template <typename T>
    void somar(const T& v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (const unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    }
};

// Everything on the pitch after a frame: the ball and its target, every body, who has
// the ball, the state of play, the score and the clock.
void somar_o_campo(impressao_fnv& f) {
    for (const float v :
         {pt.bola.x, pt.bola.y, pt.bola.alvo_x, pt.bola.alvo_y, pt.bola.altura, pt.lados[0].goleiro[0].x,
          pt.lados[0].goleiro[0].y, pt.lados[1].goleiro[0].x, pt.lados[1].goleiro[0].y})
        f.somar(v);
    for (int i = 0; i < 10; ++i)
        for (const lado_da_partida& l : pt.lados) {
            f.somar(l.jogador[i].x);
            f.somar(l.jogador[i].y);
        }
    for (const int v : {pt.time_bola, pt.jogador_bola, static_cast<int>(pt.lancamento), pt.lados[0].figuras.gols,
                        pt.lados[1].figuras.gols, pt.min, pt.seg})
        f.somar(v);
}

int passes_dos_jogadores() {
    int n = 0;
    for (const lado_da_partida& l : pt.lados)
        for (const numeros_jogador& j : l.numeros) n += j.passes;
    return n;
}

// Seed 6 of the default league, whose forwards play the ball to themselves ten times
// or more, every frame folded into one number. First taken when such a ball still
// counted as a pass, and found the same without counting it; taken again, from the
// same rules, when a goal's replay stopped running the clocks on and when the match
// took its own random source (each changed the football on purpose).
constexpr std::uint64_t CAMPO_DA_SEMENTE_6 = 0x5088170181e92257ull;

TEST(PasseASiMesmo, IsNeitherCountedNorHeardNorToldAndTheFootballStaysTheSame) {
    impressao_fnv campo;
    int a_si = 0, passes = 0, contados = 0;
    std::string falha;
    // Who had the ball after the frame before: the passer of a pass played in this one,
    // unless the ball changed sides in between (then the interceptor plays it on).
    int lado_antes = -1, portador_antes = -1, contados_antes = 0;
    lance estado_antes = lance::saida;
    opcoes_partida o;
    o.semente = 6;
    o.apos_quadro = [&] {
        somar_o_campo(campo);
        const int contados_agora = passes_dos_jogadores();
        // A ball played in this frame has not moved from where it was played.
        const bool jogada = (pt.lancamento == lance::passe_rasteiro || pt.lancamento == lance::cruzamento) &&
                            pt.bola.origem_x == pt.bola.x && pt.bola.origem_y == pt.bola.y;
        if (jogada && pt.time_bola == lado_antes) {
            const bool para_si = estado_antes != lance::bola_do_goleiro && pt.jogador_bola == portador_antes;
            char linha[TAMANHO_NARRACAO];
            compor_narracao(pt, linha);
            const std::string quando = std::to_string(pt.min) + ":" + std::to_string(pt.seg) + " ";
            if (para_si) {
                ++a_si;
                if (contar_passes() > 0) falha += quando + "a ball to himself asks for the pass sound\n";
                if (contados_agora != contados_antes) falha += quando + "a ball to himself counted as a pass\n";
                if (std::strstr(linha, " faz um passe em direcao a ") || std::strstr(linha, " tenta um Cruzamento para "))
                    falha += quando + "told as a pass: " + linha + "\n";
            } else {
                ++passes;
                if (contar_passes() == 0) falha += quando + "a pass without its sound\n";
                if (contados_agora != contados_antes + 1) falha += quando + "a pass not counted once\n";
            }
        }
        contados += contados_agora - contados_antes;
        contados_antes = contados_agora;
        lado_antes = pt.time_bola;
        portador_antes = pt.jogador_bola;
        estado_antes = pt.lancamento;
    };
    const resultado_partida r = jogar_sem_tela(pt, lg, o);
    ASSERT_TRUE(r.ate_o_fim);
    EXPECT_EQ(falha, "");
    EXPECT_GE(a_si, 10) << "the match holds balls played to oneself";
    EXPECT_GT(passes, 50);
    // The sides' figures count what the players' figures count, and no more.
    const figuras_lado ambos = somadas(r.figuras[0], r.figuras[1]);
    EXPECT_EQ(ambos.passes + ambos.cruzamentos, contados);
    EXPECT_EQ(campo.h, CAMPO_DA_SEMENTE_6);
}

}  // namespace
}  // namespace jogo
