// Interceptions and tackles: who may win the ball, the duel's odds, cool-downs and flags.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

constexpr float BX = 400, BY = 300;  // the ball's cell in every case

class RoubadaDeBola : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        // Everybody far from the ball and level in attributes; cool-downs long run out.
        for (int i = 0; i < 10; ++i) {
            for (jogadores* j : {&pt.lados[0].jogador[i], &pt.lados[1].jogador[i]}) {
                j->x = 0;
                j->y = 0;
                j->desarme = j->finta = 50;
                j->posicao = 1;
            }
            pt.lados[0].novo_alvo[i] = pt.lados[1].novo_alvo[i] = 0;
        }
        pt.bola.x = BX;
        pt.bola.y = BY;
        pt.bola.alvo_x = 700;
        pt.bola.alvo_y = 500;
        pt.bola.altura = 50;
        reiniciar(pt, pt.roubada, 2000);
        reiniciar(pt, pt.falta, 5000);
        pt.narra_drible = 0;
    }

    static void na_bola(jogadores& j) {
        j.x = pt.bola.x;
        j.y = pt.bola.y;
    }
    // A loose ball of `dono` in state `estado` (a ground pass unless said otherwise).
    static void bola_solta(int dono, lance estado = lance::passe_rasteiro) {
        pt.time_bola = dono;
        pt.lancamento = estado;
        pt.jogador_bola = 6;
    }
    // The ball at the feet of `dono`'s slot-6 carrier.
    static void conduzindo(int dono) {
        pt.time_bola = dono;
        pt.lancamento = lance::conducao;
        pt.jogador_bola = 6;
    }
    // A duel the tackler always wins: his tackling high, the carrier's feint low.
    static void duelo_ganho(jogadores& ladrao, jogadores& condutor) {
        ladrao.posicao = 0;
        ladrao.desarme = 100;
        condutor.finta = 0;
    }
    // A duel the tackler always loses: a forward whose tackling is ten below the carrier's feint.
    static void duelo_perdido(jogadores& ladrao) {
        ladrao.posicao = 2;
        ladrao.desarme = 40;
    }
    static int flags_erguidas() {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += pt.lados[0].novo_alvo[i] + pt.lados[1].novo_alvo[i];
        return n;
    }
};

// Player offsets from the ball that make exactly one of the four box comparisons an equality.
struct Borda {
    const char* nome;
    float dx, dy;
};
// An offset moved `dentro` px toward the ball.
float para_dentro(float d, float dentro) { return d > 0 ? d - dentro : d < 0 ? d + dentro : 0; }

const Borda BORDAS[] = {
    {"ball left edge on player right edge", -17, 0},
    {"player left edge on ball right edge", 18, 0},
    {"ball top edge on player bottom edge", 0, -17},
    {"player top edge on ball bottom edge", 0, 18},
};

TEST_F(RoubadaDeBola, BoxesThatOnlyShareAnEdgeDoNotTouch) {
    for (const Borda& b : BORDAS) {
        for (bool duelo : {false, true}) {
            for (float dentro : {0.0f, 0.5f}) {  // on the edge, then half a pixel inside
                SCOPED_TRACE(::testing::Message() << b.nome << (duelo ? " (tackle)" : " (interception)")
                                                  << " inside by " << dentro);
                SetUp();
                if (duelo) {
                    conduzindo(1);
                    duelo_ganho(pt.lados[0].jogador[4], pt.lados[1].jogador[6]);
                } else {
                    bola_solta(1);
                }
                pt.lados[0].jogador[4].x = BX + para_dentro(b.dx, dentro);
                pt.lados[0].jogador[4].y = BY + para_dentro(b.dy, dentro);
                roubada_de_bola(pt);
                EXPECT_EQ(pt.time_bola, dentro > 0 ? 0 : 1);
            }
        }
    }
}

struct Chance {
    int posicao, desarme_ladrao, finta_condutor;
    double taxa;
};

// R(facilita) + D - 10 > R(20) + F - 10 with D the tackler's tackling and F the carrier's
// feint, counted over every pair of draws. A better tackler wins more, a trickier carrier
// keeps more.
const Chance CHANCES[] = {
    {0, 50, 50, 0.7375},  {1, 50, 50, 0.58},  {2, 50, 50, 0.225},
    {0, 60, 50, 0.93125}, {1, 60, 50, 0.89},  {2, 60, 50, 0.725},
    {0, 50, 60, 0.4875},  {1, 50, 60, 0.21},  {2, 50, 60, 0.0},
    {3, 50, 50, 0.58},  // a line the data should not hold tackles like a midfielder
};

