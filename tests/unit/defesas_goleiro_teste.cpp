// Goalkeeper catches: the touch, the guards, where the ball is put, and who gets a shared ball.
#include <gtest/gtest.h>

#include <cstring>

#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

// The tests work on the global match pt. A catch changes the ball, the possession and the clock,
// so those that loop over cases call SetUp again before each one, and set what is special to the
// case after it.
class DefesasGoleiro : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        // Keepers far from the ball, a shot in flight, the last goal kick long gone.
        pt.lados[0].goleiro[0].x = 20;
        pt.lados[0].goleiro[0].y = 320;
        pt.lados[1].goleiro[0].x = 730;
        pt.lados[1].goleiro[0].y = 320;
        // Lowered here so that flags_erguidas counts what the call under test raised: 20 after a
        // catch, 10 for each side, and 0 when nothing was caught.
        for (int i = 0; i < 10; ++i) pt.lados[0].novo_alvo[i] = pt.lados[1].novo_alvo[i] = 0;
        pt.bola.x = 400;
        pt.bola.y = 300;
        pt.bola.alvo_x = 780;
        pt.bola.alvo_y = 310;
        pt.bola.altura = 50;
        pt.bola.largura = 50;
        pt.lancamento = lance::chute;
        pt.time_bola = 1;
        pt.jogador_bola = 7;
        // 5000 ms is past the wait between catches, so that guard stays open unless a test sets
        // the clock itself.
        reiniciar(pt, pt.tiro_meta, 5000);
        pt.defendido = false;
    }

    // With no offset the ball lies exactly on the keeper, which is a sure touch. It reads the
    // keeper's place when called, so a test that moves him must do so first.
    static void bola_no_goleiro(int lado, float dx = 0, float dy = 0) {
        const goleiros& k = pt.lados[lado].goleiro[0];
        pt.bola.x = k.x + dx;
        pt.bola.y = k.y + dy;
    }
    static void segundo_tempo() { pt.periodo = 2; }
    static int flags_erguidas() {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += pt.lados[0].novo_alvo[i] + pt.lados[1].novo_alvo[i];
        return n;
    }
};

// The limit is strict: at 3500 ms the ball still goes by, at 3501 it is caught. A catch restarts
// the clock at 0, and a refused one leaves it running.
TEST_F(DefesasGoleiro, NoCatchUntilThreeAndAHalfSecondsAfterTheLastOne) {
    struct Caso {
        int tiro_meta;
        bool agarra;
    } casos[] = {{0, false}, {3500, false}, {3501, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "tiro_meta " << c.tiro_meta);
        SetUp();
        bola_no_goleiro(0);
        reiniciar(pt, pt.tiro_meta, c.tiro_meta);
        defesas_goleiro(pt);
        EXPECT_EQ(pt.defendido, c.agarra);
        EXPECT_EQ(pt.lancamento, c.agarra ? lance::bola_do_goleiro : lance::chute);
        EXPECT_EQ(ms_desde(pt, pt.tiro_meta), c.agarra ? 0 : c.tiro_meta);
    }
}

