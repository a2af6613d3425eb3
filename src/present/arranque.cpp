// Start-up of the match in its fixed order, shared by the program and the tests.
#include "present/arranque.h"

#include "core/partida.h"
#include "core/plataforma.h"
#include "core/sons.h"
#include "core/temporizadores.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formacao.h"
#include "present/clubes.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

// The data comes before the assets (crest paths and shirt colours come from it),
// the line-up before the shirts, and the timers last, so that no counter runs
// while the match is still being built. A match that draws is drawn in its window
// (partida::janela), which the caller gives it.
void preparar_partida(partida& pt, liga& lg, bool desenhar, const int* formacoes, const partida_do_dia* partida) {
    pt.liga = &lg;
    if (partida)
        aplicar_partida(pt, lg, *partida);
    else
        carregar(pt, lg);
    for (int lado = 0; formacoes && lado < 2; ++lado)
        if (formacoes[lado] >= 0) escalar_lado(pt, lado, formacoes[lado]);
    if (desenhar) carregar_recursos(*pt.janela, pt);
    posiciona(pt, lg);
    if (desenhar) pintar_camisas(*pt.janela, pt);
    instalar_temporizadores(pt, *pt.plat);
    tocar(pt, amostra::som_inicio);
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
