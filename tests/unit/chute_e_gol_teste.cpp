// Shots, headers and the goal line: goals, posts, goal kicks and the restart after a goal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "ataque_teste.h"
#include "core/campo.h"
#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

// Ball x1 on each goal line and at each post; the carrier's spot in the certain band.
float linha(bool direita) { return direita ? 765 : -15; }
float trave(bool direita) { return direita ? 760 : -10; }
// Both values sit on the very edge of the band. CarrierShootsOneTimeInFourOrAlwaysFromCloseIn
// steps half a pixel back, to 719.5 or 60.5, and expects the shot to become a matter of luck, so
// moving either number breaks that test.
float certo(bool direita) { return direita ? 720 : 60; }

// The tests work on the global pt. Many loop over sides, heights or seeds inside one TEST_F, where
// gtest runs SetUp just once, so each round calls SetUp again by hand before it places anything;
// without that, goals, clocks and told events would carry over from the round before.
class ChuteEGol : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        // With the ball at the carrier's feet a shot is allowed, so a test that wants none must
        // change lancamento or keep the carrier out of the zone.
        pt.lancamento = lance::conducao;
    }

    // The period decides which goal each side attacks, so it has to agree with the direita of the
    // same Ataque row.
    static void meio(bool primeiro) { pt.periodo = primeiro ? 1 : 2; }

    // Side `lado` has slot `slot` on the ball, standing at (x, y).
    static void carregador(const Ataque& a, int slot, float x, float y) {
        meio(a.primeiro);
        pt.time_bola = a.lado;
        pt.jogador_bola = slot;
        pt.lados[a.lado].jogador[slot].x = x;
        pt.lados[a.lado].jogador[slot].y = y;
    }

    // Target and position are made equal, so the ball counts as having arrived. Tests that need it
    // on its way move alvo_x or alvo_y afterwards.
    static void bola(float x, float y) {
        pt.bola.x = pt.bola.alvo_x = x;
        pt.bola.y = pt.bola.alvo_y = y;
    }

    // A shot flying at the goal, with its target on the goal line, carrier far from the zone.
    static void chute_no_ar(const Ataque& a, float x, float y) {
        // The centre lies outside both shooting zones, so whatever the call does comes from the
        // ball at the line and not from a fresh shot by slot 9.
        carregador(a, 9, BOLA_CENTRO_X, BOLA_CENTRO_Y);
        pt.lancamento = lance::chute;
        pt.bola.x = x;
        pt.bola.y = y;
        // Both targets lie beyond the line: 785 is 20 px past 765, and -20 is 5 px past -15. The
        // ball is thus over the line before it reaches its target.
        pt.bola.alvo_x = a.direita ? 785 : -20;
        pt.bola.alvo_y = y;
    }
};

// One call has to shoot first and then look at the goal line. The ball starts at the feet, already
// 1 px past the line, and both the shot and the goal must be counted when the call returns.
TEST_F(ChuteEGol, ShotNextToTheLineIsAGoalInTheSameFrame) {
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        SetUp();
        // Cleared here so that the 1s checked at the end can come from nowhere but the goal. The
        // two clocks are set to 900 for the same reason, as they must read 0 afterwards.
        for (int i = 0; i < 10; ++i) pt.lados[0].novo_alvo_festa[i] = pt.lados[1].novo_alvo_festa[i] = 0;
        reiniciar(pt, pt.roubada, 900);
        reiniciar(pt, pt.tempo_gol, 900);
        // 750 is beyond 720 and 5 is below 60, so the shot is certain and the test needs no seed.
        carregador(a, 6, a.direita ? 750 : 5, 300);
        const float x = a.direita ? 766 : -16;
        bola(x, 310);

        chute_e_gol(pt);

        EXPECT_EQ(pt.lados[a.lado].figuras.gols, 1);
        EXPECT_EQ(pt.lados[1 - a.lado].figuras.gols, 0);
        EXPECT_EQ(pt.lados[a.lado].figuras.chutes, 1);
        EXPECT_EQ(pt.lados[1 - a.lado].figuras.chutes, 0);
        EXPECT_STREQ(pt.jogadorchute, pt.lados[a.lado].jogador[6].nome);
        EXPECT_TRUE(pt.golaco);
        EXPECT_EQ(pt.lancamento, lance::gol);
        // The goal pushes the ball 5 px deeper: 766 becomes 771 and -16 becomes -21.
        EXPECT_FLOAT_EQ(pt.bola.x, x + (a.direita ? 5 : -5));  // resting in the net
        EXPECT_FLOAT_EQ(pt.bola.y, 310);
        // The shot and the goal are told, the goal by its side and scorer.
        EXPECT_EQ(contar(ocorrido::tipo::chute), 1);
        ASSERT_EQ(contar(ocorrido::tipo::gol), 1);
        EXPECT_EQ(achar(ocorrido::tipo::gol)->lado, a.lado);
        EXPECT_EQ(achar(ocorrido::tipo::gol)->slot, 6);
        EXPECT_EQ(ms_desde(pt, pt.tempo_gol), 0);
        EXPECT_EQ(ms_desde(pt, pt.roubada), 0);
        // Possession stays with the side that scored; it passes to the other one at the restart,
        // which reads time_bola to know who conceded.
        EXPECT_EQ(pt.time_bola, a.lado);
        EXPECT_EQ(pt.jogador_bola, 6);  // the scorer, for the commentary and the celebration
        EXPECT_EQ(contar(ocorrido::tipo::reinicio), 0);
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(pt.lados[0].novo_alvo_festa[i] == 1 && pt.lados[1].novo_alvo_festa[i] == 1) << i;
    }
}

