// The top of the screen over everything else: crests, club names and the score digits.
#include <cstdio>

#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

// A score's place holds one digit picture. A score of ten or more is drawn in the same
// place with its digits narrowed to share it. Up to 99 a score takes two operations
// (the second empty for one digit), so a goal leaves the rest of the list in its places.
static void placar(janela& jan, lista_desenho& l, int gols, int x) {
    char digitos[12];
    const int n = std::snprintf(digitos, sizeof digitos, "%d", gols < 0 ? 0 : gols);
    if (n == 1) {
        l.figura(jan.rec.placar[gols < 0 ? 0 : gols], x, 0);
        l.nada();
        return;
    }
    const int largura = jan.rec.placar[0]->w / n;
    for (int i = 0; i < n; ++i) {
        BITMAP* d = jan.rec.placar[digitos[i] - '0'];
        l.esticada(d, x + i * largura, 0, largura, d->h, parte_opaca(d));
    }
}

// The centre panel's inside spans x 223 to 591; each club has its half, the halves
// meeting at 407.
struct metade {
    int de, ate;  // [de, ate)
};
constexpr metade METADE_HOME{223, 407}, METADE_AWAY{408, 592};

void cabecalho_partida(janela& jan, const partida& pt, lista_desenho& l, const cena& c) {
    l.figura(jan.rec.lados[0].escudo, 230, 5);
    l.figura(jan.rec.lados[1].escudo, 525, 5);
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    // A club's name is centred under its crest inside its half of the centre panel: a long
    // name moves off centre to stay in, and one longer than the half is cut.
    l.texto_na_faixa(260, 70, METADE_HOME.de, METADE_HOME.ate, branco, preto, "%s",
                     pt.liga->equipe[pt.lados[0].clube].nome);
    l.texto_na_faixa(555, 70, METADE_AWAY.de, METADE_AWAY.ate, branco, preto, "%s",
                     pt.liga->equipe[pt.lados[1].clube].nome);
    placar(jan, l, c.placar[0], 310);
    placar(jan, l, c.placar[1], 435);
}

}  // namespace jogo
