// The media library without a display.
#include "present/sem_tela.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace jogo {

// The library is the process's, started once whatever thread asks first: the
// initialisation of a function's static runs once, the other threads waiting for it
// (and again at the next call if it threw).
void allegro_sem_tela() {
    static const bool iniciado = [] {
        set_uformat(U_ASCII);
        if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
            throw std::runtime_error("cannot start the media library without a display");
        set_color_depth(32);
        return true;
    }();
    (void)iniciado;
}

}  // namespace jogo