// At the goal line: mouth 280..345, post bands 275..279 and 346..350, all inclusive;
// anything else, including the gaps between the bands and the mouth, goes wide.
TEST_F(ChuteEGol, BallAtTheLineByHeight) {
    enum Desfecho { GOL, TRAVE, META };
    const struct {
        float y;
        Desfecho esperado;
    } CASOS[] = {
        {274.9f, META}, {275, TRAVE}, {279, TRAVE}, {279.5f, META}, {280, GOL},  {312, GOL},
        {345, GOL},     {345.5f, META}, {346, TRAVE}, {350, TRAVE}, {350.1f, META}, {100, META},
    };
    for (const Ataque& a : ATAQUES)
        for (const auto& c : CASOS) {
            SCOPED_TRACE(::testing::Message() << a.o_que << ", y1 " << c.y);
            SetUp();
            // The ball is exactly on the line, at 765 or -15, so these cases also fix that the
            // line itself counts as reached.
            chute_no_ar(a, linha(a.direita), c.y);
            chute_e_gol(pt);
            EXPECT_EQ(pt.lados[a.lado].figuras.gols, c.esperado == GOL ? 1 : 0);
            EXPECT_EQ(contar(ocorrido::tipo::trave), c.esperado == TRAVE ? 1 : 0);
            EXPECT_EQ(contar(ocorrido::tipo::chute_fora), c.esperado == META ? 1 : 0);
            // Each outcome leaves its own state: a goal holds play in gol, a post gives a loose
            // ball back to open play as conducao, and a wide ball goes to the keeper.
            EXPECT_EQ(pt.lancamento, c.esperado == GOL     ? lance::gol
                                     : c.esperado == TRAVE ? lance::conducao
                                                           : lance::bola_do_goleiro);
        }
}

// Past the goal line by a fraction of a pixel short of it nothing happens yet.
TEST_F(ChuteEGol, JustShortOfTheLineNothingHappens) {
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        SetUp();
        // This gives 764.5 or -14.5. At height 310 the ball is inside the mouth and clear of both
        // post bands, so the missing half pixel is all that holds the goal back.
        const float x = linha(a.direita) + (a.direita ? -0.5f : 0.5f);
        chute_no_ar(a, x, 310);
        chute_e_gol(pt);
        EXPECT_EQ(pt.lancamento, lance::chute);
        EXPECT_EQ(pt.lados[a.lado].figuras.gols, 0);
        EXPECT_EQ(pt.time_bola, a.lado);
    }
}

