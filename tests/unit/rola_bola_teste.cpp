// Ball arrival: the holds of the restarts, keep or pass, the receiver, the kind of pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/campo.h"
#include "core/estado.h"
#include "data/tabelas.h"
#include "estado_teste.h"
#include "plataforma_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

class RolaBola : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        plat = &p;
        acelerado = true;  // no waiting on the virtual clock in these cases
        sorteio.semear(5);
        for (int i = 0; i < 10; ++i) {
            // Everybody behind a ball in the middle, whichever way his side attacks.
            lados[0].jogador[i].x = 100;
            lados[1].jogador[i].x = 700;
            lados[0].jogador[i].y = lados[1].jogador[i].y = 300;
        }
        x1 = x2 = 400;
        y1 = y2 = 300;
        time_bola = 0;
        jogador_bola = 4;
        comeco = 20000;
    }
    void TearDown() override { plat = nullptr; }

    // A home team-mate 150 px ahead (a ground pass) for the pass cases.
    void colega_a_frente(int slot, float x = 550, float y = 300) {
        lados[0].jogador[slot].x = x;
        lados[0].jogador[slot].y = y;
    }

    // Slot 8 plays the ball in state `estado` with his whole side level with him, so it
    // goes to a forward: the first seed that draws slot 8 himself.
    void bola_para_o_proprio(int estado, bool cruzamento_pedido = false) {
        for (unsigned semente = 1; semente < 100; ++semente) {
            SetUp();
            sorteio.semear(semente);
            for (int i = 0; i < 10; ++i) lados[0].jogador[i].x = 385;
            jogador_bola = 8;
            lancamento = estado;
            lanca = cruzamento_pedido;
            tiro_meta = 20000;
            rola_bola_e_fps();
            if (jogador_bola == 8) return;
        }
        FAIL() << "no seed drew slot 8";
    }

    plataforma_teste p;
};

// A carried ball arrives 15 px short of its target, any other ball within 5 px.
TEST_F(RolaBola, ArrivalWindowsForCarriedAndFlyingBalls) {
    struct caso {
        int lancamento;
        float dx, dy;
        bool chegou;
    };
    const caso casos[] = {
        {LANCE_CONDUCAO, 15, -15, true},     {LANCE_CONDUCAO, 15.5f, 0, false},
        {LANCE_DISPUTA, -15, 15, true},      {LANCE_DISPUTA, 0, 15.5f, false},
        {LANCE_PASSE_RASTEIRO, 5, -5, true}, {LANCE_PASSE_RASTEIRO, 5.5f, 0, false},
        {LANCE_CRUZAMENTO, -5, 5, true},     {LANCE_CRUZAMENTO, 0, -5.5f, false},
        {LANCE_CHUTE, 5, 5, true},           {LANCE_CHUTE, 6, 0, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << c.lancamento << " at " << c.dx << ", " << c.dy);
        SetUp();
        colega_a_frente(3);
        lancamento = c.lancamento;
        roubada = 5000;
        primeiravez = 0;
        x2 = x1 + c.dx;
        y2 = y1 + c.dy;
        rola_bola_e_fps();
        EXPECT_EQ(primeiravez, c.chegou ? 1 : 0);
        if (!c.chegou) {
            EXPECT_EQ(lancamento, c.lancamento);
        }
    }
}

// Each restart holds the ball until its counter has run past its limit.
TEST_F(RolaBola, HoldsLastUntilTheirLimitAndEndOneMillisecondLater) {
    struct caso {
        int lancamento;
        int* relogio;
        int limite;
    };
    const caso casos[] = {
        {LANCE_DISPUTA, &roubada, 99},
        {LANCE_BOLA_DO_GOLEIRO, &tiro_meta, 2999},
        {LANCE_FALTA, &falta, 2999},
        {LANCE_SAIDA, &comeco, SEQUENCIA_SAIDA_MS - 1},
        {LANCE_GOL, &tempo_gol, 4999},
    };
    for (const caso& c : casos) {
        for (int passo : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "lancamento " << c.lancamento << " at " << c.limite + passo);
            SetUp();
            colega_a_frente(3);
            lancamento = c.lancamento;
            defendido = impedimento = true;
            *c.relogio = c.limite + passo;
            primeiravez = 0;
            rola_bola_e_fps();
            EXPECT_EQ(primeiravez, 1);  // raised at every arrival, held or not
            if (passo == 0) {
                EXPECT_EQ(lancamento, c.lancamento);
                EXPECT_FALSE(som_passe);
                EXPECT_EQ(jogador_bola, 4);
            } else {
                EXPECT_NE(lancamento, c.lancamento);
            }
        }
    }
}