TEST_F(RoubadaDeBola, DuelWinRatesFollowTheTacklersLine) {
    constexpr int N = 100000;
    constexpr double TOLERANCIA = 0.008;  // about five standard errors at N draws
    for (const Chance& c : CHANCES) {
        for (int lado : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "posicao " << c.posicao << " D " << c.desarme_ladrao << " F "
                                              << c.finta_condutor << " tackler side " << lado);
            SetUp();
            pt.sorteio.semear(1234 + c.posicao);
            jogadores& ladrao = pt.lados[lado].jogador[3];
            jogadores& condutor = pt.lados[1 - lado].jogador[6];
            ladrao.posicao = c.posicao;
            ladrao.desarme = c.desarme_ladrao;
            condutor.finta = c.finta_condutor;
            // Decoys: a duel that swapped the ratings (the carrier's tackling against the
            // tackler's feint) would never be won with these.
            ladrao.finta = 100;
            condutor.desarme = 0;
            int ganhos = 0;
            for (int n = 0; n < N; ++n) {
                conduzindo(1 - lado);
                reiniciar(pt, pt.roubada, 2000);
                na_bola(ladrao);
                roubada_de_bola(pt);
                ganhos += pt.time_bola == lado;
            }
            EXPECT_NEAR(static_cast<double>(ganhos) / N, c.taxa, TOLERANCIA);
        }
    }
}

TEST_F(RoubadaDeBola, AForwardWhoseTacklingIsTenBelowTheCarriersFeintNeverWins) {
    pt.sorteio.semear(99);
    for (int lado : {0, 1}) {
        SetUp();
        jogadores& ladrao = pt.lados[lado].jogador[3];
        jogadores& condutor = pt.lados[1 - lado].jogador[6];
        ladrao.posicao = 2;
        ladrao.desarme = 50;
        condutor.finta = 60;
        ladrao.finta = 0;  // decoys for a duel with the ratings swapped
        condutor.desarme = 100;
        for (int n = 0; n < 20000; ++n) {
            conduzindo(1 - lado);
            reiniciar(pt, pt.roubada, 2000);
            na_bola(ladrao);
            roubada_de_bola(pt);
            ASSERT_EQ(pt.time_bola, 1 - lado) << "side " << lado << " draw " << n;
            ASSERT_EQ(pt.lancamento, lance::disputa);
        }
    }
}

TEST_F(RoubadaDeBola, TheTacklersDrawComesBeforeTheCarriers) {
    // With equal attributes a defender wins exactly when R(40), drawn first, beats R(20).
    for (unsigned semente = 1; semente <= 300; ++semente) {
        pt.sorteio.semear(semente);
        const int a = pt.sorteio.abaixo(40);
        const int b = pt.sorteio.abaixo(20);
        SetUp();
        conduzindo(1);
        pt.lados[0].jogador[3].posicao = 0;
        na_bola(pt.lados[0].jogador[3]);
        pt.sorteio.semear(semente);
        roubada_de_bola(pt);
        ASSERT_EQ(pt.time_bola == 0, a > b) << "seed " << semente;
    }
}

struct Estado {
    lance lancamento;
    bool interceptavel;
};
const Estado ESTADOS[] = {
    {lance::passe_rasteiro, true},
    {lance::conducao, false},
    {lance::cruzamento, false},
    {lance::disputa, true},
    {lance::gol, true},
    {lance::chute, true},
    {static_cast<lance>(5), true},
    {lance::bola_do_goleiro, false},
    {lance::falta, false},
    {lance::saida, true},
};

TEST_F(RoubadaDeBola, OnlyALooseBallCanBeInterceptedNeverACross) {
    for (const Estado& e : ESTADOS) {
        for (int lado : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "lancamento " << e.lancamento << " interceptor side " << lado);
            SetUp();
            bola_solta(1 - lado, e.lancamento);
            na_bola(pt.lados[lado].jogador[4]);
            duelo_perdido(pt.lados[lado].jogador[4]);  // at the carrier's feet he may only tackle, and surely lose
            roubada_de_bola(pt);
            EXPECT_EQ(pt.time_bola, e.interceptavel ? lado : 1 - lado);
            EXPECT_EQ(pt.lados[0].figuras.passes_errados + pt.lados[1].figuras.passes_errados, e.interceptavel ? 1 : 0);
            EXPECT_EQ(pt.lancamento, e.lancamento == lance::conducao ? lance::disputa : e.lancamento);
        }
    }
}

TEST_F(RoubadaDeBola, OnlyTheHomeSideNeedsTheBallLow) {
    struct Caso {
        int lado;
        float altura;
        bool corta;
    } casos[] = {{0, 51, true}, {0, 51.5f, false}, {0, 80, false}, {1, 51.5f, true}, {1, 80, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "side " << c.lado << " altura " << c.altura);
        SetUp();
        bola_solta(1 - c.lado, lance::chute);
        pt.bola.altura = c.altura;
        na_bola(pt.lados[c.lado].jogador[4]);
        roubada_de_bola(pt);
        EXPECT_EQ(pt.time_bola, c.corta ? c.lado : 1 - c.lado);
    }
}

