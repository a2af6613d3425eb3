// The drawing of the screen's strips: clock, panels in club colours, possession,
// commentary line and score.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "estado_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "pixels_teste.h"
#include "present/desenho.h"
#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "tela_teste.h"
#include "um_passo.h"

namespace jogo {
namespace {

using Painel = TelaTeste;

// Allegro's getpixel answers -1 for a point outside the bitmap, so the points compared here have
// to lie on the 800-pixel-wide frame to mean anything.
int em(BITMAP* b, ponto_tela p) { return getpixel(b, p.x, p.y); }

TEST_F(Painel, ClubColoursFillTheirRegionsOnly) {
    // The background goes in first because the fills stop at the outlines drawn in it. It also
    // makes the buffer equal to grama, so whatever differs afterwards was put there by
    // regioes_clube.
    draw_sprite(jan.rec.buffer, jan.rec.grama, 0, 0);
    regioes_clube(jan.rec.buffer);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MOLDURA_HOME), home2);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_INTERIOR_HOME), home1);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MOLDURA_AWAY), away2);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_INTERIOR_AWAY), away1);
    // The fills stay inside their regions: the pitch and the marker keep their colours.
    for (ponto_tela p : {ponto_tela{402, 341}, SEMENTE_MARCADOR_ESQUERDA, SEMENTE_MARCADOR_DIREITA})
        EXPECT_EQ(em(jan.rec.buffer, p), em(jan.rec.grama, p)) << p.x << ", " << p.y;
    // 800 * 105 is 84000 pixels, a strip the full width of the screen and 105 high. A fill that
    // escaped through a gap in its outline would spread over the pitch and change more than that.
    EXPECT_LT(pixels_diferentes(jan.rec.buffer, jan.rec.grama), 800 * 105) << "a fill leaked out of the bottom strip";
}

// Shares are cut to whole numbers, not rounded: 1 of 3 is 33.3 and shows 33%, 2 of 3 is 66.7 and
// shows 66%, so the two sides can add up to 99.
TEST_F(Painel, PossessionPercentagesAreTruncatedShares) {
    struct caso {
        int home, away;
        const char *linha_home, *linha_away;
    };
    // The label and its dots take 16 characters, so "33%" makes 19 and fills the panel. "100%"
    // would make 20 and costs a dot, while "0%" stays at 18 with its three dots, since nothing
    // pads the line out.
    const caso casos[] = {
        {1, 0, "Posse de Bola..100%", "Posse de Bola...0%"},  // a dot gives way: the panel holds 19
        {0, 1, "Posse de Bola...0%", "Posse de Bola..100%"},
        {1, 2, "Posse de Bola...33%", "Posse de Bola...66%"},
        {3, 1, "Posse de Bola...75%", "Posse de Bola...25%"},
    };
    for (const caso& c : casos) {
        pt.lados[0].posse = c.home;
        pt.lados[1].posse = c.away;
        // The buffer is wiped between cases so that a line left by the case before cannot satisfy
        // this one's checks.
        clear_to_color(jan.rec.buffer, makecol(0, 0, 0));
        paineis_estatisticas(jan.rec.buffer);
        // The text is in the side's second colour on its first, the colour that fills the panel's
        // interior. At 8 pixels a character, 19 characters from x 20 end at 172.
        EXPECT_TRUE(mostra_texto(jan.rec.buffer, 20, 618, c.linha_home, home2, home1)) << c.home << "/" << c.away;
        EXPECT_TRUE(mostra_texto(jan.rec.buffer, 628, 618, c.linha_away, away2, away1)) << c.home << "/" << c.away;
    }
}

// Each label is padded with dots to 16 characters, so the figures of all the lines start in one
// column, 128 pixels from the text's left edge, and grow to the right: "Desarmes" has 8 letters
// and 8 dots, "Passes Errados" 14 and 2. The lines stand 15 pixels apart, below possession at 618.
TEST_F(Painel, StatisticsLinesOfEachSide) {
    pt.lados[0].figuras.chutes = 4, pt.lados[0].figuras.passes_errados = 12, pt.lados[0].figuras.impedimentos = 1, pt.lados[0].figuras.desarmes = 9;
    pt.lados[1].figuras.chutes = 7, pt.lados[1].figuras.passes_errados = 0, pt.lados[1].figuras.impedimentos = 3, pt.lados[1].figuras.desarmes = 15;
    paineis_estatisticas(jan.rec.buffer);
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 20, 633, "Chutes a Gol....4", home2, home1));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 20, 648, "Passes Errados..12", home2, home1));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 20, 663, "Impedimentos....1", home2, home1));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 20, 678, "Desarmes........9", home2, home1));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 628, 633, "Chutes a Gol....7", away2, away1));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 628, 648, "Passes Errados..0", away2, away1));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 628, 663, "Impedimentos....3", away2, away1));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 628, 678, "Desarmes........15", away2, away1));
}

