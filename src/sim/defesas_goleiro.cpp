// defesas_goleiro: a goalkeeper who touches the ball catches it, whatever it was doing.
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {
namespace {

// The keeper of side `lado` catches the ball if he touches it, unless a keeper already
// holds it, a goal has just been scored, or a goal kick or catch is less than 3.5 s old
// (so his own clearance can leave his box).
void agarra(int lado) {
    const goleiros& k = lados[lado].goleiro[0];
    if (!toca_bola(k.x, k.y) || defendido || lancamento == LANCE_BOLA_DO_GOLEIRO || lancamento == LANCE_GOL ||
        tiro_meta <= 3500)
        return;
    lancamento = LANCE_BOLA_DO_GOLEIRO;
    altura = largura = 50;
    time_bola = lado;
    // The ball rests 10 px in front of him, toward the goal his side attacks.
    x1 = ataca_direita(lado) ? k.x + 10 : k.x - 10;
    y1 = k.y;
    x2 = x1;
    y2 = y1;
    replanejar_todos();
    tiro_meta = 0;
    defendido = true;
    ++lados[lado].numeros[GOLEIRO_NOS_NUMEROS].defesas;
}

}  // namespace

void defesas_goleiro() {
    // Home first: if both touch the ball, the away test finds it already held.
    agarra(0);
    agarra(1);
}

}  // namespace jogo
