// Ball arrival: the holds of the restarts, keep or pass, the receiver, the kind of pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/campo.h"
#include "core/partida.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "plataforma_teste.h"
#include "sim/passos.h"

namespace jogo {
namespace {

class RolaBola : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        vis.plat = &p;
        vis.acelerado = true;  // no waiting on the virtual clock in these cases
        pt.sorteio.semear(5);
        for (int i = 0; i < 10; ++i) {
            // Everybody behind a ball in the middle, whichever way his side attacks.
            pt.lados[0].jogador[i].x = 100;
            pt.lados[1].jogador[i].x = 700;
            pt.lados[0].jogador[i].y = pt.lados[1].jogador[i].y = 300;
        }
        pt.bola.x = pt.bola.alvo_x = 400;
        pt.bola.y = pt.bola.alvo_y = 300;
        pt.time_bola = 0;
        pt.jogador_bola = 4;
        reiniciar(pt, pt.comeco, 20000);
    }
    void TearDown() override { vis.plat = nullptr; }

    // A home team-mate 150 px ahead (a ground pass) for the pass cases.
    void colega_a_frente(int slot, float x = 550, float y = 300) {
        pt.lados[0].jogador[slot].x = x;
        pt.lados[0].jogador[slot].y = y;
    }

    // Slot 8 plays the ball in state `estado` with his whole side level with him, so it
    // goes to a forward: the first seed that draws slot 8 himself.
    void bola_para_o_proprio(lance estado, bool cruzamento_pedido = false) {
        for (unsigned semente = 1; semente < 100; ++semente) {
            SetUp();
            pt.sorteio.semear(semente);
            for (int i = 0; i < 10; ++i) pt.lados[0].jogador[i].x = 385;
            pt.jogador_bola = 8;
            pt.lancamento = estado;
            pt.lanca = cruzamento_pedido;
            reiniciar(pt, pt.tiro_meta, 20000);
            rola_bola(pt);
            if (pt.jogador_bola == 8) return;
        }
        FAIL() << "no seed drew slot 8";
    }

    plataforma_teste p;
};

// A carried ball arrives 15 px short of its target, any other ball within 5 px.
TEST_F(RolaBola, ArrivalWindowsForCarriedAndFlyingBalls) {
    struct caso {
        lance lancamento;
        float dx, dy;
        bool chegou;
    };
    const caso casos[] = {
        {lance::conducao, 15, -15, true},     {lance::conducao, 15.5f, 0, false},
        {lance::disputa, -15, 15, true},      {lance::disputa, 0, 15.5f, false},
        {lance::passe_rasteiro, 5, -5, true}, {lance::passe_rasteiro, 5.5f, 0, false},
        {lance::cruzamento, -5, 5, true},     {lance::cruzamento, 0, -5.5f, false},
        {lance::chute, 5, 5, true},           {lance::chute, 6, 0, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << c.lancamento << " at " << c.dx << ", " << c.dy);
        SetUp();
        colega_a_frente(3);
        pt.lancamento = c.lancamento;
        reiniciar(pt, pt.roubada, 5000);
        pt.bola.novo_drible = 0;
        pt.bola.alvo_x = pt.bola.x + c.dx;
        pt.bola.alvo_y = pt.bola.y + c.dy;
        rola_bola(pt);
        EXPECT_EQ(pt.bola.novo_drible, c.chegou ? 1 : 0);
        if (!c.chegou) {
            EXPECT_EQ(pt.lancamento, c.lancamento);
        }
    }
}

