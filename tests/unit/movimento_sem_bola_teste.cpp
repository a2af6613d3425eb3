// Off-ball movement: the targets drawn around the formation, the arrival window, the
// carrier left to the ball step, the keepers and the goal celebration.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/campo.h"
#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

// Drives movimento_sem_bola on the shared match state pt and checks the targets it writes and the
// steps players and keepers take. A raised novo_alvo flag asks for a new target; the call draws
// one, lowers the flag and walks the player, and arrival raises the flag again. Tests set up a
// situation, call the function once or thousands of times, and compare exact ranges or steps.
// Since pt and lg are globals, several tests call SetUp again inside their loops so that one case
// leaves nothing to the next.
constexpr int SORTEIOS = 3000;  // enough draws to see both ends of a 220-wide range

class MovimentoSemBola : public ::testing::Test {
protected:
    // The spot (400, 600) lies 50 px below the lowest target allowed on the pitch (y 550), so a
    // newly drawn target cannot fall inside the 20 px arrival window and raise a flag by itself.
    // The fixed seed makes the drawn ranges repeat from run to run.
    void SetUp() override {
        partida_de_teste();
        pt.sorteio.semear(7);
        // Everyone far from his target, nobody re-planning, keepers settled.
        for (int i = 0; i < 10; ++i) {
            pt.lados[0].novo_alvo[i] = pt.lados[1].novo_alvo[i] = 0;
            pt.lados[0].jogador[i].x = pt.lados[1].jogador[i].x = 400;
            pt.lados[0].jogador[i].y = pt.lados[1].jogador[i].y = 600;
        }
        pt.lados[0].novo_alvo_goleiro = pt.lados[1].novo_alvo_goleiro = 0;
        pt.lancamento = lance::conducao;
        // Puts the kick-off 20000 ms in the past, beyond the kick-off sequence, so that arrivals
        // count. Tests about the sequence itself set this timer again.
        reiniciar(pt, pt.comeco, 20000);
    }
    // Changes the period alone; the two sides swap ends through it, so the anchors and the
    // mirroring follow from this one value.
    static void segundo_tempo() { pt.periodo = 2; }
};

