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

// One side's line-up: the bodies walk on from the top corner of the end they
// defend, toward the spots of their formation's half of the pitch.
static void alinhar_lado(jogadores* corpos, goleiros& goleiro, int (*alvos)[2], int formacao, bool esquerda,
                         int& goleiro_x, int& goleiro_y) {
    const float canto = esquerda ? 0 : 750;
    const int slot_goleiro = esquerda ? SLOT_GOLEIRO_ESQUERDA : SLOT_GOLEIRO_DIREITA;
    for (int i = 0; i < 10; ++i) {
        corpos[i].x = canto;
        corpos[i].y = 0;
        copiar_spot(alvos[i], formacao, slot_goleiro + 1 + i);
    }
    goleiro.x = canto;
    goleiro.y = 0;
    goleiro_x = posicoes[formacao][slot_goleiro][0];
    goleiro_y = posicoes[formacao][slot_goleiro][1];
}

void alinhar(int lado_esquerda) {
    const bool home_esquerda = lado_esquerda == 0;
    alinhar_lado(jogadorhome, goleirohome[0], poshome, tat_home, home_esquerda, posx, posy);
    alinhar_lado(jogadoraway, goleiroaway[0], posaway, tat_away, !home_esquerda, pox, poy);

    // The side on the left kicks off, so the other side, which defends the right
    // goal (growing x), steps back.
    int(*recebe)[2] = home_esquerda ? posaway : poshome;
    for (const recuo_saida& r : RECUOS_SAIDA) {
        recebe[r.jogador][0] += r.x;
        recebe[r.jogador][1] += r.y;
    }

    // Everyone first walks to his exact spot before wandering about it.
    for (int i = 0; i < 10; ++i) primeirahome[i] = primeiraaway[i] = 0;
    primahome = primaaway = 0;
}

// In the first half the home side defends the left goal and kicks off.
void posiciona() { alinhar(0); }

}  // namespace jogo
