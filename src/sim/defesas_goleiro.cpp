// defesas_goleiro: a goalkeeper who touches the ball catches it, whatever it was doing.
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {
namespace {

// The keeper of side `lado` catches the ball if he touches it, unless a keeper already
// holds it, a goal has just been scored, or a goal kick or catch is less than 3.5 s old
// (so his own clearance can leave his box).
void agarra(partida& pt, int lado) {
    const goleiros& k = pt.lados[lado].goleiro[0];
    if (!toca_bola(pt, k.x, k.y) || pt.defendido || pt.lancamento == lance::bola_do_goleiro ||
        pt.lancamento == lance::gol || ms_desde(pt, pt.tiro_meta) <= 3500)
        return;
    const bool de_chute = pt.lancamento == lance::chute;
    // A shot may beat the keeper who gets a hand to it (the rules profile's `goleiro`),
    // and then goes on past him: he does not get it back on the way.
    if (de_chute) {
        if (pt.chute_vencido) return;
        const jogadores& chutador = pt.lados[1 - lado].jogador[pt.jogador_bola];
        if (pt.time_bola == 1 - lado && chute_vence_goleiro(pt, k, nota_do_chute(chutador, pt.chute_de_cabeca))) {
            pt.chute_vencido = true;
            return;
        }
    }
    pt.lancamento = lance::bola_do_goleiro;
    pt.bola.altura = pt.bola.largura = 50;
    pt.time_bola = lado;
    // The ball rests 10 px in front of him, toward the goal his side attacks.
    pt.bola.x = ataca_direita(pt, lado) ? k.x + 10 : k.x - 10;
    pt.bola.y = k.y;
    pt.bola.alvo_x = pt.bola.x;
    pt.bola.alvo_y = pt.bola.y;
    replanejar_todos(pt);
    reiniciar(pt, pt.tiro_meta);
    pt.defendido = true;
    ocorrido defendeu{ocorrido::tipo::defesa, lado, GOLEIRO_NOS_NUMEROS};
    defendeu.de_chute = de_chute;
    ocorreu(pt, defendeu);
}

}  // namespace

void defesas_goleiro(partida& pt) {
    // Home first: if both touch the ball, the away test finds it already held.
    agarra(pt, 0);
    agarra(pt, 1);
}

}  // namespace jogo
