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
#include "present/recursos.h"

namespace jogo {

// The data comes before the assets (crest paths and shirt colours come from it),
// the line-up before the shirts, and the timers last, so that no counter runs
// while the match is still being built.
void preparar_partida(partida& pt, liga& lg, bool desenhar, const int* formacoes, const partida_do_dia* partida) {
    pt.liga = &lg;
    if (partida)
        aplicar_partida(pt, lg, *partida);
    else
        carregar(pt, lg);
    for (int lado = 0; formacoes && lado < 2; ++lado)
        if (formacoes[lado] >= 0) escalar_lado(pt, lado, formacoes[lado]);
    if (desenhar) carregar_recursos(pt);
    posiciona(pt, lg);
    if (desenhar) pintar_camisas(pt);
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

void liberar_recursos() {
    for (SAMPLE*& s : rec.amostras) {
        if (s) destroy_sample(s);
        s = nullptr;
    }
    destruir(rec.bola3);
    destruir(rec.buffer);
    destruir(rec.grama);
    destruir(rec.pausa);
    destruir(rec.flag_impedido);
    destruir(rec.r);
    liberar_anel_e_fundo();
    destruir(rec.placar);
    for (figuras_do_lado& f : rec.lados) {
        destruir(f.escudo);
        destruir(f.jogador);
        destruir(f.goleiro);
    }
}

}  // namespace jogo
