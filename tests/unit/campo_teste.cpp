// The drawing on the pitch: offside flags, players in their order and size, and the ball.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>

#include "estado_teste.h"
#include "core/partida.h"
#include "pixels_teste.h"
#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "sim/passos.h"
#include "tela_teste.h"
#include "um_passo.h"
#include "nome_do_caso.h"

namespace jogo {
namespace {

using Campo = TelaTeste;

long pixels_acesos(BITMAP* b) { return pixels_fora_da_cor(b, makecol(0, 0, 0)); }

long opacos(BITMAP* figura) { return pixels_fora_da_cor(figura, bitmap_mask_color(figura)); }

// In the second half the sides change ends: home stands at 500, away at 300, in line.
void segundo_tempo() {
    pt.periodo = 2;
    for (int i = 0; i < 10; ++i) pt.lados[0].jogador[i].x = 500, pt.lados[1].jogador[i].x = 300;
}

struct caso_bandeira {
    const char* o_que;
    std::function<void()> preparar;
    int lado, slot;  // the flagged player, or lado -1 for none
};
void PrintTo(const caso_bandeira& c, std::ostream* os) { *os << c.o_que; }

// Home outfielders stand at x 300, away ones at x 500 and the ball at 377 unless a case
// moves them. In the first half home attacks toward growing x.
const caso_bandeira BANDEIRAS[] = {
    {"in line", [] {}, -1, 0},
    {"home forward beyond all and the ball", [] { pt.lados[0].jogador[9].x = 550.6f; }, 0, 9},
    {"no flag during a goal", [] { pt.lados[0].jogador[9].x = 550, pt.golaco = true; }, -1, 0},
    {"level with the last opponent", [] { pt.lados[0].jogador[9].x = 500; }, -1, 0},
    {"behind the ball", [] { pt.lados[0].jogador[9].x = 550, pt.bola.x = 560; }, -1, 0},
    {"level with the ball", [] { pt.lados[0].jogador[9].x = 550, pt.bola.x = 550; }, -1, 0},
    {"the keeper does not make the line", [] { pt.lados[0].jogador[9].x = 700, pt.lados[1].goleiro[0].x = 760; }, 0, 9},
    // While a pass is under way the referee judges from where it was played, as the
    // flag he raises as it arrives: the ball run on past a forward does not clear him.
    {"a pass under way: beyond where it was played from",
     [] {
         pt.lados[0].jogador[9].x = 550, pt.bola.x = 560, pt.bola.origem_x = 377, pt.bola.alvo_x = 700;
         pt.lancamento = lance::passe_rasteiro, pt.time_bola = 0, pt.jogador_bola = 5;
     },
     0, 9},
    {"away forward beyond all and the ball", [] { pt.lados[1].jogador[2].x = 250; }, 1, 2},
    {"away forward behind the ball", [] { pt.lados[1].jogador[2].x = 250, pt.bola.x = 200; }, -1, 0},
    {"first half: home deep in his own half", [] { pt.lados[0].jogador[3].x = 100; }, -1, 0},
    {"second half: in line", [] { segundo_tempo(); }, -1, 0},
    {"second half: away attacks toward growing x", [] { segundo_tempo(), pt.lados[1].jogador[2].x = 550; }, 1, 2},
    {"second half: home attacks toward the left goal", [] { segundo_tempo(), pt.lados[0].jogador[3].x = 250; }, 0, 3},
    {"second half: home beyond the away side is not offside", [] { segundo_tempo(), pt.lados[0].jogador[9].x = 550; },
     -1, 0},
    {"second half: no flag during a goal", [] { segundo_tempo(), pt.lados[0].jogador[3].x = 250, pt.golaco = true; },
     -1, 0},
};

class CampoImpedimento : public TelaTeste, public ::testing::WithParamInterface<caso_bandeira> {};

TEST_P(CampoImpedimento, OffsideFlagsBesidePlayersBeyondTheLineAndTheBall) {
    const caso_bandeira& c = GetParam();
    c.preparar();
    impedimento_existe(pt);  // the referee sees who stands offside; the screen flags them
    clear_to_color(jan.rec.buffer, makecol(0, 0, 0));
    bandeiras_impedimento(jan.rec.buffer);
    if (c.lado < 0) {
        EXPECT_EQ(pixels_acesos(jan.rec.buffer), 0);
        return;
    }
    const jogadores& j = pt.lados[c.lado].jogador[c.slot];
    EXPECT_TRUE(
        mostra_figura(jan.rec.buffer, static_cast<int>(j.x + 25), static_cast<int>(j.y), jan.rec.flag_impedido));
    EXPECT_EQ(pixels_acesos(jan.rec.buffer), opacos(jan.rec.flag_impedido)) << "one flag only";
}

INSTANTIATE_TEST_SUITE_P(Casos, CampoImpedimento, ::testing::ValuesIn(BANDEIRAS), nome_do_caso<caso_bandeira>);

TEST_F(Campo, HeadingPlayerIsDrawnLargerFromHisCorner) {
    pt.lados[0].jogador[2].x = 100.7f, pt.lados[0].jogador[2].y = 200.2f;
    // A header of his in flight, its moment not yet over.
    pt.time_bola = 0, pt.jogador_bola = 2, pt.lancamento = lance::chute, pt.chute_de_cabeca = true;
    reiniciar(pt, pt.cabecada);
    clear_to_color(jan.rec.buffer, makecol(0, 0, 0));
    desenhar_jogadores(jan.rec.buffer);
    const int preto = makecol(0, 0, 0);
    EXPECT_EQ(getpixel(jan.rec.buffer, 100, 200), camisa_home);
    EXPECT_EQ(getpixel(jan.rec.buffer, 154, 254), camisa_home);
    EXPECT_EQ(getpixel(jan.rec.buffer, 155, 254), preto);
    EXPECT_EQ(getpixel(jan.rec.buffer, 154, 255), preto);
    EXPECT_EQ(getpixel(jan.rec.buffer, 99, 200), preto);
    EXPECT_EQ(getpixel(jan.rec.buffer, 100, 199), preto);
    // The others keep 50 x 50.
    EXPECT_EQ(getpixel(jan.rec.buffer, 349, 149), camisa_home);
    EXPECT_EQ(getpixel(jan.rec.buffer, 350, 149), preto);
}

// Players who overlap take turns on top as `variacao` flips: home and away outfielders,
// and the keepers against everyone.
TEST_F(Campo, DrawingOrderAlternatesEveryHalfSecond) {
    pt.lados[0].jogador[0].x = pt.lados[1].jogador[0].x = 300;
    pt.lados[0].jogador[0].y = pt.lados[1].jogador[0].y = 100;
    pt.lados[0].goleiro[0].x = 520, pt.lados[0].goleiro[0].y = 430;  // over away slot 8 at (500, 430)
    struct caso {
        int variacao, linha_por_cima, goleiro_ou_linha;
    };
    const caso casos[] = {{0, camisa_away, camisa_home}, {1, camisa_home, camisa_away}};
    for (const caso& c : casos) {
        pt.tique = c.variacao ? 32 : 0;  // 500 ms of the game's time into the match, or none
        clear_to_color(jan.rec.buffer, makecol(0, 0, 0));
        desenhar_jogadores(jan.rec.buffer);
        EXPECT_EQ(getpixel(jan.rec.buffer, 320, 120), c.linha_por_cima) << c.variacao;
        EXPECT_EQ(getpixel(jan.rec.buffer, 530, 440), c.goleiro_ou_linha) << c.variacao;
    }
}

TEST_F(Campo, BallRadiusFollowsItsDrawingSize) {
    struct caso {
        float largura;
        int raio;
    };
    const caso casos[] = {{50, 3}, {60.8f, 13}, {53.5f, 6}};
    for (const caso& c : casos) {
        pt.bola.largura = c.largura;
        pt.bola.x = 200.9f, pt.bola.y = 300.4f;
        clear_to_color(jan.rec.buffer, makecol(0, 0, 0));
        desenhar_bola(jan.rec.buffer);
        const int amarelo = makecol(200, 200, 0), preto = makecol(0, 0, 0), mascara = makecol(255, 0, 255);
        EXPECT_EQ(getpixel(jan.rec.bola3, 25, 25), amarelo) << c.largura;
        EXPECT_EQ(getpixel(jan.rec.bola3, 25 + c.raio - 1, 25), amarelo) << c.largura;
        EXPECT_EQ(getpixel(jan.rec.bola3, 25 + c.raio, 25), preto) << c.largura;
        EXPECT_EQ(getpixel(jan.rec.bola3, 25 + c.raio + 1, 25), mascara) << c.largura;
        EXPECT_EQ(getpixel(jan.rec.bola3, 0, 0), mascara) << c.largura;
        // Drawn with its corner at the ball's position, transparent around it.
        EXPECT_TRUE(mostra_figura(jan.rec.buffer, 200, 300, jan.rec.bola3)) << c.largura;
        EXPECT_EQ(getpixel(jan.rec.buffer, 200, 300), preto) << c.largura;
    }
}

}  // namespace
}  // namespace jogo
