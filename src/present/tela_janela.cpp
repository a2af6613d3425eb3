// The window's screen: the program's drawing of the scene, the replay and the pause.
#include "present/tela_janela.h"

#include "present/arranque.h"
#include "present/buffer.h"
#include "present/clubes.h"
#include "present/desenho.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "present/sem_tela.h"

namespace jogo {

// The pictures come after the match's set-up: crest paths and shirt colours are its clubs'.
void tela_janela::abrir(partida& pt) {
    if (sem_tela_) allegro_sem_tela();
    carregar_recursos(jan_, pt);
    pintar_camisas(jan_, pt);
}

void tela_janela::fechar() { liberar_recursos(jan_); }

bool tela_janela::tem_replay() const { return jan_.rec.replay != nullptr; }

void tela_janela::largar_replay() { liberar_replay(jan_); }

void tela_janela::cena(partida& pt, int fps, bool desenhar) {
    if (desenhar)
        desenhar_quadro(jan_, pt, fps);
    else
        compor_quadro(jan_, pt, fps);
}

void tela_janela::guardar_no_replay(int slot) { jan_.rec.replay[slot] = {true, jan_.ultima_cena}; }

// The badge of a recorded frame follows from its slot: each of the six pictures marks
// two frames in a row. A slot never recorded shows black.
void tela_janela::desenhar_replay(partida& pt, int slot) {
    const quadro_gravado& q = jan_.rec.replay[slot];
    if (q.gravado)
        jan_.buffer_partida.desenhar(jan_, pt, q.c, jan_.rec.r[slot % 12]);
    else
        jan_.buffer_partida.apagar(jan_);
}

void tela_janela::pausa() { jan_.buffer_partida.sobrepor(jan_, jan_.rec.pausa, 250, 300); }

BITMAP* tela_janela::buffer() { return jan_.rec.buffer; }

}  // namespace jogo