TEST_F(RoubadaDeBola, AGroundPassThroughAnOpponentIsCutOutWhereItIs) {
    for (int lado : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "interceptor side " << lado);
        SetUp();
        bola_solta(1 - lado, lance::passe_rasteiro);
        pt.lados[0].figuras.passes_errados = 3;
        pt.lados[1].figuras.passes_errados = 5;
        na_bola(pt.lados[lado].jogador[7]);
        roubada_de_bola(pt);
        EXPECT_EQ(pt.time_bola, lado);
        EXPECT_EQ(pt.jogador_bola, 7);
        EXPECT_EQ(pt.lados[0].figuras.passes_errados, lado == 1 ? 4 : 3);  // the passer's side counts the miss
        EXPECT_EQ(pt.lados[1].figuras.passes_errados, lado == 0 ? 6 : 5);
        EXPECT_EQ(pt.lados[0].figuras.desarmes + pt.lados[1].figuras.desarmes, 0);
        EXPECT_EQ(pt.lancamento, lance::passe_rasteiro);
        EXPECT_EQ(pt.bola.alvo_x, BX);
        EXPECT_EQ(pt.bola.alvo_y, BY);
        EXPECT_EQ(pt.bola.x, BX);
        EXPECT_EQ(ms_desde(pt, pt.roubada), 0);
        EXPECT_EQ(flags_erguidas(), 20);
    }
}

TEST_F(RoubadaDeBola, OfTwoPlayersOnTheBallTheLowerSlotActs) {
    // Interception: slots 5 and 2 both on the pass; slot 2 takes it and it counts once.
    bola_solta(1);
    na_bola(pt.lados[0].jogador[5]);
    na_bola(pt.lados[0].jogador[2]);
    roubada_de_bola(pt);
    EXPECT_EQ(pt.jogador_bola, 2);
    EXPECT_EQ(pt.lados[1].figuras.passes_errados, 1);

    // Tackle, lost by slot 2: slot 5, who would surely win, gets no duel this frame.
    SetUp();
    conduzindo(1);
    na_bola(pt.lados[0].jogador[2]);
    na_bola(pt.lados[0].jogador[5]);
    duelo_perdido(pt.lados[0].jogador[2]);  // can never win against feint 50
    pt.lados[0].jogador[5].posicao = 0;
    pt.lados[0].jogador[5].desarme = 1000;
    roubada_de_bola(pt);
    EXPECT_EQ(pt.time_bola, 1);
    EXPECT_EQ(pt.jogador_bola, 6);
    EXPECT_EQ(pt.narra_drible, 1);
    EXPECT_EQ(pt.lados[0].figuras.desarmes, 0);

    // Tackle, won by slot 2: the ball goes to him, counted once.
    SetUp();
    conduzindo(1);
    na_bola(pt.lados[0].jogador[5]);
    na_bola(pt.lados[0].jogador[2]);
    duelo_ganho(pt.lados[0].jogador[2], pt.lados[1].jogador[6]);
    duelo_ganho(pt.lados[0].jogador[5], pt.lados[1].jogador[6]);
    roubada_de_bola(pt);
    EXPECT_EQ(pt.jogador_bola, 2);
    EXPECT_EQ(pt.lados[0].figuras.desarmes, 1);
}

TEST_F(RoubadaDeBola, CoolDownsHoldUpToTheirLimits) {
    struct Caso {
        int roubada, falta;
        bool livre;
    } casos[] = {{1000, 5000, false}, {1001, 5000, true}, {2000, 4000, false}, {2000, 4001, true}};
    for (const Caso& c : casos) {
        for (bool duelo : {false, true}) {
            for (int lado : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << "roubada " << c.roubada << " falta " << c.falta
                                                  << (duelo ? " tackle" : " interception") << " side " << lado);
                SetUp();
                if (duelo) {
                    conduzindo(1 - lado);
                    duelo_ganho(pt.lados[lado].jogador[1], pt.lados[1 - lado].jogador[6]);
                } else {
                    bola_solta(1 - lado);
                }
                na_bola(pt.lados[lado].jogador[1]);
                reiniciar(pt, pt.roubada, c.roubada);
                reiniciar(pt, pt.falta, c.falta);
                roubada_de_bola(pt);
                EXPECT_EQ(pt.time_bola, c.livre ? lado : 1 - lado);
                EXPECT_EQ(ms_desde(pt, pt.roubada), c.livre ? 0 : c.roubada);
            }
        }
    }
}

