// The top of the screen over everything else: crests, club names and the score digits.
#include "present/desenho_passos.h"
#include "present/recursos.h"

namespace jogo {

// There are only the digits 0 to 9: a score of ten or more leaves its place empty.
static void digito(lista_desenho& l, int gols, int x) {
    if (gols >= 0 && gols <= 9)
        l.figura(rec.placar[gols], x, 0);
    else
        l.nada();
}

void cabecalho_partida(lista_desenho& l, const cena& c) {
    l.figura(rec.escudo_home, 230, 5);
    l.figura(rec.escudo_away, 525, 5);
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    l.texto_centrado(260, 70, branco, preto, "%s", equipe[cod_home].nome);
    l.texto_centrado(555, 70, branco, preto, "%s", equipe[cod_away].nome);
    digito(l, c.score1, 310);
    digito(l, c.score2, 435);
}

}  // namespace jogo
