// The twenty-two players: outfielders at their own drawn size, keepers at their picture's.
#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

static void linhas(janela& jan, lista_desenho& l, const cena& c, int lado, bool de_tras) {
    const figuras_do_lado& f = jan.rec.lados[lado];
    const corpo_na_tela* corpos = c.corpos[lado];
    for (int k = 0; k < 10; ++k) {
        const int i = de_tras ? 9 - k : k;
        l.esticada(f.jogador[i], corpos[i].x, corpos[i].y, corpos[i].largura, f.opaco_jogador[i]);
    }
}

static void goleiros(janela& jan, lista_desenho& l, const cena& c) {
    for (int lado = 0; lado < 2; ++lado)
        l.figura(jan.rec.lados[lado].goleiro[0], c.goleiro[lado].x, c.goleiro[lado].y,
                 jan.rec.lados[lado].opaco_goleiro[0]);
}

// The order flips every 500 ms, so that players who overlap take turns on top.
void desenhar_jogadores(janela& jan, lista_desenho& l, const cena& c) {
    if (!c.variacao) {
        linhas(jan, l, c, 0, false);
        linhas(jan, l, c, 1, false);
        goleiros(jan, l, c);
    } else {
        goleiros(jan, l, c);
        linhas(jan, l, c, 1, true);
        linhas(jan, l, c, 0, true);
    }
}

// The ball picture is repainted at the scene's radius when it is drawn.
void desenhar_bola(janela& jan, lista_desenho& l, const cena& c) { l.bola(jan, c.bola.x, c.bola.y, c.raio); }

}  // namespace jogo