struct faixa {
    // The limits start inverted, so the first value seen becomes both min and max.
    int min = INT_MAX, max = INT_MIN;
    void ver(int v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

// One situation of a player of side `lado`, slot 4, drawing a new target.
struct situacao {
    const char* nome;
    bool primeiro;   // first half
    int lado;        // the player's side
    bool tem_bola;   // his side has the ball
    int posicao;
    lance lancamento;
    // Must not be 4 in rows where the player's own side has the ball: in open play the carrier is
    // skipped, so his flag would stay up and no target would be drawn.
    int portador;    // slot of the carrier
    // Both ends are inclusive and compared exactly. From the right end, 190..369 means a target
    // 190 to 369 px to the left of the anchor.
    int lo, hi;      // x - anchor x, seen from the left end (mirrored from the right)
};

const situacao SITUACOES[] = {
    {"forward of the side on the ball", true, 0, true, 2, lance::conducao, 0, 190, 369},
    {"midfielder of the side on the ball (worked example)", true, 0, true, 1, lance::conducao, 0, 150, 369},
    {"defender at his side's goal kick", true, 0, true, 0, lance::bola_do_goleiro, 0, -50, 69},
    {"defender at his side's free kick", true, 0, true, 0, lance::falta, 0, -50, 69},
    {"defender in open play", true, 0, true, 0, lance::conducao, 0, 150, 269},
    {"other role at his side's goal kick", true, 0, true, 5, lance::bola_do_goleiro, 0, 150, 269},
    {"opponents' forward slot 8 on the ball", true, 0, false, 1, lance::conducao, 8, -115, 4},
    {"opponents' slot 7 on the ball", true, 0, false, 2, lance::conducao, 7, -115, 4},
    {"opponents' slot 3 on the ball", true, 0, false, 2, lance::conducao, 3, -50, 69},
    {"away side, first half, from the right", true, 1, true, 2, lance::conducao, 0, 190, 369},
    {"away side, first half, defending slot 9", true, 1, false, 0, lance::conducao, 9, -115, 4},
    {"away forward in the second half (worked example)", false, 1, true, 2, lance::conducao, 0, 190, 369},
    {"home side in the second half, from the right", false, 0, false, 1, lance::conducao, 2, -50, 69},
    {"home midfielder on the ball in the second half", false, 0, true, 1, lance::conducao, 0, 150, 369},
};

TEST_F(MovimentoSemBola, NewTargetsAreDrawnAroundTheAnchorOfTheEndPlayedFrom) {
    for (const situacao& s : SITUACOES) {
        SCOPED_TRACE(s.nome);
        SetUp();
        if (!s.primeiro) segundo_tempo();
        // Side 0 plays from the left in the first half and side 1 in the second: for side 1 in
        // period 2 both comparisons are false, hence equal, which gives true.
        const bool da_esquerda = (s.lado == 0) == s.primeiro;
        // The outfield rows of a formation start at 1 for the left end and at 12 for the right, so
        // slot 4 reads row 5 or row 16.
        const int* ancora = lg.posicoes[0][(da_esquerda ? 1 : 12) + 4];
        jogadores& j = pt.lados[s.lado].jogador[4];
        int* flag = &pt.lados[s.lado].novo_alvo[4];
        int* alvo = pt.lados[s.lado].alvo[4];
        j.posicao = s.posicao;
        pt.time_bola = s.tem_bola ? s.lado : 1 - s.lado;
        pt.jogador_bola = s.portador;
        pt.lancamento = s.lancamento;
        faixa fx, fy;
        for (int n = 0; n < SORTEIOS; ++n) {
            *flag = 1;
            // Each call also walks the player a step; putting him back keeps every draw starting
            // from the same place.
            j.x = 400;
            j.y = 600;
            movimento_sem_bola(pt);
            // The subtraction is turned round for the right end, so one pair lo..hi serves both
            // directions. The y offset is not mirrored and has the same range, -90..89, in every
            // situation.
            fx.ver(da_esquerda ? alvo[0] - ancora[0] : ancora[0] - alvo[0]);
            fy.ver(alvo[1] - ancora[1]);
        }
        EXPECT_EQ(fx.min, s.lo);
        EXPECT_EQ(fx.max, s.hi);
        EXPECT_EQ(fy.min, -90);
        EXPECT_EQ(fy.max, 89);
    }
}

// The same rule in absolute pixels: with the anchor at (230, 260), offsets 150..369 give x
// 380..599 and offsets -90..89 give y 170..349. The side on the ball is not set here, so the test
// relies on the starting state giving it to the home side.
TEST_F(MovimentoSemBola, WorkedExampleOfTheFirstHalfGivesItsRanges) {
    pt.lados[0].jogador[4].posicao = 1;
    pt.jogador_bola = 0;
    faixa fx, fy;
    for (int n = 0; n < SORTEIOS; ++n) {
        pt.lados[0].novo_alvo[4] = 1;
        movimento_sem_bola(pt);
        fx.ver(pt.lados[0].alvo[4][0]);
        fy.ver(pt.lados[0].alvo[4][1]);
    }
    EXPECT_EQ(fx.min, 380);
    EXPECT_EQ(fx.max, 599);
    EXPECT_EQ(fy.min, 170);
    EXPECT_EQ(fy.max, 349);
}

// Targets stay on the pitch: x in 0..755, y in 85..550.
TEST_F(MovimentoSemBola, TargetsAreClampedToThePitch) {
    struct caso {
        const char* nome;
        // The anchor written into the formation table for slot 4. With slot 0 carrying, the
        // opponents' ball gives x offsets -50..69, so 20 becomes -30..89; his own side's ball
        // gives a forward 190..369, so 700 becomes 890..1069.
        int ax, ay;
        bool tem_bola;
        int x_min, x_max, y_min, y_max;
    };
    const caso casos[] = {
        // -30..89 drawn, 84..263 drawn
        {"top left", 20, 174, false, 0, 89, 85, 263},
        // 890..1069 drawn, 450..629 drawn
        {"bottom right", 700, 540, true, 755, 755, 450, 550},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Row 5 of formation 1 is slot 4 seen from the left end; the side is switched to formation
        // 1 below so that the changed row is the one read.
        lg.posicoes[1][5][0] = c.ax;
        lg.posicoes[1][5][1] = c.ay;
        pt.lados[0].formacao = 1;
        pt.lados[0].jogador[4].posicao = 2;
        pt.time_bola = c.tem_bola ? 0 : 1;
        pt.jogador_bola = 0;
        faixa fx, fy;
        // Counts draws that end on a limit. At the top left, 31 of the 120 possible x values
        // (-30..0) end on 0, about 775 of 3000 draws; for y, 84 and 85 both end on 85 and 263 is
        // the other limit, so about 50 draws count.
        int no_limite_x = 0, no_limite_y = 0;
        for (int n = 0; n < SORTEIOS; ++n) {
            pt.lados[0].novo_alvo[4] = 1;
            pt.lados[0].jogador[4].x = 400;
            movimento_sem_bola(pt);
            fx.ver(pt.lados[0].alvo[4][0]);
            fy.ver(pt.lados[0].alvo[4][1]);
            no_limite_x += pt.lados[0].alvo[4][0] == c.x_min;
            no_limite_y += pt.lados[0].alvo[4][1] == c.y_max || pt.lados[0].alvo[4][1] == c.y_min;
        }
        EXPECT_EQ(fx.min, c.x_min);
        EXPECT_EQ(fx.max, c.x_max);
        EXPECT_EQ(fy.min, c.y_min);
        EXPECT_EQ(fy.max, c.y_max);
        // Out-of-range draws pile up on the edge rather than being drawn again.
        EXPECT_GT(no_limite_x, SORTEIOS / 100);
        EXPECT_GT(no_limite_y, SORTEIOS / 200);
    }
}

// The arrival window is open at exactly 20 px, and nobody re-plans before the
// kick-off sequence is over.
TEST_F(MovimentoSemBola, ArrivalRaisesTheFlagInsideTheWindowAfterTheKickOffSequence) {
    // The two axes are judged separately: (19.5, -19.5) counts as arrived although it is about
    // 27.6 px away in a straight line. At 20 px the flag must stay down even though one step of
    // 5/9 px would bring him to about 19.4, so arrival has to be judged before the step. The
    // sequence still blocks at exactly SEQUENCIA_SAIDA_MS and ends one millisecond later.
    struct caso {
        float dx, dy;
        int comeco;
        bool chegou;
    };
    const caso casos[] = {
        {20, 0, 20000, false},   {-20, 0, 20000, false}, {0, 20, 20000, false},
        {0, -20, 20000, false},  {19.5f, -19.5f, 20000, true}, {0, 0, SEQUENCIA_SAIDA_MS + 1, true},
        {0, 0, SEQUENCIA_SAIDA_MS, false},    {5, 5, 0, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy << " at comeco " << c.comeco);
        SetUp();
        pt.lados[0].alvo[2][0] = 300;
        pt.lados[0].alvo[2][1] = 300;
        pt.lados[0].jogador[2].x = 300 + c.dx;
        pt.lados[0].jogador[2].y = 300 + c.dy;
        reiniciar(pt, pt.comeco, c.comeco);
        movimento_sem_bola(pt);
        EXPECT_EQ(pt.lados[0].novo_alvo[2], c.chegou ? 1 : 0);
    }
}

TEST_F(MovimentoSemBola, DuringTheKickOffSequenceAPlayerOnHisSpotKeepsIt) {
    reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS);
    pt.lados[0].alvo[5][0] = 230;
    pt.lados[0].alvo[5][1] = 260;
    pt.lados[0].jogador[5].x = 230;
    pt.lados[0].jogador[5].y = 260;
    for (int n = 0; n < 500; ++n) movimento_sem_bola(pt);
    EXPECT_EQ(pt.lados[0].alvo[5][0], 230);
    EXPECT_EQ(pt.lados[0].alvo[5][1], 260);
    // The tolerance is one walking step, 5/9 or about 0.556 px: he may step back and forth across
    // his spot but must not drift, even after 500 calls.
    EXPECT_NEAR(pt.lados[0].jogador[5].x, 230, 0.56);
    EXPECT_NEAR(pt.lados[0].jogador[5].y, 260, 0.56);
}

// The carrier is left to the ball step, except at a goalkeeper's ball or a kick-off.
TEST_F(MovimentoSemBola, TheCarrierIsSkippedOnlyOutsideKeepersBallAndKickOff) {
    for (lance estado : {lance::passe_rasteiro, lance::conducao, lance::cruzamento, lance::disputa, lance::gol,
                         lance::chute, lance::bola_do_goleiro, lance::falta, lance::saida}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        SetUp();
        pt.lancamento = estado;
        pt.time_bola = 0;
        pt.jogador_bola = 6;
        // Both flags go up so that the test can tell a skipped player from one who moved: the
        // skipped carrier keeps his flag at 1, as even the drawing is left out, while a walking
        // player has it lowered.
        pt.lados[0].novo_alvo[6] = 1;
        pt.lados[1].novo_alvo[6] = 1;
        movimento_sem_bola(pt);
        const bool anda = estado == lance::bola_do_goleiro || estado == lance::saida;
        EXPECT_EQ(pt.lados[0].jogador[6].x != 400 || pt.lados[0].jogador[6].y != 600, anda);
        EXPECT_EQ(pt.lados[0].novo_alvo[6], anda ? 0 : 1);
        // The opponent in the same slot always moves.
        EXPECT_TRUE(pt.lados[1].jogador[6].x != 400 || pt.lados[1].jogador[6].y != 600);
    }
}

// The flag stays at 0 from SetUp, so the target set by hand is kept instead of being drawn again.
// With no x distance the whole step of 5/9 px goes into y.
TEST_F(MovimentoSemBola, OffBallPlayersWalkAtTheirSpeed) {
    pt.lados[0].alvo[1][0] = 400;
    pt.lados[0].alvo[1][1] = 300;  // straight up, 300 px
    movimento_sem_bola(pt);
    EXPECT_FLOAT_EQ(pt.lados[0].jogador[1].x, 400);
    EXPECT_NEAR(pt.lados[0].jogador[1].y, 600 - 5.0f / 9, 1e-4);
}

TEST_F(MovimentoSemBola, KeepersWanderInFrontOfTheirGoalsTowardTheirOwnLine) {
    struct caso {
        bool primeiro;
        int lado;
        // From the spots (15, 320) and (740, 320), x moves by -30..-11 on the left and by +10..+29
        // on the right, so the two are not exact mirrors. Both y ranges are -60..+39. Keeper
        // targets are not held to the 0..755 of the outfield players.
        int x_min, x_max, y_min, y_max;
    };
    // Formation 0: the left keeper's spot is (15, 320), the right one's (740, 320).
    const caso casos[] = {
        {true, 0, -15, 4, 260, 359},
        {true, 1, 750, 769, 260, 359},
        {false, 0, 750, 769, 260, 359},
        {false, 1, -15, 4, 260, 359},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << (c.primeiro ? "first" : "second") << " half, side " << c.lado);
        SetUp();
        if (!c.primeiro) segundo_tempo();
        goleiros& g = pt.lados[c.lado].goleiro[0];
        int& flag = pt.lados[c.lado].novo_alvo_goleiro;
        // References, so that tx and ty show the target of the latest call; the arrival check
        // after the loop places the keeper relative to that last drawn y.
        const int& tx = pt.lados[c.lado].alvo_goleiro[0];
        const int& ty = pt.lados[c.lado].alvo_goleiro[1];
        faixa fx, fy;
        for (int n = 0; n < 1000; ++n) {
            flag = 1;
            g.y = 0;  // far from any target y, so the flag stays down
            movimento_sem_bola(pt);
            fx.ver(tx);
            fy.ver(ty);
            EXPECT_EQ(flag, 0);
        }
        EXPECT_EQ(fx.min, c.x_min);
        EXPECT_EQ(fx.max, c.x_max);
        EXPECT_EQ(fy.min, c.y_min);
        EXPECT_EQ(fy.max, c.y_max);
        // Within 20 px on y (x not looked at) the keeper picks a new point.
        g.x = -300;
        g.y = static_cast<float>(ty) + 19.5f;
        movimento_sem_bola(pt);
        EXPECT_EQ(flag, 1);
    }
}