// The wait is strict: 200 ms is too soon and 201 is enough. Height 277 is in a post band but
// outside the mouth, so when the post is refused on the line the ball goes wide, and when it is
// refused 5 px earlier the shot simply flies on.
TEST_F(ChuteEGol, PostOnlyMoreThan200msAfterThePrevious) {
    const struct {
        int traveou;
        bool na_linha;  // ball on the goal line, else between the post and the line
        lance lancamento;
    } CASOS[] = {
        {200, true, lance::bola_do_goleiro},
        {201, true, lance::conducao},
        {200, false, lance::chute},
        {201, false, lance::conducao},
    };
    for (const Ataque& a : ATAQUES)
        for (const auto& c : CASOS) {
            SCOPED_TRACE(::testing::Message() << a.o_que << ", traveou " << c.traveou << ", line " << c.na_linha);
            SetUp();
            chute_no_ar(a, c.na_linha ? linha(a.direita) : trave(a.direita), 277);
            reiniciar(pt, pt.traveou, c.traveou);
            chute_e_gol(pt);
            EXPECT_EQ(pt.lancamento, c.lancamento);
            // Open play can come from nothing but the post in these rows, so the expected state
            // also tells whether the event is due.
            EXPECT_EQ(contar(ocorrido::tipo::trave), c.lancamento == lance::conducao ? 1 : 0);
        }
}

TEST_F(ChuteEGol, PostReboundGoesToEitherSide) {
    constexpr int N = 4000;
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        int para_atacantes = 0;
        std::set<int> slots_atacantes, slots_defensores;
        for (int semente = 1; semente <= N; ++semente) {
            SetUp();
            // Seeded after SetUp, so nothing done there can change the draws the call sees. The
            // seeds are fixed, which makes a failure repeat.
            pt.sorteio.semear(semente);
            chute_no_ar(a, trave(a.direita), 348);
            // Slot 4 is in neither group of receivers, 7 to 9 or 0 to 2, so the name in
            // jogadoranterior cannot be confused with that of the new carrier.
            pt.jogador_bola = 4;
            for (int i = 0; i < 10; ++i) pt.lados[0].novo_alvo[i] = pt.lados[1].novo_alvo[i] = 0;
            chute_e_gol(pt);
            ASSERT_EQ(pt.lancamento, lance::conducao);
            ASSERT_STREQ(pt.jogadoranterior, pt.lados[a.lado].jogador[4].nome);
            // The rebound stops the ball where it struck: a target left at 785 or -20 would keep
            // it moving to the goal although play is open again.
            ASSERT_TRUE(pt.bola.alvo_x == pt.bola.x && pt.bola.alvo_y == pt.bola.y);
            ASSERT_EQ(contar(ocorrido::tipo::trave), 1);
            ASSERT_EQ(ms_desde(pt, pt.traveou), 0);
            for (int i = 0; i < 10; ++i) ASSERT_TRUE(pt.lados[0].novo_alvo[i] == 1 && pt.lados[1].novo_alvo[i] == 1);
            if (pt.time_bola == a.lado) {
                ++para_atacantes;
                slots_atacantes.insert(pt.jogador_bola);
            } else {
                slots_defensores.insert(pt.jogador_bola);
            }
        }
        // Half of 4000 draws: the standard deviation is about 32, so 5 % is over 6 of them.
        EXPECT_NEAR(para_atacantes / double(N), 0.5, 0.05);
        EXPECT_EQ(slots_atacantes, (std::set<int>{7, 8, 9}));
        EXPECT_EQ(slots_defensores, (std::set<int>{0, 1, 2}));
    }
}

// A check that hands the ball over lets the other side's check run in the same frame,
// but only if that check comes second: the side attacking the right goal is checked first.
TEST_F(ChuteEGol, PostReboundShootsAtOnceOnlyIfTheReceiversAreCheckedSecond) {
    // When the shooters attack the right goal they are checked first, the post gives the ball to a
    // defender, and the defenders' check follows in the same call and finds him ready to shoot.
    // When they attack the left goal, the defenders' check has already passed, so a rebound to
    // them must wait for the next call.
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        const int defensores = 1 - a.lado;
        const bool defensores_depois = a.direita;
        int chutes_na_hora = 0, rebotes = 0;
        for (int semente = 1; semente <= 400; ++semente) {
            SetUp();
            pt.sorteio.semear(semente);
            chute_no_ar(a, trave(a.direita), 276);
            // The defenders' slots 0..2 stand in their own certain band of the other goal.
            for (int i = 0; i < 3; ++i) {
                // The defenders attack the opposite goal, hence the negation: for an attack on the
                // right they stand at 60, where a shot at the left goal is certain. All three
                // possible receivers stand there, so the draw among them does not matter.
                pt.lados[defensores].jogador[i].x = certo(!a.direita);
                pt.lados[defensores].jogador[i].y = 300;
            }
            chute_e_gol(pt);
            // The rebound stayed with the attackers, which says nothing about the order of the
            // checks.
            if (pt.time_bola != defensores) continue;
            ++rebotes;
            if (pt.lancamento == lance::chute) {
                ++chutes_na_hora;
                EXPECT_FLOAT_EQ(pt.bola.alvo_x, a.direita ? -20 : 785);
                EXPECT_EQ(pt.lados[defensores].figuras.chutes, 1);
            }
        }
        // About 200 of the 400 seeds should give the ball to the defenders. This bound keeps the
        // next check from passing with hardly any rebounds to judge.
        ASSERT_GT(rebotes, 100);
        EXPECT_EQ(chutes_na_hora, defensores_depois ? rebotes : 0);
    }
}

