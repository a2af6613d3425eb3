// The whole-match fixture on the virtual platform.
#include "partida_virtual.h"

#include <allegro.h>

#include <cstdlib>
#include <cstring>

#include "core/estado.h"
#include "quadro.h"
#include "data/tabelas.h"
#include "present/arranque.h"

namespace jogo {

void montar_partida(plataforma_teste& p, unsigned semente) {
    allegro_sem_tela();
    p.soltar_teclas();
    estado_inicial();
    tabelas_zerar();
    std::srand(semente);
    plat = &p;
    preparar_partida();
}

void desmontar_partida() {
    liberar_recursos();
    plat = nullptr;
}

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