TEST_F(MovimentoSemBola, AKeeperHoldingHisSidesGoalKickStandsStill) {
    for (int lado : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "side " << lado);
        SetUp();
        pt.lancamento = lance::bola_do_goleiro;
        pt.time_bola = lado;
        // Both keepers get the same start and the same target, so the side on the ball is the one
        // difference that can explain why one stands and the other walks.
        pt.lados[0].alvo_goleiro[0] = pt.lados[1].alvo_goleiro[0] = 300;
        pt.lados[0].alvo_goleiro[1] = pt.lados[1].alvo_goleiro[1] = 300;
        pt.lados[0].goleiro[0].x = pt.lados[1].goleiro[0].x = 100;
        pt.lados[0].goleiro[0].y = pt.lados[1].goleiro[0].y = 100;
        movimento_sem_bola(pt);
        const goleiros& dono = pt.lados[lado].goleiro[0];
        const goleiros& outro = pt.lados[1 - lado].goleiro[0];
        EXPECT_FLOAT_EQ(dono.x, 100);
        EXPECT_FLOAT_EQ(dono.y, 100);
        EXPECT_GT(outro.x, 100);
        EXPECT_GT(outro.y, 100);
    }
}

// The away keeper steps y first: the x step is normalised on what is left after it.
TEST_F(MovimentoSemBola, TheAwayKeeperStepsYBeforeX) {
    pt.lados[1].goleiro[0].x = 0;
    pt.lados[1].goleiro[0].y = 0;
    pt.lados[1].alvo_goleiro[0] = 1;
    pt.lados[1].alvo_goleiro[1] = 100;
    pt.lados[0].goleiro[0].x = 0;
    pt.lados[0].goleiro[0].y = 0;
    pt.lados[0].alvo_goleiro[0] = 100;
    pt.lados[0].alvo_goleiro[1] = 1;
    movimento_sem_bola(pt);
    const float passo = 10.0f / 27;
    EXPECT_NEAR(pt.lados[1].goleiro[0].y, passo, 1e-5);
    // The divisor uses the long distance left after the first step, about 99.63 instead of 100.
    // Stepping the short axis first would give about 0.0037037 instead of 0.0037175, a gap that
    // the 1e-7 tolerance catches.
    EXPECT_NEAR(pt.lados[1].goleiro[0].x, (1.0f / 3) / (9 * (100 - passo) / 10), 1e-7);
    EXPECT_NEAR(pt.lados[0].goleiro[0].x, passo, 1e-5);
    EXPECT_NEAR(pt.lados[0].goleiro[0].y, (1.0f / 3) / (9 * (100 - passo) / 10), 1e-7);
}