TEST_F(ChuteEGol, GoalKickPlacesTheDefendingKeeperAndTheBall) {
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        SetUp();
        const int defensores = 1 - a.lado;
        goleiros& goleiro = pt.lados[defensores].goleiro[0];
        goleiros& outro = pt.lados[1 - defensores].goleiro[0];
        // Odd values no placement would produce, so a goal kick that moved the wrong keeper would
        // show.
        outro.x = 111;
        outro.y = 222;
        reiniciar(pt, pt.tiro_meta, 2500);
        for (int i = 0; i < 10; ++i) pt.lados[0].novo_alvo[i] = pt.lados[1].novo_alvo[i] = 0;
        // Height 420 is outside the mouth and both post bands, so the ball goes wide.
        chute_no_ar(a, linha(a.direita), 420);
        pt.jogador_bola = 3;

        chute_e_gol(pt);

        EXPECT_EQ(pt.lancamento, lance::bola_do_goleiro);
        EXPECT_EQ(pt.time_bola, defensores);
        // Just the side changes hands. The slot number is left as it was, so while lancamento is
        // bola_do_goleiro jogador_bola does not point at the keeper.
        EXPECT_EQ(pt.jogador_bola, 3);
        EXPECT_STREQ(pt.jogadoranterior, pt.lados[a.lado].jogador[3].nome);
        EXPECT_FLOAT_EQ(goleiro.x, a.direita ? 735 : 20);
        EXPECT_FLOAT_EQ(goleiro.y, a.direita ? 390 : 383);
        // The ball lies 15 px from the keeper towards midfield: 735 - 15 = 720 on the right, 20 +
        // 15 = 35 on the left.
        EXPECT_FLOAT_EQ(pt.bola.x, a.direita ? 720 : 35);  // beside him, on the pitch side
        EXPECT_FLOAT_EQ(pt.bola.y, goleiro.y);
        EXPECT_TRUE(pt.bola.alvo_x == pt.bola.x && pt.bola.alvo_y == pt.bola.y);
        EXPECT_FLOAT_EQ(outro.x, 111);
        EXPECT_FLOAT_EQ(outro.y, 222);
        EXPECT_EQ(ms_desde(pt, pt.tiro_meta), 0);
        EXPECT_EQ(pt.lados[a.lado].figuras.gols, 0);
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(pt.lados[0].novo_alvo[i] == 1 && pt.lados[1].novo_alvo[i] == 1) << i;
    }
}

// The side in possession only watches the goal it attacks: its own goal's line is ignored.
TEST_F(ChuteEGol, OwnGoalLinesAreNotWatched) {
    for (const Ataque& a : ATAQUES)
        for (float y : {277.f, 310.f, 420.f}) {
            SCOPED_TRACE(::testing::Message() << a.o_que << ", y1 " << y);
            SetUp();
            chute_no_ar(a, linha(!a.direita), y);
            chute_e_gol(pt);
            EXPECT_EQ(pt.lancamento, lance::chute);
            EXPECT_EQ(pt.time_bola, a.lado);
            EXPECT_EQ(pt.lados[0].figuras.gols + pt.lados[1].figuras.gols, 0);
            EXPECT_EQ(contar(ocorrido::tipo::trave), 0);
            // Nothing in this test touches the clock, so 3000 is what SetUp left in it; a goal
            // kick would have put it back to 0.
            EXPECT_EQ(ms_desde(pt, pt.tiro_meta), 3000);
        }
}

