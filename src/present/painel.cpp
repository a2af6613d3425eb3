// The statistics panels: club-colour regions of the background and the five lines a side.
#include "present/painel.h"

#include "present/desenho_passos.h"

namespace jogo {

// Each panel has a frame and an inside, closed regions of the background filled with
// the club's second and first colour.
void regioes_clube(BITMAP* b) {
    const times& home = equipe[cod_home];
    const times& away = equipe[cod_away];
    floodfill(b, 12, 644, cor_clube(home.cora2));
    floodfill(b, 30, 644, cor_clube(home.cora1));
    floodfill(b, 621, 644, cor_clube(away.cora2));
    floodfill(b, 632, 664, cor_clube(away.cora1));
}

// Truncated integer shares: 1 against 2 gives 33 and 66, so the two may add up to 99.
void percentuais_posse(int home, int away, int& posse1, int& posse2) {
    posse1 = (100 * home) / (home + away);
    posse2 = (100 * away) / (home + away);
}

static void painel_lado(BITMAP* b, int x, const times& clube, int posse, int chutes, int passes,
                        int impedimentos, int desarmes) {
    const int texto = cor_clube(clube.cora2);
    const int fundo = cor_clube(clube.cora1);
    textprintf_ex(b, font, x, 618, texto, fundo, "Posse de Bola...%d%%", posse);
    textprintf_ex(b, font, x, 633, texto, fundo, "Chutes a Gol....%d", chutes);
    textprintf_ex(b, font, x, 648, texto, fundo, "Passes Errados..%d", passes);
    textprintf_ex(b, font, x, 663, texto, fundo, "Impedimentos....%d", impedimentos);
    textprintf_ex(b, font, x, 678, texto, fundo, "Desarmes........%d", desarmes);
}

void paineis_estatisticas(BITMAP* b) {
    int posse1, posse2;
    percentuais_posse(possedebola_home, possedebola_away, posse1, posse2);
    painel_lado(b, 20, equipe[cod_home], posse1, chutes_home, passeserrados_home, impedimentos_home,
                desarmes_home);
    painel_lado(b, 628, equipe[cod_away], posse2, chutes_away, passeserrados_away, impedimentos_away,
                desarmes_away);
}

}  // namespace jogo
