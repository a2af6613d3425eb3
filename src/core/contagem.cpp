// Counting a match's events into its figures.
#include "core/contagem.h"

#include "core/partida.h"

namespace jogo {

void contar(partida& pt, const ocorrido& o) {
    using t = ocorrido::tipo;
    if (o.lado < 0) return;  // the whistles count nothing
    figuras_lado& f = pt.lados[o.lado].figuras;
    // Null when the event names no man. The shot, goal, offside, tackle, pass and cross cases use
    // it unchecked, so those events must carry a slot of 0 or more.
    numeros_jogador* n = o.slot >= 0 ? &pt.lados[o.lado].numeros[o.slot] : nullptr;
    switch (o.o_que) {
        case t::chute:
            ++f.chutes;
            // A header is counted as a shot too, so `cabeceios` is a part of `chutes`, not an
            // addition to it.
            if (o.de_cabeca) ++f.cabeceios;
            ++n->chutes;
            break;
        case t::gol:
            ++f.gols;
            ++n->gols;  // the player the side's ball was with
            break;
        case t::defesa:
            ++f.defesas;
            // Credited to the keeper's fixed entry, whatever slot the event carries.
            ++pt.lados[o.lado].numeros[GOLEIRO_NOS_NUMEROS].defesas;
            break;
        case t::impedimento:
            ++f.impedimentos;
            ++n->impedimentos;
            break;
        case t::desarme:
            ++f.desarmes;
            ++n->desarmes;
            break;
        case t::disputa: ++f.duelos; break;
        case t::interceptacao: {
            // The ball cut out is lost by the other side, and by its man who lost it.
            ++f.interceptacoes;
            lado_da_partida& perdeu = pt.lados[1 - o.lado];
            ++perdeu.figuras.passes_errados;
            if (o.de_passe) ++perdeu.figuras.passes_cortados;
            // `outro` is a slot of the losing side: with `lado` 0 it indexes the men of side 1.
            ++perdeu.numeros[o.outro].passes_perdidos;
            break;
        }
        case t::passe:
        case t::cruzamento:
            // The side keeps crosses apart from passes, but the man's `passes` takes both: one of
            // each gives the side 1 and 1, and him 2.
            ++(o.o_que == t::passe ? f.passes : f.cruzamentos);
            ++n->passes;
            break;
        case t::trave: ++f.traves; break;
        case t::chute_fora: ++f.chutes_fora; break;
        case t::reinicio:
        case t::formacao:
        case t::substituicao:
        case t::intervalo:
        case t::fim_de_jogo: break;
    }
}

figuras_lado somadas(const figuras_lado& a, const figuras_lado& b) {
    static constexpr int figuras_lado::*FIGURAS[] = {
        &figuras_lado::gols,           &figuras_lado::chutes,          &figuras_lado::cabeceios,
        &figuras_lado::passes,         &figuras_lado::cruzamentos,     &figuras_lado::duelos,
        &figuras_lado::desarmes,       &figuras_lado::interceptacoes,  &figuras_lado::passes_errados,
        &figuras_lado::passes_cortados, &figuras_lado::impedimentos,   &figuras_lado::traves,
        &figuras_lado::chutes_fora,    &figuras_lado::defesas};
    // Holds while every field of figuras_lado is an int: a field added there but not listed above
    // stops the build. It compares sizes only, so a field listed twice in place of another would
    // pass.
    static_assert(sizeof FIGURAS / sizeof FIGURAS[0] * sizeof(int) == sizeof(figuras_lado), "every figure is added");
    figuras_lado soma = a;
    for (int figuras_lado::*f : FIGURAS) soma.*f += b.*f;
    return soma;
}

}  // namespace jogo
