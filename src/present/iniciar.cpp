// Start-up of the library, the window and the input and sound drivers.
#include "present/iniciar.h"

#include <allegro.h>

#include <cstdio>
#include <string>

#include "present/alsa_calada.h"
#include "present/folga.h"
#include "present/recursos.h"

namespace jogo {

static void exigir(bool ok, const std::string& o_que) {
    if (ok) return;
    // Without an X display the library fails without saying why.
    std::string motivo = allegro_error[0] ? allegro_error : "no display to open a window on";
    throw erro_plataforma(o_que + ": " + motivo);
}

bool init() {
    // The data files are Latin-1: one byte, one character.
    set_uformat(U_ASCII);
    bool iniciada;
    {
        // Only the library's background thread, started here, gets the slack: the
        // frame's thread and the timer thread, started later, keep precise sleeps.
        folga_herdada folga(FOLGA_DO_FUNDO_NS);
        iniciada = allegro_init() == 0;
    }
    exigir(iniciada, "cannot start the Allegro library");

    int profundidade = desktop_color_depth();
    set_color_depth(profundidade == 0 ? 32 : profundidade);
    exigir(set_gfx_mode(GFX_AUTODETECT_WINDOWED, LARGURA_TELA, ALTURA_TELA, 0, 0) == 0,
           "cannot open the 800 x 700 window");
    exigir(install_timer() == 0, "cannot install the timers");
    exigir(install_keyboard() == 0, "cannot install the keyboard");
    install_mouse();  // installed for the library's sake; the match never reads it

    calar_alsa();
    // Without a device the library settles on its silent driver and still says yes.
    bool com_som = install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) == 0 && digi_card != DIGI_NONE;
    if (!com_som) std::fprintf(stderr, "partida: no sound device; the match plays silently\n");

    return com_som;
}

}  // namespace jogo
