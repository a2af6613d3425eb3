// The floor under the program's processor share: the media library as the match starts
// it (window, keyboard, mouse, sound; the program's timers are all fired by its own
// clock readings, none by the library), with a main thread that only sleeps. bench/medir_programa.sh measures it beside the program.
//   piso_biblioteca [seconds]   (without arguments: 60)
#include <allegro.h>

#include <cstdlib>
#include <thread>

#include "present/folga.h"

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
    std::this_thread::sleep_for(std::chrono::seconds(argc > 1 ? std::atoi(argv[1]) : 60));
    return 0;
}
END_OF_MAIN()