TEST_F(MovimentoSemBola, ScorersCelebrateAroundTheScorerAndNobodyElseMoves) {
    pt.golaco = true;
    pt.time_bola = 0;
    pt.jogador_bola = 3;
    for (int i = 0; i < 10; ++i) {
        // Slot 3, the scorer, stands at 100 + 30 * 3 = 190, the x around which the points below
        // are checked.
        pt.lados[0].jogador[i].x = 100 + 30 * i;
        pt.lados[0].jogador[i].y = 300;
    }
    pt.lados[0].goleiro[0].x = pt.lados[1].goleiro[0].x = 20;
    pt.lados[0].goleiro[0].y = pt.lados[1].goleiro[0].y = 300;
    pt.lados[0].novo_alvo_goleiro = pt.lados[1].novo_alvo_goleiro = 1;  // not even keepers re-plan during a celebration
    movimento_sem_bola(pt);

    // The scorer runs straight up from his own x, to y 80, which is higher than the limit of 85
    // for targets in open play.
    EXPECT_EQ(pt.lados[0].alvo[3][0], 190);
    EXPECT_EQ(pt.lados[0].alvo[3][1], 80);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pt.lados[0].novo_alvo_festa[i], 0);
        EXPECT_EQ(pt.lados[1].novo_alvo_festa[i], 1);
        EXPECT_FLOAT_EQ(pt.lados[1].jogador[i].x, 400);
        EXPECT_FLOAT_EQ(pt.lados[1].jogador[i].y, 600);
        EXPECT_LT(pt.lados[0].jogador[i].y, 300);  // everybody runs up toward the crowd
        if (i == 3) continue;
        EXPECT_GE(pt.lados[0].alvo[i][0], 190 - 75 - 1);  // around the scorer's x as it then stood
        EXPECT_LE(pt.lados[0].alvo[i][0], 190 + 74 + 1);
        EXPECT_GE(pt.lados[0].alvo[i][1], 80);
        EXPECT_LE(pt.lados[0].alvo[i][1], 179);
    }
    EXPECT_FLOAT_EQ(pt.lados[0].goleiro[0].y, 300);
    EXPECT_FLOAT_EQ(pt.lados[1].goleiro[0].y, 300);
    EXPECT_EQ(pt.lados[0].novo_alvo_goleiro, 1);

    // One point per goal: the next frame draws nothing new.
    int antes[10][2];
    // Copies the raw bytes of all ten targets, so alvo must stay ten pairs of int laid out like
    // antes; a change of type or size there has to be made here too.
    std::memcpy(antes, pt.lados[0].alvo, sizeof antes);
    movimento_sem_bola(pt);
    EXPECT_EQ(std::memcmp(antes, pt.lados[0].alvo, sizeof antes), 0);
    // They run at the celebration pace.
    EXPECT_NEAR(pt.lados[0].jogador[3].y, 300 - 2 * (2.0f / 3), 1e-3);
}

