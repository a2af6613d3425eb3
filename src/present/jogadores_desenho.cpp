// The twenty-two players: outfielders at their own drawn size, keepers at their picture's.
#include "present/desenho_passos.h"
#include "present/recursos.h"

namespace jogo {

static void linha(BITMAP* b, BITMAP* camisa, const jogadores& j, int largura_jogador) {
    stretch_sprite(b, camisa, static_cast<int>(j.x), static_cast<int>(j.y), largura_jogador, largura_jogador);
}

static void goleiro_em(BITMAP* b, BITMAP* camisa, const goleiros& g) {
    draw_sprite(b, camisa, static_cast<int>(g.x), static_cast<int>(g.y));
}

// The order flips every 500 ms, so that players who overlap take turns on top.
void desenhar_jogadores(BITMAP* b) {
    if (variacao == 0) {
        for (int i = 0; i < 10; ++i) linha(b, rec.jogador_home[i], jogadorhome[i], homelargura[i]);
        for (int i = 0; i < 10; ++i) linha(b, rec.jogador_away[i], jogadoraway[i], awaylargura[i]);
        goleiro_em(b, rec.goleiro_home[0], goleirohome[0]);
        goleiro_em(b, rec.goleiro_away[0], goleiroaway[0]);
    } else {
        goleiro_em(b, rec.goleiro_home[0], goleirohome[0]);
        goleiro_em(b, rec.goleiro_away[0], goleiroaway[0]);
        for (int i = 9; i >= 0; --i) linha(b, rec.jogador_away[i], jogadoraway[i], awaylargura[i]);
        for (int i = 9; i >= 0; --i) linha(b, rec.jogador_home[i], jogadorhome[i], homelargura[i]);
    }
}

// A lofted ball is drawn larger: its radius grows with `largura`, 3 px on the ground.
void desenhar_bola(BITMAP* b) {
    BITMAP* bola = rec.bola3;
    const int raio = static_cast<int>((largura + 3) - 50);
    rectfill(bola, 0, 0, 50, 50, makecol(255, 0, 255));
    circlefill(bola, 25, 25, raio, makecol(200, 200, 0));
    circle(bola, 25, 25, raio, makecol(0, 0, 0));
    draw_sprite(b, bola, static_cast<int>(x1), static_cast<int>(y1));
}

}  // namespace jogo