// After their holds the restarts always play the ball; defendido and impedimento end.
TEST_F(RolaBola, RestartsPassWhenTheirHoldEnds) {
    struct caso {
        int lancamento;
        int* relogio;
        const char* passador;
    };
    const caso casos[] = {
        {LANCE_BOLA_DO_GOLEIRO, &tiro_meta, "Goleiro Casa"},  // the goalkeeper plays his own ball
        {LANCE_FALTA, &falta, "Casa 4"},
        {LANCE_SAIDA, &comeco, "Casa 4"},
        {LANCE_CONDUCAO, &roubada, "Casa 4"},  // carried to the dribble target: always a pass
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << c.lancamento);
        for (unsigned semente = 1; semente <= 20; ++semente) {
            SetUp();
            sorteio.semear(semente);
            colega_a_frente(3);
            lancamento = c.lancamento;
            *c.relogio = 20000;
            defendido = impedimento = true;
            rola_bola_e_fps();
            EXPECT_EQ(lancamento, LANCE_PASSE_RASTEIRO);
            EXPECT_EQ(jogador_bola, 3);
            EXPECT_STREQ(jogadoranterior, c.passador);
            EXPECT_TRUE(som_passe);
            if (c.lancamento == LANCE_BOLA_DO_GOLEIRO) {
                EXPECT_FALSE(defendido);
            }
            if (c.lancamento == LANCE_FALTA) {
                EXPECT_FALSE(impedimento);
            }
        }
    }
}

// A received ball, or a tackle or goal after its hold: keep or pass with equal chance.
TEST_F(RolaBola, AReceivedBallIsKeptOrPlayedOnWithEqualChance) {
    for (int estado : {LANCE_PASSE_RASTEIRO, LANCE_CRUZAMENTO, LANCE_CHUTE, LANCE_DISPUTA, LANCE_GOL}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        int fica = 0;
        const int n = 2000;
        for (int k = 0; k < n; ++k) {
            SetUp();
            sorteio.semear(1000 + k);
            colega_a_frente(3);
            lancamento = estado;
            roubada = 5000;
            tempo_gol = 9000;
            rola_bola_e_fps();
            if (lancamento == LANCE_CONDUCAO) {
                ++fica;
                EXPECT_EQ(jogador_bola, 4);
                EXPECT_FALSE(som_passe);
            } else {
                EXPECT_EQ(lancamento, LANCE_PASSE_RASTEIRO);
            }
        }
        EXPECT_NEAR(fica, n / 2, 0.05 * n);
    }
}

TEST_F(RolaBola, TheReceiverIsTheFirstTeamMateStrictlyBeyondTheBall) {
    lancamento = LANCE_CONDUCAO;
    lados[0].jogador[1].x = 400;  // level with the ball: not beyond it
    lados[0].jogador[5].x = 420;
    lados[0].jogador[5].y = 250;
    lados[0].jogador[7].x = 600;  // further, but a later slot
    rola_bola_e_fps();
    EXPECT_EQ(jogador_bola, 5);
    EXPECT_FLOAT_EQ(x2, 430);  // 10 px in front of him
    EXPECT_FLOAT_EQ(y2, 250);
    EXPECT_FLOAT_EQ(orix, 400);
    EXPECT_FLOAT_EQ(oriy, 300);
}

