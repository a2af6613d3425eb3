// The formation table and the kick-off line-up.
#include "data/formacao.h"

#include "core/estado.h"
#include "data/tabelas.h"

namespace jogo {

int posicoes[6][22][2];

// Formation 0: a back three, a midfield four and three forwards, two of them on the
// centre spot. The halves are close to, but not exactly, mirror images.
static const int FORMACAO_0[22][2] = {
    {15, 320},  {130, 270}, {130, 320}, {130, 370}, {230, 140}, {230, 260}, {230, 380}, {230, 500},
    {350, 180}, {375, 300}, {376, 330},
    {740, 320}, {630, 270}, {630, 320}, {630, 370}, {530, 140}, {530, 260}, {530, 380}, {530, 500},
    {420, 180}, {376, 300}, {376, 330},
};

constexpr int SLOT_GOLEIRO_ESQUERDA = 0;
constexpr int SLOT_GOLEIRO_DIREITA = 11;

// Only formation 0 has spots; the others stay all at (0, 0).
void zerar() {
    for (int s = 0; s < 22; ++s) {
        posicoes[0][s][0] = FORMACAO_0[s][0];
        posicoes[0][s][1] = FORMACAO_0[s][1];
    }
}

static void copiar_spot(int (&alvo)[2], int formacao, int slot) {
    alvo[0] = posicoes[formacao][slot][0];
    alvo[1] = posicoes[formacao][slot][1];
}

// Both sides walk on from the top corners; in the first half the home side
// defends the left goal and the away side the right one.
void posiciona() {
    for (int i = 0; i < 10; ++i) {
        jogadorhome[i].x = 0;
        jogadorhome[i].y = 0;
        jogadoraway[i].x = 750;
        jogadoraway[i].y = 0;
    }
    goleirohome[0].x = 0;
    goleirohome[0].y = 0;
    goleiroaway[0].x = 750;
    goleiroaway[0].y = 0;

    for (int i = 0; i < 10; ++i) {
        copiar_spot(poshome[i], tat_home, SLOT_GOLEIRO_ESQUERDA + 1 + i);
        copiar_spot(posaway[i], tat_away, SLOT_GOLEIRO_DIREITA + 1 + i);
    }
    // The home side kicks off, so the away forwards keep out of the centre circle.
    posaway[8][0] += 90;
    posaway[8][1] += 10;
    posaway[9][0] += 20;
    posaway[9][1] += 100;

    // Everyone first walks to his exact spot before wandering about it.
    for (int i = 0; i < 10; ++i) primeirahome[i] = primeiraaway[i] = 0;

    posx = posicoes[tat_home][SLOT_GOLEIRO_ESQUERDA][0];
    posy = posicoes[tat_home][SLOT_GOLEIRO_ESQUERDA][1];
    pox = posicoes[tat_away][SLOT_GOLEIRO_DIREITA][0];
    poy = posicoes[tat_away][SLOT_GOLEIRO_DIREITA][1];
    primahome = primaaway = 0;
}

}  // namespace jogo
