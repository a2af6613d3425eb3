// The floor under the program's processor share: the media library as the match starts
// it (window, keyboard, mouse, sound and the timers it leaves to the library's thread),
// with a main thread that only sleeps. bench/medir_programa.sh measures it beside the program.
//   piso_biblioteca [seconds]   (without arguments: 60)
#include <allegro.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "core/temporizadores.h"
#include "present/folga.h"
#include "present/plataforma_allegro.h"

int main(int argc, char** argv) {
    set_uformat(U_ASCII);
    {
        jogo::folga_herdada folga(jogo::FOLGA_DO_FUNDO_NS);  // as the program starts the library
        if (allegro_init() != 0) return 1;
    }
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 700, 0, 0) != 0) return 1;
    install_timer();
    install_keyboard();
    install_mouse();
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
    for (const jogo::temporizador& t : jogo::temporizadores)
        if (!jogo::disparado_pelo_relogio(t.periodo_ms)) install_int(t.funcao, t.periodo_ms);
    std::this_thread::sleep_for(std::chrono::seconds(argc > 1 ? std::atoi(argv[1]) : 60));
    return 0;
}
END_OF_MAIN()