// "Beyond" follows the direction each side attacks in each half.
TEST_F(RolaBola, TheAttackDirectionFollowsSideAndHalf) {
    struct caso {
        bool primeiro;
        int lado;
        float frente_x;  // where a team-mate stands beyond the ball
        float alvo_x;
    };
    const caso casos[] = {
        {true, 0, 450, 460}, {true, 1, 350, 340}, {false, 0, 350, 340}, {false, 1, 450, 460},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << (c.primeiro ? "first" : "second") << " half, side " << c.lado);
        SetUp();
        if (!c.primeiro) periodo = 2;
        for (int i = 0; i < 10; ++i) {
            jogadores& j = lados[c.lado].jogador[i];
            j.x = 800 - c.frente_x;  // all on the wrong side of the ball
        }
        jogadores& r = lados[c.lado].jogador[6];
        r.x = c.frente_x;
        time_bola = c.lado;
        lancamento = LANCE_CONDUCAO;
        rola_bola_e_fps();
        EXPECT_EQ(jogador_bola, 6);
        EXPECT_FLOAT_EQ(x2, c.alvo_x);
        EXPECT_EQ(time_bola, c.lado);  // a pass never changes sides
    }
}

TEST_F(RolaBola, WithNobodyAheadOneOfTheForwardsReceivesEvenThePasserHimself) {
    int vezes[10] = {};
    for (unsigned semente = 1; semente <= 600; ++semente) {
        SetUp();
        sorteio.semear(semente);
        // The whole side level with the carrier, whose ball is 15 px ahead of him.
        for (int i = 0; i < 10; ++i) lados[0].jogador[i].x = 385;
        jogador_bola = 8;
        lancamento = LANCE_CONDUCAO;
        rola_bola_e_fps();
        ASSERT_GE(jogador_bola, 7);
        ASSERT_LE(jogador_bola, 9);
        ++vezes[jogador_bola];
        EXPECT_FLOAT_EQ(x2, 395);  // in front of the receiver, 5 px behind the ball
        EXPECT_EQ(lancamento, LANCE_PASSE_RASTEIRO);
        // Only a ball to another forward is a pass: counted, heard and told.
        const bool para_si = jogador_bola == 8;
        EXPECT_EQ(bola_para_si, para_si);
        EXPECT_EQ(som_passe, !para_si);
        EXPECT_EQ(lados[0].numeros[8].passes, para_si ? 0 : 1);
    }
    for (int s = 7; s <= 9; ++s) EXPECT_GT(vezes[s], 150) << "slot " << s;
}