// The side that conceded kicks off, so its slots 8 and 9 stand close together near the centre,
// while those of the scoring side stand further back. When home scores in the first half, away's
// slot 8 belongs at (376, 300), which its offset turns into (379, 307).
struct Reinicio {
    bool primeiro;
    int marcou;  // the side in possession when the five seconds are up
    // Slots 8 and 9 of the home and the away side, formation 0 (away offset by 3, 7).
    float casa8[2], casa9[2], fora8[2], fora9[2];
};

TEST_F(ChuteEGol, RestartPutsBothSidesOnTheirSpots) {
    const Reinicio CASOS[] = {
        {true, 0, {285, 310}, {356, 430}, {379, 307}, {379, 337}},
        {true, 1, {375, 300}, {376, 330}, {469, 317}, {399, 437}},
        {false, 0, {466, 310}, {396, 430}, {378, 307}, {379, 337}},
        {false, 1, {376, 300}, {376, 330}, {288, 317}, {359, 437}},
    };
    for (const Reinicio& c : CASOS) {
        SCOPED_TRACE(::testing::Message() << (c.primeiro ? "first" : "second") << " half, scored by " << c.marcou);
        SetUp();
        // The away side plays formation 3, a copy of formation 0 moved by (3, 7).
        pt.lados[0].formacao = 0;
        // Two different formations make a mix-up between the sides visible: with the same one on
        // both, reading the other side's formation would still give the right spots.
        pt.lados[1].formacao = 3;
        for (int s = 0; s < 22; ++s) {
            lg.posicoes[3][s][0] = lg.posicoes[0][s][0] + 3;
            lg.posicoes[3][s][1] = lg.posicoes[0][s][1] + 7;
        }
        meio(c.primeiro);
        pt.golaco = true;
        pt.lancamento = lance::gol;
        pt.time_bola = c.marcou;
        pt.jogador_bola = 5;
        bola(770, 300);
        // The first millisecond past the wait; at 5000 the restart would not come yet.
        reiniciar(pt, pt.tempo_gol, 5001);
        pt.lados[0].goleiro[0].x = 11, pt.lados[0].goleiro[0].y = 12;
        pt.lados[1].goleiro[0].x = 13, pt.lados[1].goleiro[0].y = 14;
        for (int i = 0; i < 10; ++i) pt.lados[0].novo_alvo[i] = pt.lados[1].novo_alvo[i] = 0;

        chute_e_gol(pt);

        EXPECT_EQ(contar(ocorrido::tipo::reinicio), 1);
        EXPECT_FALSE(pt.golaco);
        // The restart clears golaco but leaves lancamento at gol. That state also blocks shots, as
        // NoShotWhileShotGoalOrKeepersBall checks.
        EXPECT_EQ(pt.lancamento, lance::gol);
        EXPECT_EQ(pt.time_bola, 1 - c.marcou);
        EXPECT_EQ(pt.jogador_bola, 8);
        EXPECT_TRUE(pt.bola.x == BOLA_CENTRO_X && pt.bola.alvo_x == BOLA_CENTRO_X && pt.bola.y == BOLA_CENTRO_Y &&
                    pt.bola.alvo_y == BOLA_CENTRO_Y);
        // The table holds two blocks of 11 rows, one for each end of the pitch, and the sides swap
        // blocks at half-time. Slots 0 to 7 take the rows from 1 or from 12; rows 0 and 11 are not
        // used for them.
        const int base_casa = c.primeiro ? 1 : 12, base_fora = c.primeiro ? 12 : 1;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(pt.lados[0].jogador[i].x, lg.posicoes[0][base_casa + i][0]) << i;
            EXPECT_EQ(pt.lados[0].jogador[i].y, lg.posicoes[0][base_casa + i][1]) << i;
            EXPECT_EQ(pt.lados[1].jogador[i].x, lg.posicoes[3][base_fora + i][0]) << i;
            EXPECT_EQ(pt.lados[1].jogador[i].y, lg.posicoes[3][base_fora + i][1]) << i;
        }
        EXPECT_EQ(pt.lados[0].jogador[8].x, c.casa8[0]);
        EXPECT_EQ(pt.lados[0].jogador[8].y, c.casa8[1]);
        EXPECT_EQ(pt.lados[0].jogador[9].x, c.casa9[0]);
        EXPECT_EQ(pt.lados[0].jogador[9].y, c.casa9[1]);
        EXPECT_EQ(pt.lados[1].jogador[8].x, c.fora8[0]);
        EXPECT_EQ(pt.lados[1].jogador[8].y, c.fora8[1]);
        EXPECT_EQ(pt.lados[1].jogador[9].x, c.fora9[0]);
        EXPECT_EQ(pt.lados[1].jogador[9].y, c.fora9[1]);
        // The restart leaves both keepers where they were.
        EXPECT_TRUE(pt.lados[0].goleiro[0].x == 11 && pt.lados[0].goleiro[0].y == 12);
        EXPECT_TRUE(pt.lados[1].goleiro[0].x == 13 && pt.lados[1].goleiro[0].y == 14);
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(pt.lados[0].novo_alvo[i] == 1 && pt.lados[1].novo_alvo[i] == 1) << i;
    }
}

