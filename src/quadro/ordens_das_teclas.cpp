// The managers' keys: a change of shape, or a man off for a fresh one from the bench.
#include <limits>

#include "core/partida.h"
#include "quadro/visor.h"
#include "sim/ordens.h"

namespace jogo {

namespace {

constexpr tecla TECLAS[8] = {tecla::f1, tecla::f2, tecla::f3, tecla::f4, tecla::f5, tecla::f6, tecla::f7, tecla::f8};

// The first man of side `lado`'s bench who can come on for the man in slot `sai`: for an
// outfielder one of his playing line if the bench has one, else any outfielder.
ordem substituicao_da_tecla(const partida& pt, int lado, int sai) {
    const lado_da_partida& l = pt.lados[lado];
    ordem o;
    o.o_que = ordem::tipo::substituicao;
    o.lado = lado;
    o.sai = sai;
    const bool goleiro = sai == GOLEIRO_NOS_NUMEROS;
    const int n = goleiro ? l.num_goleiros : l.num_jogadores;
    int outro = -1;
    for (int i = goleiro ? 1 : 10; i < n; ++i) {
        o.entra = goleiro ? l.goleiro[i].cod : l.jogador[i].cod;
        if (!ordem_invalida(pt, o).empty()) continue;
        if (goleiro || l.jogador[i].posicao == l.jogador[sai].posicao) return o;
        if (outro < 0) outro = o.entra;
    }
    if (outro < 0) return {};
    o.entra = outro;
    return o;
}

// The outfielder with least left to run on: the first of them on a tie.
int mais_cansado(const lado_da_partida& l) {
    int sai = 0;
    for (int i = 1; i < 10; ++i)
        if (l.folego[i] < l.folego[sai]) sai = i;
    return sai;
}

}  // namespace

ordem ordem_das_teclas(visor& v, const partida& pt) {
    int descida = -1;
    for (int f = 0; f < 8; ++f) {
        const bool apertada = v.plat->apertada(TECLAS[f]);
        if (apertada && !v.ordem_apertada[f] && descida < 0) descida = f;
        v.ordem_apertada[f] = apertada;
    }
    if (descida < 0) return {};
    // Shift is asked only for an order: the other frames' questions stay eight.
    const int lado = v.plat->apertada(tecla::shift) ? 1 : 0;
    if (descida == 6) return substituicao_da_tecla(pt, lado, mais_cansado(pt.lados[lado]));
    if (descida == 7) return substituicao_da_tecla(pt, lado, GOLEIRO_NOS_NUMEROS);
    ordem o;
    o.o_que = ordem::tipo::formacao;
    o.lado = lado;
    o.formacao = descida;
    return o;
}

}  // namespace jogo
