// The statistics panels: club-colour regions of the background and the five lines a side.
#include <cstdio>
#include <cstring>

#include "core/campo.h"
#include "present/desenho_passos.h"

namespace jogo {

// Each panel has a frame and an inside, closed regions of the background filled with
// the club's second and first colour.
void regioes_clube(const partida& pt, lista_desenho& l) {
    const times& home = pt.lados[0].equipe;
    const times& away = pt.lados[1].equipe;
    l.preenchimento(SEMENTE_MOLDURA_HOME, cor_clube(home.cora2));
    l.preenchimento(SEMENTE_INTERIOR_HOME, cor_clube(home.cora1));
    l.preenchimento(SEMENTE_MOLDURA_AWAY, cor_clube(away.cora2));
    l.preenchimento(SEMENTE_INTERIOR_AWAY, cor_clube(away.cora1));
}

// Each panel's inside is 158 pixels wide (x 14 to 171 and 626 to 786 of the background):
// from x 20 and 628 its lines hold 19 characters. "Posse de Bola...100%" would hold 20.
constexpr int CARACTERES_ESTATISTICA = (172 - 20) / LARGURA_LETRA;

// The label, then the number: the dots that pad the label give way to a longer number,
// down to one; a line still too long is cut.
static void linha_estatistica(lista_desenho& l, int x, int y, int cor, int fundo, const char* rotulo, int valor,
                              const char* unidade = "") {
    char numero[24];
    const int n = std::snprintf(numero, sizeof numero, "%d%s", valor, unidade);
    int r = static_cast<int>(std::strlen(rotulo));
    while (r + n > CARACTERES_ESTATISTICA && r >= 2 && rotulo[r - 1] == '.' && rotulo[r - 2] == '.') --r;
    char linha[48];
    std::snprintf(linha, sizeof linha, "%.*s%s", r, rotulo, numero);
    l.texto_cortado(x, y, CARACTERES_ESTATISTICA, cor, fundo, "%s", linha);
}

static void painel_lado(lista_desenho& l, int x, const times& clube, const cena& c, int lado) {
    const int cor = cor_clube(clube.cora2);
    const int fundo = cor_clube(clube.cora1);
    linha_estatistica(l, x, 618, cor, fundo, "Posse de Bola...", c.posse[lado], "%");
    linha_estatistica(l, x, 633, cor, fundo, "Chutes a Gol....", c.chutes[lado]);
    linha_estatistica(l, x, 648, cor, fundo, "Passes Errados..", c.passes_errados[lado]);
    linha_estatistica(l, x, 663, cor, fundo, "Impedimentos....", c.impedimentos[lado]);
    linha_estatistica(l, x, 678, cor, fundo, "Desarmes........", c.desarmes[lado]);
}

void paineis_estatisticas(const partida& pt, lista_desenho& l, const cena& c) {
    painel_lado(l, 20, pt.lados[0].equipe, c, 0);
    painel_lado(l, 628, pt.lados[1].equipe, c, 1);
}

}  // namespace jogo
