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

static_assert(sizeof(partida_numeros::nome) >= 2 * sizeof(nome_escrito) - 1, "a name is never cut");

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
              static_cast<int>(tipo_evento::fim_de_jogo) == PARTIDA_EVENTO_FIM_DE_JOGO &&
              static_cast<int>(tipo_evento::formacao) == PARTIDA_EVENTO_FORMACAO);

partida_evento evento_c(const evento& e) {
    partida_evento c{};
    c.tipo = static_cast<int>(e.tipo);
    c.tempo = e.tempo;
    c.minuto = e.minuto;
    c.segundo = e.segundo;
    c.lado = e.lado;
    c.formacao = e.formacao;
    // A change of shape is its formation here (the line lists its ten); no other event
    // names more than two men (one who acted, one he acted on).
    if (e.tipo == tipo_evento::formacao) return c;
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

void esvaziar(partida_resultado* r) {
    if (!medido(r)) return;
    partida_resultado vazio{};
    if (tem(*r, PARTIDA_FIM(partida_resultado, evento_tamanho))) vazio.evento_tamanho = r->evento_tamanho;
    escrever(*r, vazio);
}

int conferir_resultado(const partida_resultado* r, partida_erro* erro) {
    if (!medido(r)) return sem_tamanho(erro, "resultado", "partida_resultado_iniciar");
    if (tem(*r, PARTIDA_FIM(partida_resultado, eventos)) && r->evento_tamanho < sizeof(partida_evento::tamanho))
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                      "resultado.evento_tamanho does not hold an event's size: set it up with "
                      "partida_resultado_iniciar");
    return PARTIDA_OK;
}

namespace {

// The events as the caller's header sizes one: `passo` bytes apart, each within them.
partida_evento* eventos_c(const std::vector<evento>& eventos, std::size_t passo) {
    char* base = static_cast<char*>(std::calloc(eventos.size(), passo));
    if (!base) throw std::bad_alloc();
    for (std::size_t i = 0; i < eventos.size(); ++i) {
        partida_evento e = evento_c(eventos[i]);
        e.tamanho = passo;
        std::memcpy(base + i * passo, &e, std::min(passo, sizeof e));
    }
    return reinterpret_cast<partida_evento*>(base);
}

}  // namespace

resultado_partida encerrar(partida_jogo& j, partida_resultado& resultado) {
    resultado_partida r = j.jogo->terminar();
    j.encerrado = true;
    const partida& pt = *j.pt;
    partida_resultado cheio{};
    if (tem(resultado, PARTIDA_FIM(partida_resultado, evento_tamanho))) cheio.evento_tamanho = resultado.evento_tamanho;
    preencher_lados(pt, cheio.lado);
    std::memcpy(cheio.jogadores, j.quem, sizeof j.quem);
    preencher_figuras(pt, cheio.jogadores);
    cheio.terminou = r.ate_o_fim ? 1 : 0;
    cheio.num_eventos = static_cast<int>(r.folha.eventos.size());
    cheio.json_tamanho = r.json.size();
    // Memory is handed out only for the fields the caller's struct holds: none is lost.
    try {
        if (!r.folha.eventos.empty() && tem(resultado, PARTIDA_FIM(partida_resultado, eventos)))
            cheio.eventos = eventos_c(r.folha.eventos, cheio.evento_tamanho);
        if (tem(resultado, PARTIDA_FIM(partida_resultado, json))) cheio.json = copia_c(r.json);
    } catch (...) {
        std::free(cheio.eventos);
        throw;
    }
    escrever(resultado, cheio);
    return r;
}

}  // namespace jogo::biblioteca

extern "C" {

void partida_resultado_liberar(partida_resultado* resultado) {
    if (!jogo::biblioteca::medido(resultado)) return;
    using jogo::biblioteca::tem;
    if (tem(*resultado, PARTIDA_FIM(partida_resultado, eventos))) std::free(resultado->eventos);
    if (tem(*resultado, PARTIDA_FIM(partida_resultado, json))) std::free(resultado->json);
    jogo::biblioteca::esvaziar(resultado);
}

}  // extern "C"
