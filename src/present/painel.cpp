// The statistics panels: club-colour regions of the background and the five lines a side.
#include "core/campo.h"
#include "present/desenho_passos.h"

namespace jogo {

// Each panel has a frame and an inside, closed regions of the background filled with
// the club's second and first colour.
void regioes_clube(lista_desenho& l) {
    const times& home = equipe[cod_home];
    const times& away = equipe[cod_away];
    l.preenchimento(SEMENTE_MOLDURA_HOME, cor_clube(home.cora2));
    l.preenchimento(SEMENTE_INTERIOR_HOME, cor_clube(home.cora1));
    l.preenchimento(SEMENTE_MOLDURA_AWAY, cor_clube(away.cora2));
    l.preenchimento(SEMENTE_INTERIOR_AWAY, cor_clube(away.cora1));
}

static void painel_lado(lista_desenho& l, int x, const times& clube, const cena& c, int lado) {
    const int cor = cor_clube(clube.cora2);
    const int fundo = cor_clube(clube.cora1);
    l.texto(x, 618, cor, fundo, "Posse de Bola...%d%%", c.posse[lado]);
    l.texto(x, 633, cor, fundo, "Chutes a Gol....%d", c.chutes[lado]);
    l.texto(x, 648, cor, fundo, "Passes Errados..%d", c.passes_errados[lado]);
    l.texto(x, 663, cor, fundo, "Impedimentos....%d", c.impedimentos[lado]);
    l.texto(x, 678, cor, fundo, "Desarmes........%d", c.desarmes[lado]);
}

void paineis_estatisticas(lista_desenho& l, const cena& c) {
    painel_lado(l, 20, equipe[cod_home], c, 0);
    painel_lado(l, 628, equipe[cod_away], c, 1);
}

}  // namespace jogo