// Each restart holds the ball until its counter has run past its limit.
TEST_F(RolaBola, HoldsLastUntilTheirLimitAndEndOneMillisecondLater) {
    struct caso {
        lance lancamento;
        cronometro* relogio;
        int limite;
    };
    const caso casos[] = {
        {lance::disputa, &pt.roubada, 99}, {lance::bola_do_goleiro, &pt.tiro_meta, 2999},
        {lance::falta, &pt.falta, 2999},   {lance::saida, &pt.comeco, SEQUENCIA_SAIDA_MS - 1},
        {lance::gol, &pt.tempo_gol, 4999},
    };
    for (const caso& c : casos) {
        for (int passo : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "lancamento " << c.lancamento << " at " << c.limite + passo);
            SetUp();
            colega_a_frente(3);
            pt.lancamento = c.lancamento;
            pt.defendido = pt.impedimento = true;
            reiniciar(pt, *c.relogio, c.limite + passo);
            pt.bola.novo_drible = 0;
            rola_bola(pt);
            EXPECT_EQ(pt.bola.novo_drible, 1);  // raised at every arrival, held or not
            if (passo == 0) {
                EXPECT_EQ(pt.lancamento, c.lancamento);
                EXPECT_EQ(contar_passes(), 0);
                EXPECT_EQ(pt.jogador_bola, 4);
            } else {
                EXPECT_NE(pt.lancamento, c.lancamento);
            }
        }
    }
}

// After their holds the restarts always play the ball; defendido and impedimento end.
TEST_F(RolaBola, RestartsPassWhenTheirHoldEnds) {
    struct caso {
        lance lancamento;
        cronometro* relogio;
        const char* passador;
    };
    const caso casos[] = {
        {lance::bola_do_goleiro, &pt.tiro_meta, "Goleiro Casa"},  // the goalkeeper plays his own ball
        {lance::falta, &pt.falta, "Casa 4"},
        {lance::saida, &pt.comeco, "Casa 4"},
        {lance::conducao, &pt.roubada, "Casa 4"},  // carried to the dribble target: always a pass
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << c.lancamento);
        for (unsigned semente = 1; semente <= 20; ++semente) {
            SetUp();
            pt.sorteio.semear(semente);
            colega_a_frente(3);
            pt.lancamento = c.lancamento;
            reiniciar(pt, *c.relogio, 20000);
            pt.defendido = pt.impedimento = true;
            rola_bola(pt);
            EXPECT_EQ(pt.lancamento, lance::passe_rasteiro);
            EXPECT_EQ(pt.jogador_bola, 3);
            EXPECT_STREQ(pt.jogadoranterior, c.passador);
            EXPECT_EQ(contar_passes(), 1);
            if (c.lancamento == lance::bola_do_goleiro) {
                EXPECT_FALSE(pt.defendido);
            }
            if (c.lancamento == lance::falta) {
                EXPECT_FALSE(pt.impedimento);
            }
        }
    }
}

// A received ball, or a tackle or goal after its hold: keep or pass with equal chance.
TEST_F(RolaBola, AReceivedBallIsKeptOrPlayedOnWithEqualChance) {
    for (lance estado : {lance::passe_rasteiro, lance::cruzamento, lance::chute, lance::disputa, lance::gol}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        int fica = 0;
        const int n = 2000;
        for (int k = 0; k < n; ++k) {
            SetUp();
            pt.sorteio.semear(1000 + k);
            colega_a_frente(3);
            pt.lancamento = estado;
            reiniciar(pt, pt.roubada, 5000);
            reiniciar(pt, pt.tempo_gol, 9000);
            rola_bola(pt);
            if (pt.lancamento == lance::conducao) {
                ++fica;
                EXPECT_EQ(pt.jogador_bola, 4);
                EXPECT_EQ(contar_passes(), 0);
            } else {
                EXPECT_EQ(pt.lancamento, lance::passe_rasteiro);
            }
        }
        EXPECT_NEAR(fica, n / 2, 0.05 * n);
    }
}

TEST_F(RolaBola, TheReceiverIsTheFirstTeamMateStrictlyBeyondTheBall) {
    pt.lancamento = lance::conducao;
    pt.lados[0].jogador[1].x = 400;  // level with the ball: not beyond it
    pt.lados[0].jogador[5].x = 420;
    pt.lados[0].jogador[5].y = 250;
    pt.lados[0].jogador[7].x = 600;  // further, but a later slot
    rola_bola(pt);
    EXPECT_EQ(pt.jogador_bola, 5);
    EXPECT_FLOAT_EQ(pt.bola.alvo_x, 430);  // 10 px in front of him
    EXPECT_FLOAT_EQ(pt.bola.alvo_y, 250);
    EXPECT_FLOAT_EQ(pt.bola.origem_x, 400);
    EXPECT_FLOAT_EQ(pt.bola.origem_y, 300);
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
        if (!c.primeiro) pt.periodo = 2;
        for (int i = 0; i < 10; ++i) {
            jogadores& j = pt.lados[c.lado].jogador[i];
            j.x = 800 - c.frente_x;  // all on the wrong side of the ball
        }
        jogadores& r = pt.lados[c.lado].jogador[6];
        r.x = c.frente_x;
        pt.time_bola = c.lado;
        pt.lancamento = lance::conducao;
        rola_bola(pt);
        EXPECT_EQ(pt.jogador_bola, 6);
        EXPECT_FLOAT_EQ(pt.bola.alvo_x, c.alvo_x);
        EXPECT_EQ(pt.time_bola, c.lado);  // a pass never changes sides
    }
}

