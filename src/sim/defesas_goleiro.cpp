// defesas_goleiro: a goalkeeper who touches the ball catches it, whatever it was doing.
#include "sim/ocasiao.h"
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {
namespace {

// Where a parried ball drops: this many px and up to this many more before the keeper,
// up to this many px either side of him.
constexpr int REBOTE_MINIMO = 40, REBOTE_FAIXA = 60, REBOTE_LADO = 60;

// The keeper of `lado` has parried a shot: the ball runs loose to the man of either side
// nearest the spot before him it drops on, a ball along the ground; he keeps the ball if
// it is his side's, and a forward of the other side may hit it at once. Told as a save
// of the shot.
void rebater(partida& pt, int lado) {
    const goleiros& k = pt.lados[lado].goleiro[0];
    const float frente = ataca_direita(pt, lado) ? 1.0f : -1.0f;
    const float queda_x = k.x + frente * static_cast<float>(REBOTE_MINIMO + pt.sorteio.abaixo(REBOTE_FAIXA));
    const float queda_y = k.y + static_cast<float>(pt.sorteio.abaixo(2 * REBOTE_LADO + 1)) - REBOTE_LADO;
    // The home side's nearest man, unless the away side's is strictly nearer.
    float perto_casa = 0, perto_fora = 0;
    const int casa = mais_perto(pt, 0, queda_x, queda_y, perto_casa);
    const int fora = mais_perto(pt, 1, queda_x, queda_y, perto_fora);
    const int quem_lado = perto_fora < perto_casa ? 1 : 0;
    const int quem = quem_lado == 1 ? fora : casa;
    ocorrido defendeu{ocorrido::tipo::defesa, lado, GOLEIRO_NOS_NUMEROS};
    defendeu.de_chute = true;
    defendeu.rebote = true;
    ocorreu(pt, defendeu);
    const jogadores& r = pt.lados[quem_lado].jogador[quem];
    pt.time_bola = quem_lado;
    pt.jogador_bola = quem;
    // Nobody's pass: a ball his own side's keeper parried is lost by him if cut out, one
    // that falls to the other side by the man it falls to.
    pt.ultimo_passador = quem_lado == lado ? GOLEIRO_NOS_NUMEROS : quem;
    pt.bola_para_si = quem_lado != lado;
    pt.lancamento = lance::passe_rasteiro;
    pt.bola.origem_x = pt.bola.x;
    pt.bola.origem_y = pt.bola.y;
    pt.bola.alvo_x = r.x + frente * 10 * (quem_lado == lado ? 1 : -1);
    pt.bola.alvo_y = r.y;
    pt.bola.altura = pt.bola.largura = 50;
    pt.espalmada = true;
    replanejar_todos(pt);
}

// The keeper of side `lado` catches the ball if he touches it, unless a keeper already
// holds it, a goal has just been scored, or a goal kick or catch is less than 3.5 s old
// (so his own clearance can leave his box).
void agarra(partida& pt, int lado) {
    const goleiros& k = pt.lados[lado].goleiro[0];
    // Under the rules profile's `ocasiao` he reaches for a shot (alcance_do_goleiro: 0 else).
    if (!alcanca_bola(pt, k.x, k.y, alcance_do_goleiro(pt, lado)) || pt.defendido ||
        (pt.espalmada && pt.lancamento == lance::passe_rasteiro) ||
        pt.lancamento == lance::bola_do_goleiro || pt.lancamento == lance::gol || ms_desde(pt, pt.tiro_meta) <= 3500)
        return;
    const bool de_chute = pt.lancamento == lance::chute;
    // A shot may beat the keeper who gets a hand to it (the rules profile's `goleiro`),
    // and then goes on past him: he does not get it back on the way.
    if (de_chute) {
        if (pt.chute_vencido) return;
        const jogadores& chutador = pt.lados[1 - lado].jogador[pt.jogador_bola];
        if (pt.time_bola == 1 - lado && chute_vence_goleiro(pt, lado, nota_do_chute(chutador, pt.chute_de_cabeca))) {
            pt.chute_vencido = true;
            return;
        }
        // Or he stops it but cannot hold it (the rules profile's `ocasiao`): it runs loose.
        if (pt.time_bola == 1 - lado && espalma(pt, lado)) {
            rebater(pt, lado);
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
