// The twenty-two players: outfielders at their own drawn size, keepers at their picture's.
#include "present/desenho_passos.h"
#include "present/recursos.h"

namespace jogo {

static void linhas(lista_desenho& l, BITMAP* const* camisas, const retangulo* opacos, const corpo_na_tela* corpos,
                   bool de_tras) {
    for (int k = 0; k < 10; ++k) {
        const int i = de_tras ? 9 - k : k;
        l.esticada(camisas[i], corpos[i].x, corpos[i].y, corpos[i].largura, opacos[i]);
    }
}

static void goleiros(lista_desenho& l, const cena& c) {
    l.figura(rec.goleiro_home[0], c.goleiro_home.x, c.goleiro_home.y, rec.opaco_goleiro_home[0]);
    l.figura(rec.goleiro_away[0], c.goleiro_away.x, c.goleiro_away.y, rec.opaco_goleiro_away[0]);
}

// The order flips every 500 ms, so that players who overlap take turns on top.
void desenhar_jogadores(lista_desenho& l, const cena& c) {
    if (!c.variacao) {
        linhas(l, rec.jogador_home, rec.opaco_jogador_home, c.home, false);
        linhas(l, rec.jogador_away, rec.opaco_jogador_away, c.away, false);
        goleiros(l, c);
    } else {
        goleiros(l, c);
        linhas(l, rec.jogador_away, rec.opaco_jogador_away, c.away, true);
        linhas(l, rec.jogador_home, rec.opaco_jogador_home, c.home, true);
    }
}

// The ball picture is repainted at the scene's radius when it is drawn.
void desenhar_bola(lista_desenho& l, const cena& c) { l.bola(c.bola.x, c.bola.y, c.raio); }

}  // namespace jogo