// A ball played on to himself flies as any pass would; a keeper's ball to the slot the
// side's ball was with is a pass all the same.
TEST_F(RolaBola, ABallToHimselfFliesAsAPassButIsNoneAndAKeepersBallIsOne) {
    struct caso {
        const char* nome;
        int lancamento;
        bool lanca;
        int voo;        // the state the ball flies in
        int passador;   // whose pass it is: a slot, or GOLEIRO_NOS_NUMEROS
        bool e_passe;
    };
    const caso casos[] = {
        {"carried to his target", LANCE_CONDUCAO, false, LANCE_PASSE_RASTEIRO, 8, false},
        {"with a cross called for", LANCE_CONDUCAO, true, LANCE_CRUZAMENTO, 8, false},
        {"the keeper's ball", LANCE_BOLA_DO_GOLEIRO, false, LANCE_PASSE_RASTEIRO, GOLEIRO_NOS_NUMEROS, true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bola_para_o_proprio(c.lancamento, c.lanca);
        ASSERT_EQ(jogador_bola, 8);
        EXPECT_EQ(lancamento, c.voo);
        EXPECT_FLOAT_EQ(x2, c.voo == LANCE_CRUZAMENTO ? 385 : 395);
        EXPECT_FALSE(lanca);
        EXPECT_EQ(ultimo_passador, c.passador);
        EXPECT_EQ(bola_para_si, !c.e_passe);
        EXPECT_EQ(som_passe, c.e_passe);
        EXPECT_EQ(lados[0].numeros[c.passador].passes, c.e_passe ? 1 : 0);
    }
}

// Cut out, the ball he played to himself is one he lost, as a pass would be.
TEST_F(RolaBola, ABallToHimselfCutOutIsHisLoss) {
    bola_para_o_proprio(LANCE_CONDUCAO);
    ASSERT_EQ(jogador_bola, 8);
    ASSERT_TRUE(bola_para_si);
    lados[1].jogador[2].x = x1;  // an opponent on the ball as it leaves
    lados[1].jogador[2].y = y1;
    roubada = 2000;
    falta = 5000;
    roubada_de_bola();
    EXPECT_EQ(time_bola, 1);
    EXPECT_EQ(jogador_bola, 2);
    EXPECT_EQ(lados[0].numeros[8].passes_perdidos, 1);
    EXPECT_EQ(lados[0].passes_errados, 1);
    EXPECT_EQ(lados[0].numeros[8].passes, 0);
}

// The longer axis decides: over 200 px (after truncation) the ball goes in the air,
// and a cross is aimed at the receiver himself rather than 10 px ahead of him.
TEST_F(RolaBola, LongPassesAreLoftedShortOnesGoAlongTheGround) {
    struct caso {
        const char* nome;
        float rx, ry;  // receiver
        int lancamento;
        float alvo_x;
    };
    const caso casos[] = {
        {"200 px along x", 590, 300, LANCE_PASSE_RASTEIRO, 600},
        {"201 px along x", 591, 300, LANCE_CRUZAMENTO, 591},
        {"200.9 px truncates to 200", 590.9f, 300, LANCE_PASSE_RASTEIRO, 600.9f},
        {"200 px along y", 410, 100, LANCE_PASSE_RASTEIRO, 420},
        {"201 px along y", 410, 99, LANCE_CRUZAMENTO, 410},
        {"equal axes of 150: horizontal rule", 540, 150, LANCE_PASSE_RASTEIRO, 550},
        {"equal axes of 250: horizontal rule", 640, 50, LANCE_CRUZAMENTO, 640},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        colega_a_frente(3, c.rx, c.ry);
        lancamento = LANCE_CONDUCAO;
        rola_bola_e_fps();
        EXPECT_EQ(lancamento, c.lancamento);
        EXPECT_FLOAT_EQ(x2, c.alvo_x);
        EXPECT_EQ(altura, 50);
        EXPECT_EQ(largura, 50);
    }
}

// Whatever a pass is made from, it leaves that state, even with equal axis distances.
TEST_F(RolaBola, EveryPassLeavesTheStateItWasMadeFrom) {
    for (int estado : {LANCE_CONDUCAO, LANCE_BOLA_DO_GOLEIRO, LANCE_FALTA, LANCE_SAIDA, LANCE_GOL}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        for (unsigned semente = 1; semente <= 30; ++semente) {
            SetUp();
            sorteio.semear(semente);
            colega_a_frente(2, 490, 400);  // exactly 100 px on both axes from the target
            lancamento = estado;
            roubada = tiro_meta = falta = tempo_gol = 20000;
            rola_bola_e_fps();
            if (lancamento == LANCE_CONDUCAO && estado == LANCE_GOL) continue;  // kept after the goal's hold
            EXPECT_EQ(lancamento, LANCE_PASSE_RASTEIRO);
        }
    }
}

TEST_F(RolaBola, ACalledForCrossLoftsEvenAShortPassAndIsCleared) {
    colega_a_frente(3, 420, 300);
    lancamento = LANCE_CONDUCAO;
    lanca = true;
    rola_bola_e_fps();
    EXPECT_EQ(lancamento, LANCE_CRUZAMENTO);
    EXPECT_FALSE(lanca);
    EXPECT_FLOAT_EQ(x2, 420);

    // A ground pass leaves the call alone.
    SetUp();
    colega_a_frente(3, 450, 300);
    lancamento = LANCE_CONDUCAO;
    rola_bola_e_fps();
    EXPECT_EQ(lancamento, LANCE_PASSE_RASTEIRO);
    EXPECT_FALSE(lanca);
}

// The rules never wait on the clock: the frame counts and paces itself after the step.
TEST_F(RolaBola, TheStepLeavesThePacingToTheFrame) {
    acelerado = false;
    const int t1 = p.relogio();
    lancamento = LANCE_PASSE_RASTEIRO;
    x2 = 700;
    const int antes = fps;
    rola_bola_e_fps();
    EXPECT_EQ(fps, antes);
    EXPECT_EQ(p.relogio(), t1);
}

}  // namespace
}  // namespace jogo
