// The match played frame by frame on the virtual platform.
#include "estado_teste.h"
#include "partida_em_curso.h"

#include "quadro/quadro.h"

namespace jogo {

// Clearing terminou first lets the same object start another match after one that ended.
void partida_em_curso::montar(plataforma_virtual& p, unsigned semente, const int* formacoes) {
    terminou = false;
    montar_partida(pt, vis, lg, p, semente, true, formacoes);
}

void partida_em_curso::desmontar() { desmontar_partida(pt, vis); }

bool partida_em_curso::jogar_quadro() {
    const bool segue = quadro(vis, pt);
    if (!segue) terminou = true;
    return segue;
}

// A frame that ends the program still counts in the result, and parar is not asked after it. A
// maximo of 0 plays nothing and returns 0.
int partida_em_curso::jogar_ate(const std::function<bool()>& parar, int maximo) {
    int n = 0;
    while (n < maximo) {
        ++n;
        if (!jogar_quadro()) break;
        if (parar()) break;
    }
    return n;
}

}  // namespace jogo
