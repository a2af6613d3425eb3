// The media library without a display.
#include "present/sem_tela.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace jogo {

void allegro_sem_tela() {
    static bool iniciado = false;
    if (iniciado) return;
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        throw std::runtime_error("cannot start the media library without a display");
    set_color_depth(32);
    iniciado = true;
}

}  // namespace jogo