TEST_F(RolaBola, WithNobodyAheadOneOfTheForwardsReceivesEvenThePasserHimself) {
    int vezes[10] = {};
    for (unsigned semente = 1; semente <= 600; ++semente) {
        SetUp();
        pt.sorteio.semear(semente);
        // The whole side level with the carrier, whose ball is 15 px ahead of him.
        for (int i = 0; i < 10; ++i) pt.lados[0].jogador[i].x = 385;
        pt.jogador_bola = 8;
        pt.lancamento = lance::conducao;
        rola_bola(pt);
        ASSERT_GE(pt.jogador_bola, 7);
        ASSERT_LE(pt.jogador_bola, 9);
        ++vezes[pt.jogador_bola];
        EXPECT_FLOAT_EQ(pt.bola.alvo_x, 395);  // in front of the receiver, 5 px behind the ball
        EXPECT_EQ(pt.lancamento, lance::passe_rasteiro);
        // Only a ball to another forward is a pass: counted, heard and told.
        const bool para_si = pt.jogador_bola == 8;
        EXPECT_EQ(pt.bola_para_si, para_si);
        EXPECT_EQ(contar_passes(), para_si ? 0 : 1);
        EXPECT_EQ(pt.lados[0].numeros[8].passes, para_si ? 0 : 1);
    }
    for (int s = 7; s <= 9; ++s) EXPECT_GT(vezes[s], 150) << "slot " << s;
}

