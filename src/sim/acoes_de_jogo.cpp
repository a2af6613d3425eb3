// On-ball actions: the carrier dribbles with the ball at his feet; passes, crosses and
// shots fly toward their targets.
#include <cmath>

#include "sim/conduzir.h"
#include "sim/ocasiao.h"
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The ball trails the carrier by one step: it is put at his feet before he moves.
// At each arrival he draws a new dribble target ahead of him; the two ends are not
// mirror images (100..199 px ahead toward growing x, 101..200 toward falling x).
void conduzir_com_bola(partida& pt) {
    jogadores& k = pt.lados[pt.time_bola].jogador[pt.jogador_bola];
    const bool direita = ataca_direita(pt, pt.time_bola);
    pt.bola.altura = pt.bola.largura = 50;
    pt.bola.x = direita ? k.x + 15 : k.x - 15;
    pt.bola.y = k.y;
    if (pt.bola.novo_drible == 1) {
        if (direita) {
            pt.bola.drible_x = pt.sorteio.abaixo(100) + k.x + 100;
            if (pt.bola.drible_x > 755) pt.bola.drible_x = 755;
        } else {
            pt.bola.drible_x = pt.sorteio.abaixo(100) + k.x - 200;
            if (pt.bola.drible_x < 0) pt.bola.drible_x = 0;
        }
        pt.bola.drible_y = pt.sorteio.abaixo(300) + k.y - 150;
        if (pt.bola.drible_y > 550) pt.bola.drible_y = 550;
        if (pt.bola.drible_y < 85) pt.bola.drible_y = 85;
        // Near goal he drives at it (the rules profile's `ocasiao`: not without it).
        pt.bola.drible_y = rumo_ao_gol(pt, pt.time_bola, pt.bola.drible_y);
        pt.bola.alvo_x = pt.bola.drible_x;
        pt.bola.alvo_y = pt.bola.drible_y;
        pt.bola.novo_drible = 0;
    }
    // A tired carrier runs slower, one lifted by his crowd faster (his pace times what he
    // has left and his side's lift: the pace itself while nobody tires, without the crowd).
    const float ritmo = static_cast<float>(k.velocidade) * pt.lados[pt.time_bola].folego[pt.jogador_bola] *
                        static_cast<float>(animo(pt, pt.time_bola));
    passo_x_depois_y(k.x, k.y, pt.bola.drible_x, pt.bola.drible_y, ritmo);
}

// A lofted ball rises over the first half of its way from where it was played and
// falls over the second, measured on the axis it mostly travels along.
void subir_ou_descer(partida& pt, bool eixo_x) {
    const float d = eixo_x ? pt.bola.alvo_x - pt.bola.origem_x : pt.bola.alvo_y - pt.bola.origem_y;
    const float a = eixo_x ? pt.bola.x - pt.bola.origem_x : pt.bola.y - pt.bola.origem_y;
    const bool sobe = (a < 0 && a >= d / 2) || (a >= 0 && a <= d / 2);
    const float passo = sobe ? 0.1f : -0.1f;
    pt.bola.altura += passo;
    pt.bola.largura += passo;
}

// One frame of flight: a fixed step along the dominant axis, (10/3) / `escala` px,
// the other axis in proportion, both from the same position.
void voar(partida& pt, float escala, bool arco) {
    const float distancia_x = std::fabs(pt.bola.alvo_x - pt.bola.x);
    const float distancia_y = std::fabs(pt.bola.alvo_y - pt.bola.y);
    float maior_distancia = 1;
    if (distancia_x != 0 || distancia_y != 0) {
        maior_distancia = distancia_x >= distancia_y ? distancia_x : distancia_y;
        if (arco) subir_ou_descer(pt, distancia_x >= distancia_y);
    }
    const float k = maior_distancia * escala / 10;
    const float deslocamentoX = ((pt.bola.alvo_x - pt.bola.x) / 3) / k;
    const float deslocamentoY = ((pt.bola.alvo_y - pt.bola.y) / 3) / k;
    pt.bola.x += deslocamentoX;
    pt.bola.y += deslocamentoY;
}

}  // namespace

void acoes_de_jogo(partida& pt) {
    switch (pt.lancamento) {
        case lance::conducao:
        case lance::disputa: conduzir_com_bola(pt); break;
        case lance::cruzamento:  // a cross arcs through the air
            voar(pt, pt.bola.velocidade, true);
            break;
        case lance::passe_rasteiro:  // a ground pass never leaves the ground
            pt.bola.altura = pt.bola.largura = 50;
            voar(pt, pt.bola.velocidade, false);
            break;
        case lance::chute:  // shots and headers fly low and faster
            pt.bola.altura = pt.bola.largura = 50;
            voar(pt, 1, false);
            break;
        default:  // goal, keeper's ball, free kick, kick-off: the ball rests
            break;
    }
}

}  // namespace jogo