// Score, then five seconds in the net where nothing else can happen, then the kick-off.
TEST_F(ChuteEGol, GoalThenRestartOnlyAfterMoreThanFiveSeconds) {
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        SetUp();
        chute_no_ar(a, linha(a.direita), 300);
        pt.jogador_bola = 7;
        // The shot was put in the air directly, without the step that notes the shooter, so his
        // name is written by hand. For the same reason figuras.chutes stays at 0 in the checks
        // below.
        std::strcpy(pt.jogadorchute, pt.lados[a.lado].jogador[7].nome);
        chute_e_gol(pt);
        ASSERT_TRUE(pt.golaco);
        ASSERT_EQ(pt.lados[a.lado].figuras.gols, 1);
        EXPECT_STREQ(pt.jogadorchute, pt.lados[a.lado].jogador[7].nome);

        // The ball in the net is still past the line and the scorer stands in the zone.
        pt.lados[a.lado].jogador[7].x = certo(a.direita);
        pt.lados[a.lado].jogador[7].y = 300;
        for (int t : {0, 200, 4999, 5000}) {
            reiniciar(pt, pt.tempo_gol, t);
            // Well past the 200 ms between posts, so that wait cannot be what keeps the goal line
            // quiet.
            reiniciar(pt, pt.traveou, 1000);
            chute_e_gol(pt);
            EXPECT_TRUE(pt.golaco) << t;
            EXPECT_EQ(contar(ocorrido::tipo::reinicio), 0) << t;
            EXPECT_EQ(pt.lancamento, lance::gol) << t;
            EXPECT_EQ(pt.lados[a.lado].figuras.gols, 1) << t;
            EXPECT_EQ(pt.lados[a.lado].figuras.chutes, 0) << t;
            EXPECT_EQ(pt.time_bola, a.lado) << t;
        }
        reiniciar(pt, pt.tempo_gol, 5001);
        pt.ocorridos.clear();
        chute_e_gol(pt);
        EXPECT_EQ(contar(ocorrido::tipo::reinicio), 1);
        EXPECT_FALSE(pt.golaco);
        EXPECT_EQ(pt.time_bola, 1 - a.lado);
        EXPECT_EQ(pt.lados[a.lado].figuras.gols, 1);
    }
}

TEST_F(ChuteEGol, ShootingZoneBoundsAreInclusive) {
    const struct {
        bool direita;
        float x, y;
        bool dentro;
    } CASOS[] = {
        {true, 620, 300, true},     {true, 619.9f, 300, false}, {true, 800, 300, true},
        {true, 650, 175, true},     {true, 650, 174.9f, false}, {true, 650, 460, true},
        {true, 650, 460.1f, false}, {false, 150, 300, true},    {false, 150.1f, 300, false},
        {false, -40, 300, true},    {false, 100, 175, true},    {false, 100, 174.9f, false},
        {false, 100, 460, true},    {false, 100, 460.1f, false},
    };
    for (const Ataque& a : ATAQUES)
        for (const auto& c : CASOS) {
            // Each row belongs to one goal; the zone is x 620 to 800 on the right and -40 to 150
            // on the left, with y 175 to 460 for both. The outer limits lie beyond the goal lines,
            // so a carrier past the line can still shoot.
            if (c.direita != a.direita) continue;
            SCOPED_TRACE(::testing::Message() << a.o_que << " at (" << c.x << ", " << c.y << ")");
            SetUp();
            carregador(a, 2, c.x, c.y);
            // Kept far from both lines, so a shot is still a chute when the call returns and not
            // yet a goal or a wide ball.
            bola(BOLA_CENTRO_X, BOLA_CENTRO_Y);
            pt.bola.largura = 51;  // a ball in the air is always headed from the zone
            chute_e_gol(pt);
            EXPECT_EQ(pt.lancamento == lance::chute, c.dentro);
            EXPECT_EQ(pt.lados[a.lado].figuras.chutes, c.dentro ? 1 : 0);
        }
}