TEST_F(Painel, ClockFieldsHaveTwoDigitsAtLeast) {
    struct caso {
        int min, seg;
        const char* relogio;
    };
    // Two digits are a minimum and not a limit: 7 and 5 gain a zero, while minute 100 widens the
    // field and loses no digit.
    const caso casos[] = {
        {7, 5, "Tempo de Jogo: 07:05"},
        {100, 0, "Tempo de Jogo: 100:00"},
        {10, 9, "Tempo de Jogo: 10:09"},
        {45, 59, "Tempo de Jogo: 45:59"},
    };
    for (const caso& c : casos) {
        pt.min = c.min;
        pt.seg = c.seg;
        desenhar_quadro(jan, pt);
        EXPECT_TRUE(mostra_texto(jan.rec.buffer, 620, 50, c.relogio, makecol(255, 255, 255), makecol(0, 0, 0)));
    }
}

TEST_F(Painel, StadiumPanelAndHalf) {
    pt.publico = 23456;
    // The float nearest to 98765.4 is 98765.3984375, which two decimals round back to 98765.40.
    pt.renda = 98765.4f;
    pt.periodo = 2;
    // The third argument is the frame rate that the "FPS:" text shows.
    desenhar_quadro(jan, pt, 64);
    const int branco = makecol(255, 255, 255), preto = makecol(0, 0, 0);
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 15, "Estadio: Estadio da Serra", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 30, "Local: Serra Alta", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 45, "Publico: 23456 Pagantes", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 60, "Renda: R$ 98765.40", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 645, 65, "Segundo Tempo", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 730, 15, "FPS: 64", branco, preto));
    // Centred under their crests these would run out of their halves of the centre panel.
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 223, 70, "Atletico Serrano", branco, preto));
    // The 16 letters take 128 pixels and end at 592, the panel's right edge. Centred at 555 they
    // would run from 491 to 619.
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 592 - 16 * 8, 70, "Uniao Ribeirinha", branco, preto));
}

// Texts longer than their panel are cut at its edge, a "." showing the cut; a long club
// name moves off centre to stay in its half of the centre panel, and a longer one is cut.
TEST_F(Painel, LongTextsStayInsideTheirPanels) {
    // The stadium shown is the one the home side's club points to through its own home index, so
    // the test has to change that record for the panel to show it.
    estadios& e = lg.estadio[lg.equipe[pt.lados[0].clube].home];
    std::strcpy(e.nome, "Estadio Municipal Joao Paulo");
    std::strcpy(e.local, "Sao Joao da Boa Vista do Norte");
    // The largest 32-bit int has ten digits: "Publico: 2147483647 Pagantes" makes 28 characters
    // where the panel holds 25, so 24 are kept and the "." takes the last place.
    pt.publico = 2147483647;
    pt.renda = 98765.4f;
    pt.lados[1].figuras.desarmes = 1234;
    std::strcpy(lg.equipe[pt.lados[0].clube].nome, "Associacao Atletica Ponte Pr");  // 28 of 29
    // These 23 characters fill the away half exactly, 184 pixels from 408 to 592, so the name
    // stays whole, while the home name's 28 are cut to 22 and a ".".
    std::strcpy(lg.equipe[pt.lados[1].clube].nome, "Bandeirante de Piracema");
    desenhar_quadro(jan, pt);
    const int branco = makecol(255, 255, 255), preto = makecol(0, 0, 0);
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 15, "Estadio: Estadio Municip.", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 30, "Local: Sao Joao da Boa V.", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 45, "Publico: 2147483647 Paga.", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 15, 60, "Renda: R$ 98765.40", branco, preto));  // fits: whole
    // 23 characters fill a half: the home name from the panel's left edge, the away one
    // up to its right edge.
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 223, 70, "Associacao Atletica Po.", branco, preto));
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 408, 70, "Bandeirante de Piracema", branco, preto));
    // Four digits after 16 characters would make 20, so one of the eight dots gives way and the
    // figure keeps all its digits.
    EXPECT_TRUE(mostra_texto(jan.rec.buffer, 628, 678, "Desarmes.......1234", away2, away1));

    // A short name stays centred under its crest.
    std::strcpy(lg.equipe[pt.lados[1].clube].nome, "Clube");
    desenhar_quadro(jan, pt);
    // Five letters take 40 pixels, 535 to 575, well inside the half that runs from 408 to 592.
    EXPECT_TRUE(mostra_texto_centrado(jan.rec.buffer, 555, 70, "Clube", branco, preto));
}