// A ball played on to himself flies as any pass would; a keeper's ball to the slot the
// side's ball was with is a pass all the same.
TEST_F(RolaBola, ABallToHimselfFliesAsAPassButIsNoneAndAKeepersBallIsOne) {
    struct caso {
        const char* nome;
        lance lancamento;
        bool lanca;
        lance voo;      // the state the ball flies in
        int passador;   // whose pass it is: a slot, or GOLEIRO_NOS_NUMEROS
        bool e_passe;
    };
    const caso casos[] = {
        {"carried to his target", lance::conducao, false, lance::passe_rasteiro, 8, false},
        {"with a cross called for", lance::conducao, true, lance::cruzamento, 8, false},
        {"the keeper's ball", lance::bola_do_goleiro, false, lance::passe_rasteiro, GOLEIRO_NOS_NUMEROS, true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bola_para_o_proprio(c.lancamento, c.lanca);
        ASSERT_EQ(pt.jogador_bola, 8);
        EXPECT_EQ(pt.lancamento, c.voo);
        EXPECT_FLOAT_EQ(pt.bola.alvo_x, c.voo == lance::cruzamento ? 385 : 395);
        EXPECT_FALSE(pt.lanca);
        EXPECT_EQ(pt.ultimo_passador, c.passador);
        EXPECT_EQ(pt.bola_para_si, !c.e_passe);
        EXPECT_EQ(contar_passes(), c.e_passe ? 1 : 0);
        EXPECT_EQ(pt.lados[0].numeros[c.passador].passes, c.e_passe ? 1 : 0);
    }
}

// Cut out, the ball he played to himself is one he lost, as a pass would be.
TEST_F(RolaBola, ABallToHimselfCutOutIsHisLoss) {
    bola_para_o_proprio(lance::conducao);
    ASSERT_EQ(pt.jogador_bola, 8);
    ASSERT_TRUE(pt.bola_para_si);
    pt.lados[1].jogador[2].x = pt.bola.x;  // an opponent on the ball as it leaves
    pt.lados[1].jogador[2].y = pt.bola.y;
    reiniciar(pt, pt.roubada, 2000);
    reiniciar(pt, pt.falta, 5000);
    roubada_de_bola(pt);
    EXPECT_EQ(pt.time_bola, 1);
    EXPECT_EQ(pt.jogador_bola, 2);
    EXPECT_EQ(pt.lados[0].numeros[8].passes_perdidos, 1);
    EXPECT_EQ(pt.lados[0].figuras.passes_errados, 1);
    EXPECT_EQ(pt.lados[0].numeros[8].passes, 0);
}

// The longer axis decides: over 200 px (after truncation) the ball goes in the air,
// and a cross is aimed at the receiver himself rather than 10 px ahead of him.
TEST_F(RolaBola, LongPassesAreLoftedShortOnesGoAlongTheGround) {
    struct caso {
        const char* nome;
        float rx, ry;  // receiver
        lance lancamento;
        float alvo_x;
    };
    const caso casos[] = {
        {"200 px along x", 590, 300, lance::passe_rasteiro, 600},
        {"201 px along x", 591, 300, lance::cruzamento, 591},
        {"200.9 px truncates to 200", 590.9f, 300, lance::passe_rasteiro, 600.9f},
        {"200 px along y", 410, 100, lance::passe_rasteiro, 420},
        {"201 px along y", 410, 99, lance::cruzamento, 410},
        {"equal axes of 150: horizontal rule", 540, 150, lance::passe_rasteiro, 550},
        {"equal axes of 250: horizontal rule", 640, 50, lance::cruzamento, 640},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        colega_a_frente(3, c.rx, c.ry);
        pt.lancamento = lance::conducao;
        rola_bola(pt);
        EXPECT_EQ(pt.lancamento, c.lancamento);
        EXPECT_FLOAT_EQ(pt.bola.alvo_x, c.alvo_x);
        EXPECT_EQ(pt.bola.altura, 50);
        EXPECT_EQ(pt.bola.largura, 50);
    }
}

// Whatever a pass is made from, it leaves that state, even with equal axis distances.
TEST_F(RolaBola, EveryPassLeavesTheStateItWasMadeFrom) {
    for (lance estado : {lance::conducao, lance::bola_do_goleiro, lance::falta, lance::saida, lance::gol}) {
        SCOPED_TRACE(::testing::Message() << "lancamento " << estado);
        for (unsigned semente = 1; semente <= 30; ++semente) {
            SetUp();
            pt.sorteio.semear(semente);
            colega_a_frente(2, 490, 400);  // exactly 100 px on both axes from the target
            pt.lancamento = estado;
            for (cronometro* c : {&pt.roubada, &pt.tiro_meta, &pt.falta, &pt.tempo_gol}) reiniciar(pt, *c, 20000);
            rola_bola(pt);
            if (pt.lancamento == lance::conducao && estado == lance::gol) continue;  // kept after the goal's hold
            EXPECT_EQ(pt.lancamento, lance::passe_rasteiro);
        }
    }
}

TEST_F(RolaBola, ACalledForCrossLoftsEvenAShortPassAndIsCleared) {
    colega_a_frente(3, 420, 300);
    pt.lancamento = lance::conducao;
    pt.lanca = true;
    rola_bola(pt);
    EXPECT_EQ(pt.lancamento, lance::cruzamento);
    EXPECT_FALSE(pt.lanca);
    EXPECT_FLOAT_EQ(pt.bola.alvo_x, 420);

    // A ground pass leaves the call alone.
    SetUp();
    colega_a_frente(3, 450, 300);
    pt.lancamento = lance::conducao;
    rola_bola(pt);
    EXPECT_EQ(pt.lancamento, lance::passe_rasteiro);
    EXPECT_FALSE(pt.lanca);
}

// Only a ball played from a wide area by the goal line is a cross. Without the rules
// profile's crossing weight every lofted ball is called one, as it always was; with it a
// long ball from anywhere else (a keeper's kick, a ball out of defence) is a long pass:
// told as a pass, and a header from it owes nothing to the passer's crossing.
TEST_F(RolaBola, WithTheCrossingWeightOnlyABallFromTheWideAreaIsACross) {
    struct caso {
        const char* nome;
        bool perfil, pedido;  // the crossing weight; a cross called for from the wide area
        float rx;             // the receiver's x
        lance estado;         // what the ball was played from
        bool cruzado;
    };
    const caso casos[] = {
        {"no weight: a long ball", false, false, 650, lance::conducao, true},
        {"no weight: the keeper's long ball", false, false, 650, lance::bola_do_goleiro, true},
        {"weight: a long ball", true, false, 650, lance::conducao, false},
        {"weight: the keeper's long ball", true, false, 650, lance::bola_do_goleiro, false},
        {"weight: a cross called for", true, true, 420, lance::conducao, true},
        {"weight: a ground pass", true, false, 450, lance::conducao, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        lg.regras.valor[static_cast<int>(peso::cruzamento)] = c.perfil ? 0.3 : 0;
        colega_a_frente(3, c.rx, 300);
        pt.lancamento = c.estado;
        pt.lanca = c.pedido;
        reiniciar(pt, pt.tiro_meta, 20000);
        pt.ocorridos.clear();
        rola_bola(pt);
        EXPECT_EQ(pt.cruzado, c.cruzado);
        EXPECT_EQ(contar(ocorrido::tipo::cruzamento), c.cruzado ? 1 : 0);
        EXPECT_EQ(contar(ocorrido::tipo::passe), c.cruzado ? 0 : 1);
    }
    lg.regras = perfil_regras{};
}

// With the possession weight a pass goes back to the man who has just played it only when
// nobody else is on: the forward pass skips him for the next man ahead, and the build-up's
// short pass to a free man beside or behind never goes back to him (with nobody else free
// it goes forward). Without the weight the slot order holds, him included.
TEST_F(RolaBola, WithThePossessionWeightTheBallGoesBackToItsPasserOnlyWhenNothingElseIsOn) {
    struct caso {
        const char* o_que;
        double posse;
        bool outro_a_frente;  // slot 6 ahead of the ball as well as slot 2, the passer back
        int recebe;
    };
    const caso casos[] = {
        {"no weight: the first slot ahead, the man who passed it", 0, true, 2},
        {"weight: the next man ahead", 1, true, 6},
        {"weight, nobody else ahead: back to him", 1, false, 2},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        SetUp();
        lg.regras.valor[static_cast<int>(peso::posse)] = c.posse;
        // Slot 2 has just passed to slot 4, who plays it on outside the build-up.
        pt.ultimo_passe = {0, 2, 4};
        pt.bola.x = pt.bola.alvo_x = 560;
        pt.lados[0].jogador[4].x = 545;
        colega_a_frente(2, 600, 300);
        if (c.outro_a_frente) colega_a_frente(6, 620, 350);
        pt.lancamento = lance::conducao;
        rola_bola(pt);
        EXPECT_EQ(pt.jogador_bola, c.recebe);
        EXPECT_EQ(pt.ultimo_passe.de, 4);
        EXPECT_EQ(pt.ultimo_passe.para, c.recebe);
    }

    // In the build-up the good passer keeps the ball with a free man beside or behind him:
    // never the one who passed it to him.
    for (const bool outro : {true, false}) {
        SCOPED_TRACE(outro ? "another free man behind" : "only the passer free behind");
        SetUp();
        lg.regras.valor[static_cast<int>(peso::posse)] = 2;
        for (int i = 0; i < 10; ++i) pt.lados[0].jogador[i].passe = 90;
        pt.ultimo_passe = {0, 2, 4};
        pt.lados[1].jogador[0].x = pt.lados[1].jogador[0].y = 0;
        for (int i = 0; i < 10; ++i) pt.lados[1].jogador[i].x = 700, pt.lados[1].jogador[i].y = 550;
        pt.lados[0].jogador[2].x = 330, pt.lados[0].jogador[2].y = 300;  // nearest, behind
        if (outro) pt.lados[0].jogador[3].x = 300, pt.lados[0].jogador[3].y = 330;
        colega_a_frente(7, 600, 300);
        pt.lancamento = lance::conducao;
        rola_bola(pt);
        EXPECT_EQ(pt.jogador_bola, outro ? 3 : 7);
    }
    lg.regras = perfil_regras{};
}

}  // namespace
}  // namespace jogo
