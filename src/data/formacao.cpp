// The formation table and the kick-off line-up.
#include "data/formacao.h"

#include "core/partida.h"
#include "data/liga.h"

namespace jogo {

// The six shapes a side may take, each as it stands in the left half (keeper first,
// then the ten outfield players in the fixture's slot order) and in the right half.
// The slots go back to front by lines: the rules count on 7, 8 and 9 being the most
// advanced (passes fall back to them, rebounds reach them), and 8 and 9 stand beside
// the ball on the centre spot, where the home 9 kicks off. The halves are close to,
// but not exactly, mirror images; y is the same on both.
struct forma {
    const char* nome;
    int linhas[3];  // defenders, midfielders, forwards: the slots 0..9 in that order
    int esquerda[11][2];
    int direita[11][2];
};

static constexpr forma FORMAS[6] = {
    {"3-4-3", {3, 4, 3},
     {{15, 320},  {130, 270}, {130, 320}, {130, 370}, {230, 140}, {230, 260}, {230, 380}, {230, 500}, {350, 180}, {375, 300}, {376, 330}},
     {{740, 320}, {630, 270}, {630, 320}, {630, 370}, {530, 140}, {530, 260}, {530, 380}, {530, 500}, {420, 180}, {376, 300}, {376, 330}}},
    {"4-4-2", {4, 4, 2},
     {{15, 320},  {125, 170}, {130, 270}, {130, 370}, {125, 470}, {235, 500}, {240, 380}, {240, 260}, {250, 140}, {375, 300}, {376, 330}},
     {{740, 320}, {635, 170}, {630, 270}, {630, 370}, {635, 470}, {525, 500}, {520, 380}, {520, 260}, {510, 140}, {376, 300}, {376, 330}}},
    {"4-3-3", {4, 3, 3},
     {{15, 320},  {125, 170}, {130, 270}, {130, 370}, {125, 470}, {230, 200}, {215, 320}, {230, 440}, {340, 480}, {375, 300}, {376, 330}},
     {{740, 320}, {635, 170}, {630, 270}, {630, 370}, {635, 470}, {530, 200}, {545, 320}, {530, 440}, {420, 480}, {376, 300}, {376, 330}}},
    {"3-5-2", {3, 5, 2},
     {{15, 320},  {130, 220}, {125, 320}, {130, 420}, {255, 510}, {225, 240}, {200, 320}, {225, 400}, {265, 130}, {375, 300}, {376, 330}},
     {{740, 320}, {630, 220}, {635, 320}, {630, 420}, {505, 510}, {535, 240}, {560, 320}, {535, 400}, {495, 130}, {376, 300}, {376, 330}}},
    {"5-3-2", {5, 3, 2},
     {{15, 320},  {165, 130}, {125, 230}, {120, 320}, {125, 410}, {165, 510}, {245, 210}, {230, 320}, {250, 430}, {375, 300}, {376, 330}},
     {{740, 320}, {595, 130}, {635, 230}, {640, 320}, {635, 410}, {595, 510}, {515, 210}, {530, 320}, {510, 430}, {376, 300}, {376, 330}}},
    // The lone forward is 9; 8, the fifth midfielder, plays off him and stands beside
    // him at the kick-off.
    {"4-5-1", {4, 5, 1},
     {{15, 320},  {125, 170}, {130, 270}, {130, 370}, {125, 470}, {265, 510}, {215, 380}, {215, 260}, {270, 130}, {375, 300}, {376, 330}},
     {{740, 320}, {635, 170}, {630, 270}, {630, 370}, {635, 470}, {495, 510}, {545, 380}, {545, 260}, {490, 130}, {376, 300}, {376, 330}}},
};

const char* nome_da_formacao(int f) { return FORMAS[f].nome; }
const int (&linhas_da_formacao(int f))[3] { return FORMAS[f].linhas; }

constexpr int SLOT_GOLEIRO_ESQUERDA = 0;
constexpr int SLOT_GOLEIRO_DIREITA = 11;

void zerar(liga& lg) {
    for (int f = 0; f < NUM_FORMACOES; ++f)
        for (int s = 0; s < 11; ++s)
            for (int c = 0; c < 2; ++c) {
                lg.posicoes[f][SLOT_GOLEIRO_ESQUERDA + s][c] = FORMAS[f].esquerda[s][c];
                lg.posicoes[f][SLOT_GOLEIRO_DIREITA + s][c] = FORMAS[f].direita[s][c];
            }
}

static void copiar_spot(const liga& lg, int (&alvo)[2], int formacao, int slot) {
    alvo[0] = lg.posicoes[formacao][slot][0];
    alvo[1] = lg.posicoes[formacao][slot][1];
}

// One side's line-up: the bodies walk on from the top corner of the end they
// defend, toward the spots of their formation's half of the pitch.
static void alinhar_lado(const liga& lg, lado_da_partida& l, bool esquerda) {
    const float canto = esquerda ? 0 : 750;
    const int slot_goleiro = esquerda ? SLOT_GOLEIRO_ESQUERDA : SLOT_GOLEIRO_DIREITA;
    for (int i = 0; i < 10; ++i) {
        l.jogador[i].x = canto;
        l.jogador[i].y = 0;
        copiar_spot(lg, l.alvo[i], l.formacao, slot_goleiro + 1 + i);
    }
    l.goleiro[0].x = canto;
    l.goleiro[0].y = 0;
    copiar_spot(lg, l.alvo_goleiro, l.formacao, slot_goleiro);
    // Everyone first walks to his exact spot before wandering about it.
    for (int& novo : l.novo_alvo) novo = 0;
    l.novo_alvo_goleiro = 0;
}

void alinhar(partida& pt, const liga& lg, int lado_esquerda) {
    for (int lado = 0; lado < 2; ++lado) alinhar_lado(lg, pt.lados[lado], lado == lado_esquerda);

    // The side on the left kicks off, so the other side, which defends the right
    // goal (growing x), steps back.
    int(*recebe)[2] = pt.lados[1 - lado_esquerda].alvo;
    for (const recuo_saida& r : RECUOS_SAIDA) {
        recebe[r.jogador][0] += r.x;
        recebe[r.jogador][1] += r.y;
    }
}

// In the first half the home side defends the left goal and kicks off.
void posiciona(partida& pt, const liga& lg) { alinhar(pt, lg, 0); }

}  // namespace jogo
