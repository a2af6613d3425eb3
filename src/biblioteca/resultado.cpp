// What the C interface tells of a match: the sides' panels, each starter's figures, the
// events, and the result line; and the freeing of what it hands over.
#include <cstdlib>
#include <cstring>

#include "biblioteca/jogo.h"
#include "data/latin1.h"
#include "quadro/sumula.h"

namespace jogo::biblioteca {

void preencher_lados(const partida& pt, partida_lado (&lados)[2]) {
    int posse[2];
    posse_inteira(pt, posse[0], posse[1]);
    for (int lado = 0; lado < 2; ++lado) {
        const painel_lado p = painel_do_lado(pt, lado);
        lados[lado] = {pt.lados[lado].gols, posse[lado], p.chutes, p.passes_errados, p.impedimentos, p.desarmes};
    }
}

void preencher_quem(const partida& pt, partida_numeros (&numeros)[2][11]) {
    for (int lado = 0; lado < 2; ++lado)
        for (int slot = 0; slot <= GOLEIRO_NOS_NUMEROS; ++slot) {
            const bool goleiro = slot == GOLEIRO_NOS_NUMEROS;
            const lado_da_partida& l = pt.lados[lado];
            partida_numeros& c = numeros[lado][slot];
            c = partida_numeros{};
            c.cod = codigo_do_jogador(pt, lado, slot);
            c.goleiro = goleiro ? 1 : 0;
            c.numero = goleiro ? l.goleiro[0].numero : l.jogador[slot].numero;
            copiar_utf8(c.nome, sizeof c.nome, latin1_para_utf8(nome_escrito_de(pt, c.cod, goleiro)));
        }
}

void preencher_figuras(const partida& pt, partida_numeros (&numeros)[2][11]) {
    for (int lado = 0; lado < 2; ++lado)
        for (int slot = 0; slot <= GOLEIRO_NOS_NUMEROS; ++slot) {
            const numeros_jogador& n = pt.lados[lado].numeros[slot];
            partida_numeros& c = numeros[lado][slot];
            c.gols = n.gols;
            c.chutes = n.chutes;
            c.passes = n.passes;
            c.passes_perdidos = n.passes_perdidos;
            c.desarmes = n.desarmes;
            c.impedimentos = n.impedimentos;
            c.defesas = slot == GOLEIRO_NOS_NUMEROS ? n.defesas : 0;
        }
}

// The interface numbers the events as the sheet does.
static_assert(static_cast<int>(tipo_evento::gol) == PARTIDA_EVENTO_GOL &&
              static_cast<int>(tipo_evento::interceptacao) == PARTIDA_EVENTO_INTERCEPTACAO &&
              static_cast<int>(tipo_evento::fim_de_jogo) == PARTIDA_EVENTO_FIM_DE_JOGO);

partida_evento evento_c(const evento& e) {
    partida_evento c{};
    c.tipo = static_cast<int>(e.tipo);
    c.tempo = e.tempo;
    c.minuto = e.minuto;
    c.segundo = e.segundo;
    c.lado = e.lado;
    // No event names more than two men (one who acted, one he acted on).
    if (e.jogadores.size() > 2) throw std::logic_error("an event naming more than two players");
    c.num_jogadores = static_cast<int>(e.jogadores.size());
    for (int i = 0; i < c.num_jogadores; ++i) c.jogadores[i] = e.jogadores[static_cast<std::size_t>(i)];
    return c;
}

resultado_partida jogar_ate_o_fim(partida_jogo& j, partida_resultado& resultado) {
    while (j.jogo->jogar_quadro()) {
    }
    return encerrar(j, resultado);
}

resultado_partida encerrar(partida_jogo& j, partida_resultado& resultado) {
    resultado_partida r = j.jogo->terminar();
    j.encerrado = true;
    const partida& pt = *j.pt;
    resultado = partida_resultado{};
    preencher_lados(pt, resultado.lado);
    std::memcpy(resultado.jogadores, j.quem, sizeof j.quem);
    preencher_figuras(pt, resultado.jogadores);
    resultado.terminou = r.ate_o_fim ? 1 : 0;
    const std::size_t n = r.folha.eventos.size();
    if (n > 0) {
        resultado.eventos = static_cast<partida_evento*>(std::malloc(n * sizeof(partida_evento)));
        if (!resultado.eventos) throw std::bad_alloc();
        for (std::size_t i = 0; i < n; ++i) resultado.eventos[i] = evento_c(r.folha.eventos[i]);
        resultado.num_eventos = static_cast<int>(n);
    }
    try {
        resultado.json = copia_c(r.json);
    } catch (...) {
        partida_resultado_liberar(&resultado);
        throw;
    }
    resultado.json_tamanho = r.json.size();
    return r;
}

}  // namespace jogo::biblioteca

extern "C" {

void partida_resultado_liberar(partida_resultado* resultado) {
    if (!resultado) return;
    std::free(resultado->eventos);
    std::free(resultado->json);
    resultado->eventos = nullptr;
    resultado->num_eventos = 0;
    resultado->json = nullptr;
    resultado->json_tamanho = 0;
}

}  // extern "C"
