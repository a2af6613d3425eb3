// The whole-match fixture on the virtual platform.
#include "partida_virtual.h"

#include "quadro.h"

namespace jogo {

void PartidaVirtual::SetUp() { montar_partida(p, 1234); }

void PartidaVirtual::TearDown() { desmontar_partida(); }

int PartidaVirtual::jogar_ate(const std::function<bool()>& parar, int maximo) {
    int n = 0;
    while (n < maximo) {
        ++n;
        if (!quadro()) {
            terminou = true;
            break;
        }
        if (parar()) break;
    }
    return n;
}

}  // namespace jogo
