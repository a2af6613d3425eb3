// The match engine: start-up, then one frame after another until Escape or full time.
#include <allegro.h>

#include <cstdio>
#include <exception>

#include "core/estado.h"
#include "core/plataforma.h"
#include "core/quadro.h"
#include "core/temporizadores.h"
#include "data/carregar.h"
#include "data/formacao.h"
#include "present/clubes.h"
#include "present/iniciar.h"
#include "present/plataforma_allegro.h"
#include "present/recursos.h"

static int partida() {
    using namespace jogo;
    plataforma_allegro programa(init());
    plat = &programa;
    zerar();
    carregar();
    carregar_recursos();
    posiciona();
    pintar_camisas();
    for (const temporizador& t : temporizadores) plat->instalar_temporizador(t.funcao, t.periodo_ms);
    plat->tocar(amostra::som_inicio, volume, 255, 1000, false);
    while (quadro()) {
    }
    return 0;
}

int main() {
    try {
        return partida();
    } catch (const std::exception& e) {
        // Close the window first, so the message is the last thing the user sees.
        allegro_exit();
        std::fprintf(stderr, "partida: %s\n", e.what());
        return 1;
    }
}
END_OF_MAIN()
