// The statistics panels: club-colour regions of the background and the five lines a side.
#include "core/campo.h"
#include "present/desenho_passos.h"
#include "sim/posse.h"

namespace jogo {

// Each panel has a frame and an inside, closed regions of the background filled with
// the club's second and first colour.
void regioes_clube(BITMAP* b) {
    const times& home = equipe[cod_home];
    const times& away = equipe[cod_away];
    preencher(b, SEMENTE_MOLDURA_HOME, cor_clube(home.cora2));
    preencher(b, SEMENTE_INTERIOR_HOME, cor_clube(home.cora1));
    preencher(b, SEMENTE_MOLDURA_AWAY, cor_clube(away.cora2));
    preencher(b, SEMENTE_INTERIOR_AWAY, cor_clube(away.cora1));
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