// At his feet the carrier shoots on one draw in four, always from the certain band.
TEST_F(ChuteEGol, CarrierShootsOneTimeInFourOrAlwaysFromCloseIn) {
    constexpr int N = 4000;
    for (const Ataque& a : ATAQUES)
        for (lance estado : {lance::conducao, lance::disputa}) {
            const float perto = certo(a.direita), longe = perto + (a.direita ? -0.5f : 0.5f);
            SCOPED_TRACE(::testing::Message() << a.o_que << ", lancamento " << estado);
            int chutes_perto = 0, chutes_longe = 0;
            for (int semente = 1; semente <= N; ++semente)
                for (float x : {perto, longe}) {
                    SetUp();
                    pt.sorteio.semear(semente);
                    carregador(a, 5, x, 300);
                    pt.lancamento = estado;
                    bola(BOLA_CENTRO_X, BOLA_CENTRO_Y);  // the ball is not at its target: at the feet is enough
                    pt.bola.alvo_x = 500;
                    chute_e_gol(pt);
                    if (pt.lancamento != lance::chute) continue;
                    // The exact comparison is sound because x is a plain copy of perto or longe.
                    ++(x == perto ? chutes_perto : chutes_longe);
                    ASSERT_FALSE(pt.chute_de_cabeca);
                    ASSERT_FALSE(em_cabeceio(pt));
                    // A shot from the feet must not restart the header clock, so it still reads
                    // the 350 left by SetUp.
                    ASSERT_EQ(ms_desde(pt, pt.cabecada), 350);
                }
            EXPECT_EQ(chutes_perto, N);
            // One in four of 4000: the standard deviation is about 27, so 3 % is over 4 of them.
            EXPECT_NEAR(chutes_longe / double(N), 0.25, 0.03);
        }
}

TEST_F(ChuteEGol, CrossReachingAReceiverInTheZoneIsAlwaysAHeader) {
    for (const Ataque& a : ATAQUES)
        for (int semente = 1; semente <= 200; ++semente) {
            SCOPED_TRACE(::testing::Message() << a.o_que << ", seed " << semente);
            SetUp();
            pt.sorteio.semear(semente);
            // 640 and 130 are inside the zone but outside the certain band, so the shot on every
            // seed is due to the cross and not to the distance.
            carregador(a, 8, a.direita ? 640 : 130, 400);
            pt.lancamento = lance::cruzamento;
            // 50 is the size of a ball on the ground, so it is the cruzamento state, not the
            // height, that makes this a header.
            pt.bola.largura = 50;
            bola(500, 300);
            // The 5 px limit holds for each axis by itself and includes 5: this ball is off by 5
            // in both x and y, about 7.1 px in a straight line, and still arrives.
            pt.bola.alvo_x = 505;  // within 5 px of its target: it reaches him this frame
            pt.bola.alvo_y = 295;
            reiniciar(pt, pt.cabecada, 999);
            chute_e_gol(pt);
            ASSERT_EQ(pt.lancamento, lance::chute);
            ASSERT_TRUE(pt.chute_de_cabeca);
            ASSERT_TRUE(em_cabeceio(pt));
            ASSERT_EQ(ms_desde(pt, pt.cabecada), 0);
            ASSERT_EQ(pt.lados[a.lado].figuras.chutes, 1);
            ASSERT_STREQ(pt.jogadorchute, pt.lados[a.lado].jogador[8].nome);
        }
}

// A pass in flight can be shot only in the frame it reaches its receiver.
TEST_F(ChuteEGol, PassStillInFlightIsNotShot) {
    for (const Ataque& a : ATAQUES)
        for (lance estado : {lance::passe_rasteiro, lance::cruzamento}) {
            SCOPED_TRACE(::testing::Message() << a.o_que << ", lancamento " << estado);
            for (int semente = 1; semente <= 100; ++semente) {
                SetUp();
                pt.sorteio.semear(semente);
                // He stands where a shot is certain once he has the ball, so the distance of the
                // ball is the one thing that can stop it.
                carregador(a, 8, certo(a.direita), 300);
                pt.lancamento = estado;
                pt.bola.largura = estado == lance::cruzamento ? 70 : 50;
                bola(500, 300);
                // One axis out of reach is enough: x is already at its target.
                pt.bola.alvo_y = 305.1f;  // just over 5 px from its target
                chute_e_gol(pt);
                ASSERT_EQ(pt.lancamento, estado);
                ASSERT_EQ(pt.lados[a.lado].figuras.chutes, 0);
            }
        }
}

