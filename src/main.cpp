// The match engine: start-up, then one frame after another until Escape or full time.
#include <allegro.h>

#include <cstdio>
#include <exception>

#include "core/plataforma.h"
#include "quadro.h"
#include "present/arranque.h"
#include "present/iniciar.h"
#include "present/plataforma_allegro.h"

static int partida() {
    jogo::plataforma_allegro programa(jogo::init());
    jogo::plat = &programa;
    jogo::preparar_partida();
    while (jogo::quadro()) {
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
