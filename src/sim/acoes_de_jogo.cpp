// On-ball actions: the carrier dribbles with the ball at his feet; passes, crosses and
// shots fly toward their targets.
#include <cmath>

#include "sim/conduzir.h"
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The ball trails the carrier by one step: it is put at his feet before he moves.
// At each arrival he draws a new dribble target ahead of him; the two ends are not
// mirror images (100..199 px ahead toward growing x, 101..200 toward falling x).
void conduzir_com_bola() {
    jogadores& k = lados[time_bola].jogador[jogador_bola];
    const bool direita = ataca_direita(time_bola);
    altura = largura = 50;
    x1 = direita ? k.x + 15 : k.x - 15;
    y1 = k.y;
    if (primeiravez == 1) {
        if (direita) {
            pos1 = sorteio.abaixo(100) + k.x + 100;
            if (pos1 > 755) pos1 = 755;
        } else {
            pos1 = sorteio.abaixo(100) + k.x - 200;
            if (pos1 < 0) pos1 = 0;
        }
        pos2 = sorteio.abaixo(300) + k.y - 150;
        if (pos2 > 550) pos2 = 550;
        if (pos2 < 85) pos2 = 85;
        x2 = pos1;
        y2 = pos2;
        primeiravez = 0;
    }
    passo_x_depois_y(k.x, k.y, pos1, pos2, static_cast<float>(k.velocidade));
}

// A lofted ball rises over the first half of its way from where it was played and
// falls over the second, measured on the axis it mostly travels along.
void subir_ou_descer(bool eixo_x) {
    const float d = eixo_x ? x2 - orix : y2 - oriy;
    const float a = eixo_x ? x1 - orix : y1 - oriy;
    const bool sobe = (a < 0 && a >= d / 2) || (a >= 0 && a <= d / 2);
    const float passo = sobe ? 0.1f : -0.1f;
    altura += passo;
    largura += passo;
}

// One frame of flight: a fixed step along the dominant axis, (10/3) / `escala` px,
// the other axis in proportion, both from the same position.
void voar(float escala, bool arco) {
    const float prop1 = std::fabs(x2 - x1);
    const float prop2 = std::fabs(y2 - y1);
    float lol = 1;
    if (prop1 != 0 || prop2 != 0) {
        lol = prop1 >= prop2 ? prop1 : prop2;
        if (arco) subir_ou_descer(prop1 >= prop2);
    }
    const float k = lol * escala / 10;
    const float deslocamentoX = ((x2 - x1) / 3) / k;
    const float deslocamentoY = ((y2 - y1) / 3) / k;
    x1 += deslocamentoX;
    y1 += deslocamentoY;
}

}  // namespace

void acoes_de_jogo() {
    switch (lancamento) {
        case LANCE_CONDUCAO:
        case LANCE_DISPUTA:
            conduzir_com_bola();
            break;
        case LANCE_CRUZAMENTO:  // a cross arcs through the air
            voar(velocidade, true);
            break;
        case LANCE_PASSE_RASTEIRO:  // a ground pass never leaves the ground
            altura = largura = 50;
            voar(velocidade, false);
            break;
        case LANCE_CHUTE:  // shots and headers fly low and faster
            altura = largura = 50;
            voar(1, false);
            break;
        default:  // goal, keeper's ball, free kick, kick-off: the ball rests
            break;
    }
}

}  // namespace jogo
