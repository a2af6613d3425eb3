// The viewer's start-up over a match set up, shared by the program and the tests.
#include "present/arranque.h"

#include <allegro.h>

#include "core/partida.h"
#include "present/clubes.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "present/visor.h"

namespace jogo {

// The pictures come after the match's set-up (crest paths and shirt colours come from
// its clubs), then the half-start sound.
void abrir_visor(visor& v, partida& pt) {
    if (v.desenha) {
        carregar_recursos(*v.jan, pt);
        pintar_camisas(*v.jan, pt);
        // Without the memory for the ring the match plays on without replays.
        v.sem_replay = !v.jan->rec.replay;
    }
    tocar(v, amostra::som_inicio);
}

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
