// Offside flags: a flag beside every outfielder beyond the last opponent and the ball.
#include "present/desenho_passos.h"
#include "present/recursos.h"

namespace jogo {

static void bandeira(BITMAP* b, const jogadores& j) {
    draw_sprite(b, rec.flag_impedido, static_cast<int>(j.x + 25), static_cast<int>(j.y));
}

// The side attacking toward growing x is beyond the line past the opponent with the
// largest x; the side attacking toward the left goal past the one with the smallest x.
// Only outfielders make the line: the goalkeeper is left out.
static void bandeiras_lado(BITMAP* b, const jogadores* para_direita, const jogadores* para_esquerda) {
    float maior = 0;
    for (int i = 0; i < 10; ++i)
        if (para_esquerda[i].x > maior) maior = para_esquerda[i].x;
    for (int i = 0; i < 10; ++i)
        if (para_direita[i].x > maior && para_direita[i].x > x1) bandeira(b, para_direita[i]);

    maior = 780;
    for (int i = 0; i < 10; ++i)
        if (para_direita[i].x < maior) maior = para_direita[i].x;
    for (int i = 0; i < 10; ++i)
        if (para_esquerda[i].x < maior && para_esquerda[i].x < x1) bandeira(b, para_esquerda[i]);
}

// Ends change at half time: the home side attacks toward growing x in the first half.
void bandeiras_impedimento(BITMAP* b) {
    if (golaco) return;  // the restart after a goal has no offside to show
    if (primeiro_tempo())
        bandeiras_lado(b, jogadorhome, jogadoraway);
    else
        bandeiras_lado(b, jogadoraway, jogadorhome);
}

}  // namespace jogo
