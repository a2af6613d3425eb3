// The set-up of a match in its fixed order: the fixture, the shapes, the line-up.
#include "sim/preparar.h"

#include "core/partida.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formacao.h"

namespace jogo {

void preparar_partida(partida& pt, liga& lg, unsigned semente, const int* formacoes, const partida_do_dia* partida) {
    estado_inicial(pt);
    pt.sorteio.semear(semente);
    pt.liga = &lg;
    if (partida)
        aplicar_partida(pt, lg, *partida);
    else
        carregar(pt, lg);
    for (int lado = 0; formacoes && lado < 2; ++lado)
        if (formacoes[lado] >= 0) escalar_lado(pt, lado, formacoes[lado]);
    posiciona(pt, lg);
}

}  // namespace jogo
