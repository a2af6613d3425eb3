// Goalkeeper catches: the touch, the guards, where the ball is put, and who gets a shared ball.
#include <gtest/gtest.h>

#include <cstring>

#include "core/estado.h"
#include "data/formacao.h"
#include "data/tabelas.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

class DefesasGoleiro : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        // Keepers far from the ball, a shot in flight, the last goal kick long gone.
        lados[0].goleiro[0].x = 20;
        lados[0].goleiro[0].y = 320;
        lados[1].goleiro[0].x = 730;
        lados[1].goleiro[0].y = 320;
        for (int i = 0; i < 10; ++i) lados[0].novo_alvo[i] = lados[1].novo_alvo[i] = 0;
        x1 = 400;
        y1 = 300;
        x2 = 780;
        y2 = 310;
        altura = 50;
        largura = 50;
        lancamento = LANCE_CHUTE;
        time_bola = 1;
        jogador_bola = 7;
        tiro_meta = 5000;
        defendido = false;
    }

    static void bola_no_goleiro(int lado, float dx = 0, float dy = 0) {
        const goleiros& k = lados[lado].goleiro[0];
        x1 = k.x + dx;
        y1 = k.y + dy;
    }
    static void segundo_tempo() { periodo = 2; }
    static int flags_erguidas() {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += lados[0].novo_alvo[i] + lados[1].novo_alvo[i];
        return n;
    }
};

TEST_F(DefesasGoleiro, NoCatchUntilThreeAndAHalfSecondsAfterTheLastOne) {
    struct Caso {
        int tiro_meta;
        bool agarra;
    } casos[] = {{0, false}, {3500, false}, {3501, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "tiro_meta " << c.tiro_meta);
        SetUp();
        bola_no_goleiro(0);
        tiro_meta = c.tiro_meta;
        defesas_goleiro();
        EXPECT_EQ(defendido, c.agarra);
        EXPECT_EQ(lancamento, c.agarra ? LANCE_BOLA_DO_GOLEIRO : LANCE_CHUTE);
        EXPECT_EQ(tiro_meta, c.agarra ? 0 : c.tiro_meta);
    }
}

TEST_F(DefesasGoleiro, BoxesThatOnlyShareAnEdgeDoNotTouch) {
    struct Borda {
        const char* nome;
        float dx, dy;  // ball offset from the keeper
    } bordas[] = {
        {"ball left on keeper right", 17, 0},
        {"ball right on keeper left", -18, 0},
        {"ball top on keeper bottom", 0, 17},
        {"ball bottom on keeper top", 0, -18},
    };
    for (const Borda& b : bordas) {
        for (float dentro : {0.0f, 0.5f}) {
            SCOPED_TRACE(::testing::Message() << b.nome << " inside by " << dentro);
            SetUp();
            const float dx = b.dx > 0 ? b.dx - dentro : b.dx < 0 ? b.dx + dentro : 0;
            const float dy = b.dy > 0 ? b.dy - dentro : b.dy < 0 ? b.dy + dentro : 0;
            bola_no_goleiro(1, dx, dy);
            defesas_goleiro();
            EXPECT_EQ(defendido, dentro > 0);
        }
    }
}

TEST_F(DefesasGoleiro, TheBallRestsInFrontOfTheKeeperTowardTheGoalHisSideAttacks) {
    struct Caso {
        bool primeiro;
        int lado;
        float dx;
    } casos[] = {{true, 0, 10}, {true, 1, -10}, {false, 0, -10}, {false, 1, 10}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << (c.primeiro ? "first" : "second") << " half, side " << c.lado);
        SetUp();
        if (!c.primeiro) segundo_tempo();
        goleiros& k = lados[c.lado].goleiro[0];
        k.x = 300.5f;  // anywhere: the catch follows the keeper
        k.y = 250.25f;
        time_bola = 1 - c.lado;
        altura = 90;  // a high cross is caught like a ground ball
        largura = 70;
        bola_no_goleiro(c.lado, 3, -4);
        defesas_goleiro();
        EXPECT_EQ(lancamento, LANCE_BOLA_DO_GOLEIRO);
        EXPECT_EQ(time_bola, c.lado);
        EXPECT_EQ(jogador_bola, 7);
        EXPECT_FLOAT_EQ(x1, 300.5f + c.dx);
        EXPECT_FLOAT_EQ(y1, 250.25f);
        EXPECT_EQ(x2, x1);
        EXPECT_EQ(y2, y1);
        EXPECT_EQ(altura, 50);
        EXPECT_EQ(largura, 50);
        EXPECT_TRUE(defendido);
        EXPECT_EQ(tiro_meta, 0);
        EXPECT_EQ(flags_erguidas(), 20);
        EXPECT_EQ(k.x, 300.5f);  // the keeper himself stays put
        EXPECT_EQ(k.y, 250.25f);
    }
}

TEST_F(DefesasGoleiro, TheHomeKeeperWinsABallBothTouch) {
    for (bool primeiro : {true, false}) {
        SCOPED_TRACE(primeiro ? "first half" : "second half");
        SetUp();
        if (!primeiro) segundo_tempo();
        lados[1].goleiro[0].x = lados[0].goleiro[0].x = 100;
        lados[1].goleiro[0].y = lados[0].goleiro[0].y = 300;
        bola_no_goleiro(0);
        defesas_goleiro();
        EXPECT_EQ(time_bola, 0);
        EXPECT_EQ(x1, primeiro ? 110 : 90);
    }
}

TEST_F(DefesasGoleiro, OnlyAGoalOrAKeepersBallBlocksTheCatch) {
    for (int estado : {LANCE_PASSE_RASTEIRO, LANCE_CONDUCAO, LANCE_CRUZAMENTO, LANCE_DISPUTA, LANCE_GOL, LANCE_CHUTE, 5,
                       LANCE_BOLA_DO_GOLEIRO, LANCE_FALTA, LANCE_SAIDA}) {
        for (int lado : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "lancamento " << estado << " side " << lado);
            SetUp();
            lancamento = estado;
            time_bola = 1 - lado;
            bola_no_goleiro(lado);
            defesas_goleiro();
            const bool agarra = estado != LANCE_GOL && estado != LANCE_BOLA_DO_GOLEIRO;
            EXPECT_EQ(defendido, agarra);
            EXPECT_EQ(lancamento, agarra ? LANCE_BOLA_DO_GOLEIRO : estado);
            EXPECT_EQ(time_bola, agarra ? lado : 1 - lado);
            EXPECT_EQ(flags_erguidas(), agarra ? 20 : 0);
        }
    }
}

TEST_F(DefesasGoleiro, AKeeperAlreadyHoldingTheBallIsNotRobbedByTheOther) {
    defendido = true;
    lancamento = LANCE_SAIDA;
    time_bola = 0;
    bola_no_goleiro(1);
    defesas_goleiro();
    EXPECT_EQ(time_bola, 0);
    EXPECT_EQ(lancamento, LANCE_SAIDA);
    EXPECT_EQ(flags_erguidas(), 0);
}

TEST_F(DefesasGoleiro, ABallAwayFromBothKeepersIsLeftAlone) {
    defesas_goleiro();
    EXPECT_FALSE(defendido);
    EXPECT_EQ(lancamento, LANCE_CHUTE);
    EXPECT_EQ(x1, 400);
    EXPECT_EQ(x2, 780);
    EXPECT_EQ(tiro_meta, 5000);
}

}  // namespace
}  // namespace jogo