TEST_F(MovimentoSemBola, AGoalScoredFromTheGoalLineIsCelebratedOnThePitch) {
    // The scorer stands at either goal line; his team-mates' points stay within the
    // targets of open play (x 0..755), so nobody runs off the screen beside the goal.
    for (float linha : {-20.0f, 770.0f}) {
        // One call draws a single point for each team-mate, so many seeds are needed to reach the
        // edges. Around x -20 the unclamped spread would be -95..54, and around 770 it would be
        // 695..844.
        for (unsigned semente = 1; semente <= 50; ++semente) {
            SCOPED_TRACE(::testing::Message() << "scorer at x " << linha << ", seed " << semente);
            SetUp();
            // Has to follow SetUp, which seeds with 7 and would otherwise make all fifty rounds
            // draw the same points.
            pt.sorteio.semear(semente);
            pt.golaco = true;
            pt.time_bola = 1;
            pt.jogador_bola = 8;
            for (int i = 0; i < 10; ++i) {
                pt.lados[1].jogador[i].x = linha;
                pt.lados[1].jogador[i].y = 200;
                pt.lados[1].novo_alvo_festa[i] = 1;
            }
            movimento_sem_bola(pt);
            for (int i = 0; i < 10; ++i) {
                if (i == 8) continue;
                EXPECT_GE(pt.lados[1].alvo[i][0], 0);
                EXPECT_LE(pt.lados[1].alvo[i][0], 755);
            }
        }
    }
}

}  // namespace
}  // namespace jogo
