// The white-on-black texts of the top strip: frame rate, match clock, half and stadium.
#include <cstdio>

#include "present/desenho_passos.h"
#include "present/textos_topo.h"

namespace jogo {

// A clock field: the value in decimal, with a leading "0" up to 9, so 7:05 reads 07:05
// and a hundredth minute still shows in full.
static void campo_relogio(char (&campo)[4], int valor) {
    std::snprintf(campo, sizeof campo, valor <= 9 ? "0%d" : "%d", valor);
}

// The half's name as the top strip shows it; the background takes it to be no longer
// than its place.
constexpr char PRIMEIRO_TEMPO[] = "Primeiro Tempo", SEGUNDO_TEMPO[] = "Segundo Tempo";
static_assert(sizeof PRIMEIRO_TEMPO - 1 <= TOPO_PERIODO.caracteres && sizeof SEGUNDO_TEMPO - 1 <= TOPO_PERIODO.caracteres,
              "the half's name outgrows its place");

void textos_informativos(lista_desenho& l, const cena& c) {
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    l.texto(TOPO_FPS.x, TOPO_FPS.y, branco, preto, "FPS: %d", c.fps);
    char minu[4], segu[4];
    campo_relogio(minu, c.min);
    campo_relogio(segu, c.seg);
    l.texto(TOPO_RELOGIO.x, TOPO_RELOGIO.y, branco, preto, "Tempo de Jogo: %s:%s", minu, segu);
    l.texto(TOPO_PERIODO.x, TOPO_PERIODO.y, branco, preto, "%s",
            c.periodo == 1 ? PRIMEIRO_TEMPO : SEGUNDO_TEMPO);
}

// The stadium panel's inside ends at x 215: its lines, from x 15, hold 25 characters.
constexpr int CARACTERES_ESTADIO = (216 - 15) / LARGURA_LETRA;

// The home club's ground is where the match is played. A long name, place or figure is
// cut at the panel's edge rather than run under the crest.
void painel_estadio(const partida& pt, lista_desenho& l) {
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    const estadios& e = pt.liga->estadio[pt.liga->equipe[pt.lados[0].clube].home];
    l.texto_cortado(15, 15, CARACTERES_ESTADIO, branco, preto, "Estadio: %s", e.nome);
    l.texto_cortado(15, 30, CARACTERES_ESTADIO, branco, preto, "Local: %s", e.local);
    l.texto_cortado(15, 45, CARACTERES_ESTADIO, branco, preto, "Publico: %d Pagantes", pt.publico);
    l.texto_cortado(15, 60, CARACTERES_ESTADIO, branco, preto, "Renda: R$ %.2f", pt.renda);
}

}  // namespace jogo