TEST_F(RoubadaDeBola, InTheSameSlotOnlyThePlayerWithoutTheBallActs) {
    for (int dono : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "owner side " << dono);
        SetUp();
        bola_solta(dono);
        na_bola(pt.lados[0].jogador[3]);
        na_bola(pt.lados[1].jogador[3]);
        roubada_de_bola(pt);
        EXPECT_EQ(pt.time_bola, 1 - dono);
        EXPECT_EQ(pt.jogador_bola, 3);
        EXPECT_EQ(pt.lados[0].figuras.passes_errados, dono == 0 ? 1 : 0);
        EXPECT_EQ(pt.lados[1].figuras.passes_errados, dono == 1 ? 1 : 0);
    }
}

TEST_F(RoubadaDeBola, ABeatenTacklerLeavesTheCarrierWithTheBall) {
    for (int lado : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "tackler side " << lado);
        SetUp();
        conduzindo(1 - lado);
        duelo_perdido(pt.lados[lado].jogador[4]);
        na_bola(pt.lados[lado].jogador[4]);
        roubada_de_bola(pt);
        EXPECT_EQ(pt.narra_drible, 1);
        EXPECT_EQ(pt.lancamento, lance::disputa);
        EXPECT_EQ(pt.time_bola, 1 - lado);
        EXPECT_EQ(pt.jogador_bola, 6);
        EXPECT_EQ(pt.lados[0].figuras.desarmes + pt.lados[1].figuras.desarmes + pt.lados[0].figuras.passes_errados + pt.lados[1].figuras.passes_errados,
                  0);
        EXPECT_EQ(flags_erguidas(), 0);
        EXPECT_EQ(ms_desde(pt, pt.roubada), 0);
        EXPECT_EQ(pt.bola.alvo_x, BX);
        EXPECT_EQ(pt.bola.alvo_y, BY);

        // A second later the ball is loose (lance::disputa) and the beaten player may cut it out.
        roubada_de_bola(pt);
        EXPECT_EQ(pt.time_bola, 1 - lado);
        reiniciar(pt, pt.roubada, 1001);
        roubada_de_bola(pt);
        EXPECT_EQ(pt.time_bola, lado);
    }
}

TEST_F(RoubadaDeBola, AWonTackleChangesSidesAndCounts) {
    for (int lado : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "tackler side " << lado);
        SetUp();
        conduzindo(1 - lado);
        pt.narra_drible = 1;  // from an earlier dribble
        duelo_ganho(pt.lados[lado].jogador[8], pt.lados[1 - lado].jogador[6]);
        na_bola(pt.lados[lado].jogador[8]);
        roubada_de_bola(pt);
        EXPECT_EQ(pt.time_bola, lado);
        EXPECT_EQ(pt.jogador_bola, 8);
        EXPECT_EQ(pt.lancamento, lance::disputa);
        EXPECT_EQ(pt.narra_drible, 0);
        EXPECT_EQ(pt.lados[0].figuras.desarmes, lado == 0 ? 1 : 0);
        EXPECT_EQ(pt.lados[1].figuras.desarmes, lado == 1 ? 1 : 0);
        EXPECT_EQ(pt.lados[0].figuras.passes_errados + pt.lados[1].figuras.passes_errados, 0);
        EXPECT_EQ(flags_erguidas(), 20);
        EXPECT_EQ(ms_desde(pt, pt.roubada), 0);
        EXPECT_EQ(pt.bola.alvo_x, BX);
        EXPECT_EQ(pt.bola.alvo_y, BY);
    }
}

TEST_F(RoubadaDeBola, TheDribbleIsToldUntilTheCarrierConductsAgain) {
    struct Caso {
        lance lancamento;
        int narra;
    } casos[] = {{lance::disputa, 1}, {lance::passe_rasteiro, 1}, {lance::conducao, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << c.lancamento);
        SetUp();
        bola_solta(1, c.lancamento);
        pt.narra_drible = 1;
        roubada_de_bola(pt);  // nobody near the ball
        EXPECT_EQ(pt.narra_drible, c.narra);
    }
}

TEST_F(RoubadaDeBola, NobodyNearTheBallChangesNothing) {
    conduzindo(1);
    roubada_de_bola(pt);
    EXPECT_EQ(pt.time_bola, 1);
    EXPECT_EQ(pt.lancamento, lance::conducao);
    EXPECT_EQ(ms_desde(pt, pt.roubada), 2000);
    EXPECT_EQ(pt.bola.alvo_x, 700);
    EXPECT_EQ(flags_erguidas(), 0);
}

}  // namespace
}  // namespace jogo
