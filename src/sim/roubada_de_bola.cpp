// roubada_de_bola: opponents win the ball in open play, by interception or by a tackle duel.
#include <cmath>

#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {
namespace {

// The ball may change sides only a second after the last change (or goal) and four
// seconds after a free kick or offside, so a won ball is never snatched straight back.
bool bola_em_disputa(const partida& pt) { return ms_desde(pt, pt.roubada) > 1000 && ms_desde(pt, pt.falta) > 4000; }

// After any interception or duel the ball stops where it is, so the arrival step sees it
// on its target this very frame, and the cool-down starts again.
void para_bola(partida& pt) {
    pt.bola.alvo_x = pt.bola.x;
    pt.bola.alvo_y = pt.bola.y;
    reiniciar(pt, pt.roubada);
}

// Side `lado`'s player in slot i now has the ball; everybody re-plans for the new side.
void passa_bola(partida& pt, int lado, int i) {
    pt.jogador_bola = i;
    pt.time_bola = lado;
    replanejar_todos(pt);
}

// A loose ball (a pass, a shot, a header...) owned by the other side may be cut out by
// side `lado`, once the cool-down allows. A cross, a keeper's ball or a free kick cannot
// be, nor a ball at the carrier's feet (that takes a tackle). Only the home side needs
// the ball down at head height.
bool pode_cortar(const partida& pt, int lado) {
    if (pt.time_bola != 1 - lado || !bola_em_disputa(pt)) return false;
    if (pt.lancamento == lance::conducao || pt.lancamento == lance::cruzamento ||
        pt.lancamento == lance::bola_do_goleiro || pt.lancamento == lance::falta)
        return false;
    return lado != 0 || !(pt.bola.altura > 51);
}

// Player i cuts out the loose ball, which side `lado` can cut out (pode_cortar).
bool intercepta(partida& pt, const corte_do_passe& corte, int lado, int i) {
    const jogadores& j = pt.lados[lado].jogador[i];
    if (!alcanca_bola(pt, j.x, j.y, alcance_do_corte(pt, corte, lado, i))) return false;
    // A pass cut out is its passer's; any other loose ball (a shot, a ball kept in a
    // duel, the kick-off) is lost by the man the side's ball is with.
    const int perdeu = pt.lancamento == lance::passe_rasteiro ? pt.ultimo_passador : pt.jogador_bola;
    ocorrido cortou{ocorrido::tipo::interceptacao, lado, i, perdeu};
    cortou.de_passe = pt.lancamento == lance::passe_rasteiro;
    cortou.de_chute = pt.lancamento == lance::chute;  // a shot blocked
    ocorreu(pt, cortou);
    para_bola(pt);
    passa_bola(pt, lado, i);
    return true;
}

// The luck of a duel under the pressing weight 1: this many more times its ranges.
constexpr double ACASO_POR_PRESSAO = 10;

// The tackler's bonus by playing line: defenders tackle best, forwards worst. A line the
// data should never hold gets the midfielder's bonus.
int facilita(int posicao) {
    switch (posicao) {
        case 0: return 40;
        case 2: return 10;
        default: return 25;
    }
}

// How many times its ranges the luck of a duel spans: 1 without the pressing weight.
int acaso_do_duelo(const partida& pt) {
    return 1 + static_cast<int>(std::lround(ACASO_POR_PRESSAO * peso_de(pt, peso::pressao)));
}

// A duel with the other side's carrier: the tackler's `desarme` against the carrier's
// `finta`, each with a random part; a tie goes to the carrier. A better tackler wins more
// balls and a trickier carrier keeps more. Only while he carries it, once the cool-down
// allows.
bool pode_desarmar(const partida& pt, int lado) {
    return pt.lancamento == lance::conducao && pt.time_bola == 1 - lado && bola_em_disputa(pt);
}

// Player i, of a side that may tackle (pode_desarmar), meets the carrier when he touches
// the ball.
bool desarma(partida& pt, int lado, int i) {
    const jogadores& j = pt.lados[lado].jogador[i];
    if (!toca_bola(pt, j.x, j.y)) return false;
    const jogadores& condutor = pt.lados[1 - lado].jogador[pt.jogador_bola];
    // Closed down (the rules profile's `pressao`), a man meets many more duels, and each is
    // more of a scramble: the luck of each grows with the weight.
    const int acaso = acaso_do_duelo(pt);
    const int sorte_ladrao = pt.sorteio.abaixo(facilita(j.posicao) * acaso);  // drawn first
    const int sorte_condutor = pt.sorteio.abaixo(20 * acaso);
    // Each man's rating as his legs and his crowd have it (the rules profile's: nothing
    // without one, and the sums compare as the whole numbers they are).
    const double ladrao = sorte_ladrao + nota_com_folego(pt, lado, i, j.desarme) - 10 + forca_no_duelo(pt, j);
    const double dono =
        sorte_condutor + nota_com_folego(pt, 1 - lado, pt.jogador_bola, condutor.finta) - 10 + forca_no_duelo(pt, condutor);
    const bool ganhou = ladrao > dono;
    para_bola(pt);
    pt.lancamento = lance::disputa;
    ocorreu(pt, ocorrido::tipo::disputa, lado, i, pt.jogador_bola);
    if (ganhou) {
        ocorreu(pt, ocorrido::tipo::desarme, lado, i, pt.jogador_bola);
        passa_bola(pt, lado, i);
        pt.narra_drible = 0;
    } else {
        pt.narra_drible = 1;  // the carrier beat him and keeps the ball
    }
    return true;
}

}  // namespace

void roubada_de_bola(partida& pt) {
    // Only the side without the ball can win it, and only once the cool-down is over: most
    // frames nobody need be looked at. Lower slots first.
    const int sem_bola = 1 - pt.time_bola;
    if ((sem_bola == 0 || sem_bola == 1) && bola_em_disputa(pt)) {
        // What allows a cut or a duel holds for the whole side until one is made (which
        // restarts the cool-down): it is asked once.
        if (pode_cortar(pt, sem_bola)) {
            const corte_do_passe corte = preparar_corte(pt, sem_bola);
            for (int i = 0; i < 10; ++i)
                if (intercepta(pt, corte, sem_bola, i)) break;
        }
        // One duel a frame: after it the cool-down keeps everyone else off the ball.
        if (pode_desarmar(pt, sem_bola))
            for (int i = 0; i < 10; ++i)
                if (desarma(pt, sem_bola, i)) break;
    }
    // The dribble is told until the carrier is conducting again.
    if (pt.narra_drible == 1 && pt.lancamento == lance::conducao) pt.narra_drible = 0;
}

}  // namespace jogo