TEST_F(ChuteEGol, NoShotWhileShotGoalOrKeepersBall) {
    for (const Ataque& a : ATAQUES)
        for (lance estado : {lance::gol, lance::chute, lance::bola_do_goleiro}) {
            SCOPED_TRACE(::testing::Message() << a.o_que << ", lancamento " << estado);
            SetUp();
            carregador(a, 8, certo(a.direita), 300);
            pt.lancamento = estado;
            // The size would make it a header and the position a certain shot, so lancamento alone
            // must hold it back.
            pt.bola.largura = 60;
            bola(400, 300);
            chute_e_gol(pt);
            EXPECT_EQ(pt.lancamento, estado);
            EXPECT_EQ(pt.lados[a.lado].figuras.chutes, 0);
            EXPECT_EQ(contar(ocorrido::tipo::chute), 0);
        }
}

TEST_F(ChuteEGol, ShotAimsInsideTheGoalArea) {
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        std::set<int> alturas;
        for (int semente = 1; semente <= 3000; ++semente) {
            SetUp();
            pt.sorteio.semear(semente);
            carregador(a, 9, certo(a.direita), 300);
            bola(400, 300);
            chute_e_gol(pt);
            ASSERT_EQ(pt.lancamento, lance::chute);
            ASSERT_FLOAT_EQ(pt.bola.alvo_x, a.direita ? 785 : -20);
            ASSERT_EQ(pt.bola.alvo_y, static_cast<float>(static_cast<int>(pt.bola.alvo_y)));
            // The aim is a whole number from 270 to 409, which makes 409 - 270 + 1 = 140 heights,
            // and 3000 seeds are ample to meet each one. The mouth is 280 to 345, so many of these
            // aims hit a post or go wide.
            alturas.insert(static_cast<int>(pt.bola.alvo_y));
            ASSERT_EQ(contar(ocorrido::tipo::chute), 1);
            ASSERT_TRUE(pt.bola.x == 400 && pt.bola.y == 300);  // the ball leaves from where it is
            ASSERT_EQ(pt.time_bola, a.lado);
            ASSERT_EQ(pt.jogador_bola, 9);
        }
        EXPECT_EQ(*alturas.begin(), 270);
        EXPECT_EQ(*alturas.rbegin(), 409);
        EXPECT_EQ(alturas.size(), 140u);
    }
}

TEST_F(ChuteEGol, OnlyTheSideInPossessionShoots) {
    for (const Ataque& a : ATAQUES) {
        SCOPED_TRACE(a.o_que);
        SetUp();
        carregador(a, 9, certo(a.direita), 300);
        // The other side's slot 9 stands in its own certain band, but has not the ball.
        pt.lados[1 - a.lado].jogador[9].x = certo(!a.direita);
        pt.lados[1 - a.lado].jogador[9].y = 300;
        pt.time_bola = 1 - a.lado;
        // In open play the other side's slot 9 would shoot at once from where he stands. With the
        // ball 100 px short of its target he cannot, and the attacker in his own band must not
        // shoot in his place.
        pt.lancamento = lance::passe_rasteiro;  // a pass to him still on its way
        bola(400, 300);
        pt.bola.alvo_x = 300;
        chute_e_gol(pt);
        EXPECT_EQ(pt.lados[0].figuras.chutes + pt.lados[1].figuras.chutes, 0);
        // The same scene goes on without SetUp: possession and state change, the players stay, and
        // the attacker's shot is now certain.
        pt.time_bola = a.lado;
        pt.lancamento = lance::conducao;
        chute_e_gol(pt);
        EXPECT_EQ(pt.lados[a.lado].figuras.chutes, 1);
        EXPECT_EQ(pt.lados[1 - a.lado].figuras.chutes, 0);
    }
}

}  // namespace
}  // namespace jogo
