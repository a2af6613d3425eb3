// The window's pictures and samples freed.
#include "present/arranque.h"

#include <allegro.h>

#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

// Pictures and samples are destroyed where present and their pointers set to null, through
// references to the window's own fields, so a later pass over them frees nothing twice.
template <std::size_t N>
static void destruir(BITMAP* (&figuras)[N]) {
    for (BITMAP*& b : figuras) {
        if (b) destroy_bitmap(b);
        b = nullptr;
    }
}

static void destruir(BITMAP*& b) {
    if (b) destroy_bitmap(b);
    b = nullptr;
}

void liberar_recursos(janela& jan) {
    for (SAMPLE*& s : jan.rec.amostras) {
        if (s) destroy_sample(s);
        // `tocar` tests this pointer, so a sound asked for afterwards is skipped instead of
        // reading freed memory.
        s = nullptr;
    }
    destruir(jan.rec.bola3);
    destruir(jan.rec.buffer);
    destruir(jan.rec.grama);
    destruir(jan.rec.pausa);
    destruir(jan.rec.flag_impedido);
    destruir(jan.rec.r);
    liberar_anel_e_fundo(jan);
    destruir(jan.rec.placar);
    for (figuras_do_lado& f : jan.rec.lados) {
        destruir(f.escudo);
        destruir(f.jogador);
        destruir(f.goleiro);
    }
}

}  // namespace jogo
