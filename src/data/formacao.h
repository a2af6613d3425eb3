// The formation table and the kick-off line-up.
#pragma once

namespace jogo {

struct liga;
struct partida;

// The formations a fixture may name (0..5): 3-4-3, 4-4-2, 4-3-3, 3-5-2, 5-3-2, 4-5-1.
constexpr int NUM_FORMACOES = 6;

// A formation's name as followers know it ("4-4-2"), and how many of the outfield
// slots 0..9, in order, are defenders, midfielders and forwards.
const char* nome_da_formacao(int f);
const int (&linhas_da_formacao(int f))[3];

// At a kick-off the side without the ball keeps its outfielders 8 and 9, whose spots
// are on the centre spot, out of the centre circle: each stands `x` px farther toward
// his own goal and `y` px lower on the screen than his spot.
struct recuo_saida {
    int jogador, x, y;
};
constexpr recuo_saida RECUOS_SAIDA[] = {{8, 90, 10}, {9, 20, 100}};

void zerar(liga& lg);                         // fills the formation table
void posiciona(partida& pt, const liga& lg);  // bodies at the corners, targets on the first-half spots

// Lines both sides up for the kick-off of a half: side `lado_esquerda` (0 home,
// 1 away) defends the left goal and kicks off, the other the right goal.
void alinhar(partida& pt, const liga& lg, int lado_esquerda);

}  // namespace jogo