// The whole frame: the regions keep their club colours under the texts drawn later.
TEST_F(Painel, WholeFrameShowsTheClubColoursAndTheMarker) {
    pt.time_bola = 1;
    // With any lance but a goal the marker does not blink, so the colours expected below hold
    // whatever the tick.
    pt.lancamento = lance::conducao;
    desenhar_quadro(jan, pt);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MOLDURA_HOME), home2);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_INTERIOR_HOME), home1);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MOLDURA_AWAY), away2);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MARCADOR_ESQUERDA), away2);
    EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MARCADOR_DIREITA), away1);
}

TEST_F(Painel, MarkerTakesTheColoursOfTheSideInPossessionAndBlinksAfterAGoal) {
    struct caso {
        int time;
        lance lancamento;
        int variacao2;
        bool trocadas;
    };
    const caso casos[] = {
        {0, lance::conducao, 1, false}, {1, lance::conducao, 1, false},  // blinking is for goals only
        {0, lance::gol, 0, false},      {0, lance::gol, 1, true},       {1, lance::gol, 1, true},
    };
    for (const caso& c : casos) {
        pt.time_bola = c.time, pt.lancamento = c.lancamento;
        // The blink's phase comes from the match's tick, so setting the tick picks the phase
        // without waiting.
        pt.tique = c.variacao2 ? 13 : 0;  // 203 ms of the game's time: the blink's second 200 ms, or none
        // The pitch is drawn again for each case, or the marker would still hold the colours of
        // the case before.
        draw_sprite(jan.rec.buffer, jan.rec.grama, 0, 0);
        marcador_posse(jan.rec.buffer);
        int cor1 = c.time == 0 ? home1 : away1, cor2 = c.time == 0 ? home2 : away2;
        // The swap turns the expectation round: for a home goal in the second phase the left part
        // shows home1 and the right home2.
        if (c.trocadas) std::swap(cor1, cor2);
        SCOPED_TRACE(testing::Message() << c.time << " " << c.lancamento << " " << c.variacao2);
        EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MARCADOR_ESQUERDA), cor2);
        EXPECT_EQ(em(jan.rec.buffer, SEMENTE_MARCADOR_DIREITA), cor1);
    }
}

TEST_F(Painel, BallHolderIsNamedUnderHimAndTheKeeperOnAGoalkeepersBall) {
    pt.time_bola = 1, pt.jogador_bola = 6, pt.lancamento = lance::conducao;
    marcador_posse(jan.rec.buffer);
    EXPECT_TRUE(mostra_texto_centrado(jan.rec.buffer, 525, 390, "Fora 6", away2, away1));

    // jogador_bola is still 6 here: on a goalkeeper's ball it is passed over and the keeper of the
    // side in possession is named.
    pt.time_bola = 0, pt.lancamento = lance::bola_do_goleiro;
    pt.lados[0].goleiro[0].x = 60.9f;
    marcador_posse(jan.rec.buffer);
    // The name is centred 25 pixels right of the keeper's x, and the fraction is dropped: 60.9 +
    // 25 is 85.9 and is drawn at 85, where rounding would give 86.
    EXPECT_TRUE(mostra_texto_centrado(jan.rec.buffer, 85, 356, "Goleiro Casa", home2, home1));
}

