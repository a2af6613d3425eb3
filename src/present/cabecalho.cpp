// The top of the screen over everything else: crests, club names and the score digits.
#include "present/desenho_passos.h"
#include "present/recursos.h"

namespace jogo {

// There are only the digits 0 to 9: a score of ten or more leaves its place empty.
static void digito(BITMAP* b, int gols, int x) {
    if (gols >= 0 && gols <= 9) draw_sprite(b, rec.placar[gols], x, 0);
}

void cabecalho_partida(BITMAP* b) {
    draw_sprite(b, rec.escudo_home, 230, 5);
    draw_sprite(b, rec.escudo_away, 525, 5);
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    textprintf_centre_ex(b, font, 260, 70, branco, preto, "%s", equipe[cod_home].nome);
    textprintf_centre_ex(b, font, 555, 70, branco, preto, "%s", equipe[cod_away].nome);
    digito(b, score1, 310);
    digito(b, score2, 435);
}

}  // namespace jogo
