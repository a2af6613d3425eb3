// The white-on-black texts of the top strip: frame rate, match clock, half and stadium.
#include <cstdio>

#include "present/desenho_passos.h"

namespace jogo {

// A clock field: the value in decimal, with a leading "0" up to 9, so 7:05 reads 07:05
// and a hundredth minute still shows in full.
static void campo_relogio(char (&campo)[4], int valor) {
    std::snprintf(campo, sizeof campo, valor <= 9 ? "0%d" : "%d", valor);
}

void textos_informativos(BITMAP* b) {
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    textprintf_ex(b, font, 730, 15, branco, preto, "FPS: %d", mostrafps.load());
    char minu[4], segu[4];
    campo_relogio(minu, min);
    campo_relogio(segu, seg);
    textprintf_ex(b, font, 620, 50, branco, preto, "Tempo de Jogo: %s:%s", minu, segu);
    textprintf_ex(b, font, 645, 65, branco, preto, "%s", periodo);
}

// The home club's ground is where the match is played.
void painel_estadio(BITMAP* b) {
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    const estadios& e = estadio[equipe[cod_home].home];
    textprintf_ex(b, font, 15, 15, branco, preto, "Estadio: %s", e.nome);
    textprintf_ex(b, font, 15, 30, branco, preto, "Local: %s", e.local);
    textprintf_ex(b, font, 15, 45, branco, preto, "Publico: %d Pagantes", publico);
    textprintf_ex(b, font, 15, 60, branco, preto, "Renda: R$ %.2f", renda);
}

}  // namespace jogo