TEST_F(Painel, CommentaryLineInTheColoursOfTheSideInPossessionBlinkingOnAGoal) {
    struct caso {
        int time;
        lance lancamento;
        int variacao2;
        const char* linha;
        bool trocadas;
    };
    const caso casos[] = {
        {0, lance::conducao, 1, "Casa 9 vai Conduzindo a Bola...", false},
        {1, lance::conducao, 0, "Fora 9 vai Conduzindo a Bola...", false},
        {1, lance::gol, 0, "Fora 9 eh Gooooooolllll!!!!!", false},
        {1, lance::gol, 1, "Fora 9 eh Gooooooolllll!!!!!", true},
    };
    reiniciar(pt, pt.comeco, 60000);
    reiniciar(pt, pt.traveou, 60000);
    for (const caso& c : casos) {
        pt.time_bola = c.time, pt.lancamento = c.lancamento;
        pt.tique = c.variacao2 ? 13 : 0;
        desenhar_quadro(jan, pt);
        int cor1 = c.time == 0 ? home1 : away1, cor2 = c.time == 0 ? home2 : away2;
        if (c.trocadas) std::swap(cor1, cor2);
        // The line is centred on the 800-pixel screen, its letters in the second colour and its
        // ground in the first. In a goal's second phase the two change places, as in the marker.
        EXPECT_TRUE(mostra_texto_centrado(jan.rec.buffer, 400, 650, c.linha, cor2, cor1));
    }
}

// One digit fills its place; a score of ten or more shares the place between its
// digits, narrowed: the frame is the one with no digits drawn and the narrowed ones on it.
TEST_F(Painel, ScoresOfTenOrMoreShareTheDigitsPlace) {
    // The frame with no digits: a nil score drawn from transparent digits.
    BITMAP* zero = jan.rec.placar[0];
    // Magenta is Allegro's mask colour, which sprite drawing skips, so a 0 made of it leaves no
    // mark. The real digit stays in `zero` meanwhile.
    jan.rec.placar[0] = figura_solida(zero->w, zero->h, makecol(255, 0, 255));
    pt.lados[0].figuras.gols = 0, pt.lados[1].figuras.gols = 0;
    desenhar_quadro(jan, pt);
    // A copy is kept because every later desenhar_quadro draws over the buffer.
    BITMAP* sem_digitos = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    blit(jan.rec.buffer, sem_digitos, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
    destroy_bitmap(jan.rec.placar[0]);
    jan.rec.placar[0] = zero;

    struct caso {
        int casa, fora;
    };
    // The cases put two digits on the home side, on the away side and on both, so a single digit
    // is also checked beside a shared place.
    for (const caso c : {caso{10, 3}, caso{4, 23}, caso{99, 11}}) {
        SCOPED_TRACE(::testing::Message() << c.casa << "x" << c.fora);
        pt.lados[0].figuras.gols = c.casa, pt.lados[1].figuras.gols = c.fora;
        desenhar_quadro(jan, pt);
        BITMAP* esperado = create_bitmap(LARGURA_TELA, ALTURA_TELA);
        blit(sem_digitos, esperado, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
        for (const auto& [gols, x] : {std::pair{c.casa, 310}, std::pair{c.fora, 435}}) {
            const std::string digitos = std::to_string(gols);
            // Each digit gets an equal part of one digit's width, with any odd pixel left unused
            // at the right. A single digit divides by 1 and keeps its full width.
            const int largura = zero->w / static_cast<int>(digitos.size());
            for (std::size_t i = 0; i < digitos.size(); ++i) {
                BITMAP* d = jan.rec.placar[digitos[i] - '0'];
                // Only the width shrinks; the height stays the digit's own. For 23 the 2 starts at
                // 435 and the 3 half a digit's width further on.
                stretch_sprite(esperado, d, x + static_cast<int>(i) * largura, 0, largura, d->h);
            }
        }
        // The whole frame is compared, so a digit running out of its place or a mark left anywhere
        // else fails as well as a wrong digit.
        EXPECT_EQ(pixels_diferentes(jan.rec.buffer, esperado), 0);
        destroy_bitmap(esperado);
    }
    destroy_bitmap(sem_digitos);

    // Back under ten, after the shared places, each digit has to appear at its full size again.
    pt.lados[0].figuras.gols = 9, pt.lados[1].figuras.gols = 2;
    desenhar_quadro(jan, pt);
    EXPECT_TRUE(mostra_figura(jan.rec.buffer, 310, 0, jan.rec.placar[9]));
    EXPECT_TRUE(mostra_figura(jan.rec.buffer, 435, 0, jan.rec.placar[2]));
}

}  // namespace
}  // namespace jogo