// The reach is not the same on both sides: 17 to the right and below, 18 to the left and above.
// Exactly there the boxes share an edge and nothing is caught; half a pixel closer, as at 16.5 or
// -17.5, the ball is held.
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
            // Moves the offset toward zero whatever its sign and keeps a zero at zero, so each
            // case tests one axis while the other fully overlaps.
            const float dx = b.dx > 0 ? b.dx - dentro : b.dx < 0 ? b.dx + dentro : 0;
            const float dy = b.dy > 0 ? b.dy - dentro : b.dy < 0 ? b.dy + dentro : 0;
            bola_no_goleiro(1, dx, dy);
            defesas_goleiro(pt);
            EXPECT_EQ(pt.defendido, dentro > 0);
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
        goleiros& k = pt.lados[c.lado].goleiro[0];
        k.x = 300.5f;  // anywhere: the catch follows the keeper
        k.y = 250.25f;
        // The other side has the ball at first, so the change of possession shows.
        pt.time_bola = 1 - c.lado;
        pt.bola.altura = 90;  // a high cross is caught like a ground ball
        pt.bola.largura = 70;
        // The ball comes in off the keeper's own place, and the offset must not survive: its y
        // becomes his 250.25, not 246.25, and its x is 10 from his, 310.5 for home in the first
        // half.
        bola_no_goleiro(c.lado, 3, -4);
        defesas_goleiro(pt);
        EXPECT_EQ(pt.lancamento, lance::bola_do_goleiro);
        EXPECT_EQ(pt.time_bola, c.lado);
        // A catch changes the side in possession but leaves jogador_bola at the 7 set up.
        EXPECT_EQ(pt.jogador_bola, 7);
        EXPECT_FLOAT_EQ(pt.bola.x, 300.5f + c.dx);
        EXPECT_FLOAT_EQ(pt.bola.y, 250.25f);
        // The target moves with the ball; left at the shot's old one, it would no longer match
        // where the ball rests.
        EXPECT_EQ(pt.bola.alvo_x, pt.bola.x);
        EXPECT_EQ(pt.bola.alvo_y, pt.bola.y);
        EXPECT_EQ(pt.bola.altura, 50);
        EXPECT_EQ(pt.bola.largura, 50);
        EXPECT_TRUE(pt.defendido);
        EXPECT_EQ(ms_desde(pt, pt.tiro_meta), 0);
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
        pt.lados[1].goleiro[0].x = pt.lados[0].goleiro[0].x = 100;
        pt.lados[1].goleiro[0].y = pt.lados[0].goleiro[0].y = 300;
        bola_no_goleiro(0);
        defesas_goleiro(pt);
        EXPECT_EQ(pt.time_bola, 0);
        // The place also tells who caught it: had the away keeper won, the two values would be the
        // other way round.
        EXPECT_EQ(pt.bola.x, primeiro ? 110 : 90);
    }
}

// SetUp leaves defendido false and the clock past its wait, so lancamento alone decides here. A
// blocked catch must leave possession and the flags untouched too.
TEST_F(DefesasGoleiro, OnlyAGoalOrAKeepersBallBlocksTheCatch) {
    for (lance estado : {lance::passe_rasteiro, lance::conducao, lance::cruzamento, lance::disputa, lance::gol,
                         lance::chute, static_cast<lance>(5), lance::bola_do_goleiro, lance::falta, lance::saida}) {
        for (int lado : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "lancamento " << estado << " side " << lado);
            SetUp();
            pt.lancamento = estado;
            pt.time_bola = 1 - lado;
            bola_no_goleiro(lado);
            defesas_goleiro(pt);
            const bool agarra = estado != lance::gol && estado != lance::bola_do_goleiro;
            EXPECT_EQ(pt.defendido, agarra);
            EXPECT_EQ(pt.lancamento, agarra ? lance::bola_do_goleiro : estado);
            EXPECT_EQ(pt.time_bola, agarra ? lado : 1 - lado);
            EXPECT_EQ(flags_erguidas(), agarra ? 20 : 0);
        }
    }
}

// The state saida does not block a catch by itself, as the test above shows, so it is defendido
// that stops the away keeper here.
TEST_F(DefesasGoleiro, AKeeperAlreadyHoldingTheBallIsNotRobbedByTheOther) {
    pt.defendido = true;
    pt.lancamento = lance::saida;
    pt.time_bola = 0;
    bola_no_goleiro(1);
    defesas_goleiro(pt);
    EXPECT_EQ(pt.time_bola, 0);
    EXPECT_EQ(pt.lancamento, lance::saida);
    EXPECT_EQ(flags_erguidas(), 0);
}

TEST_F(DefesasGoleiro, ABallAwayFromBothKeepersIsLeftAlone) {
    defesas_goleiro(pt);
    EXPECT_FALSE(pt.defendido);
    EXPECT_EQ(pt.lancamento, lance::chute);
    EXPECT_EQ(pt.bola.x, 400);
    EXPECT_EQ(pt.bola.alvo_x, 780);
    EXPECT_EQ(ms_desde(pt, pt.tiro_meta), 5000);
}

}  // namespace
}  // namespace jogo
