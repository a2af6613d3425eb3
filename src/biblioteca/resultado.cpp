// What the C interface tells of a match: the sides' panels, each starter's figures and
// each man who came on, the events, and the result line; and the freeing of what it hands
// over.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "biblioteca/jogo.h"
#include "core/tipos_de_evento.h"
#include "data/latin1.h"
#include "quadro/sumula.h"

namespace jogo::biblioteca {

void preencher_lados(const partida& pt, partida_lado (&lados)[2]) {
    int posse[2];
    posse_inteira(pt, posse[0], posse[1]);
    for (int lado = 0; lado < 2; ++lado) {
        const painel_lado p = painel_do_lado(pt, lado);
        lados[lado] = {pt.lados[lado].figuras.gols, posse[lado], p.chutes, p.passes_errados, p.impedimentos, p.desarmes};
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

namespace {

void figuras_c(const numeros_jogador& n, partida_numeros& c) {
    c.gols = n.gols;
    c.chutes = n.chutes;
    c.passes = n.passes;
    c.passes_perdidos = n.passes_perdidos;
    c.desarmes = n.desarmes;
    c.impedimentos = n.impedimentos;
    c.defesas = c.goleiro ? n.defesas : 0;
}

// A man as the result line lists him.
partida_numeros numeros_c(const partida& pt, const homem_da_sumula& h) {
    partida_numeros c{};
    c.cod = h.cod;
    c.goleiro = h.goleiro ? 1 : 0;
    c.numero = h.numero;
    copiar_utf8(c.nome, sizeof c.nome, latin1_para_utf8(nome_escrito_de(pt, h.cod, h.goleiro)));
    figuras_c(*h.numeros, c);
    return c;
}

}  // namespace

void preencher_figuras(const partida& pt, partida_numeros (&numeros)[2][11]) {
    for (int lado = 0; lado < 2; ++lado)
        for (int slot = 0; slot <= GOLEIRO_NOS_NUMEROS; ++slot) {
            partida_numeros& c = numeros[lado][slot];
            c.goleiro = slot == GOLEIRO_NOS_NUMEROS ? 1 : 0;
            figuras_c(pt.lados[lado].numeros[slot], c);
        }
}

// The C interface's event numbers are the list's (core/tipos_de_evento.h): each of the
// line's kinds has its PARTIDA_EVENTO_ constant, named as the line names it and numbered
// as the list numbers it.
namespace {
constexpr bool mesmo_nome(const char* na_linha, const char* no_c) {
    for (; *na_linha && *no_c; ++na_linha, ++no_c)
        if (*na_linha != (*no_c >= 'A' && *no_c <= 'Z' ? *no_c - 'A' + 'a' : *no_c)) return false;
    return *na_linha == *no_c;
}
}  // namespace
#define JOGO_X(nome, C, numero)                                                                          \
    static_assert(PARTIDA_EVENTO_##C == numero && static_cast<int>(tipo_evento::nome) == PARTIDA_EVENTO_##C && \
                      mesmo_nome(#nome, #C),                                                             \
                  "PARTIDA_EVENTO_" #C " is not the list's " #nome);
JOGO_EVENTOS_DA_LINHA(JOGO_X)
#undef JOGO_X

partida_evento evento_c(const evento& e) {
    partida_evento c{};
    c.tipo = static_cast<int>(e.tipo);  // numbered as the interface numbers it
    c.tempo = e.tempo;
    c.minuto = e.minuto;
    c.segundo = e.segundo;
    c.lado = e.lado;
    c.formacao = e.formacao;
    if (e.tem_lugar) {
        // As the line writes them, to a tenth of a metre: the struct and the line agree.
        c.tem_lugar = 1;
        c.x = std::round(e.lugar.x * 10) / 10;
        c.y = std::round(e.lugar.y * 10) / 10;
    }
    c.de_cabeca = e.de_cabeca;
    c.bloqueio = e.bloqueio;
    c.rebote = e.rebote;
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

// The starters into `jogadores` as the line lists them, and the men who came on (both
// sides, in the order they came) into `entraram`.
void preencher_homens(const partida& pt, partida_numeros (&jogadores)[2][11], std::vector<partida_entrada>& entraram) {
    std::vector<std::pair<int, partida_entrada>> por_tique;
    for (int lado = 0; lado < 2; ++lado) {
        const std::vector<homem_da_sumula> homens = homens_do_lado(pt, lado);
        jogadores[lado][GOLEIRO_NOS_NUMEROS] = numeros_c(pt, homens[0]);
        for (int slot = 0; slot < 10; ++slot) jogadores[lado][slot] = numeros_c(pt, homens[1 + slot]);
        for (std::size_t i = 11; i < homens.size(); ++i) {
            const substituicao_feita& s = *homens[i].entrou;
            partida_entrada e{};
            e.lado = lado;
            e.tempo = s.periodo;
            e.minuto = s.min;
            e.segundo = s.seg;
            e.sai = s.saiu;
            e.jogador = numeros_c(pt, homens[i]);
            por_tique.push_back({s.tique, e});
        }
    }
    // One order a tick: no two came on in the same one.
    std::sort(por_tique.begin(), por_tique.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tique, e] : por_tique) entraram.push_back(e);
}

template <typename T>
T* copia_de(const std::vector<T>& v) {
    if (v.empty()) return nullptr;
    T* c = static_cast<T*>(std::calloc(v.size(), sizeof(T)));
    if (!c) throw std::bad_alloc();
    std::copy(v.begin(), v.end(), c);
    return c;
}

}  // namespace

resultado_partida encerrar(partida_jogo& j, partida_resultado& resultado) {
    resultado_partida r = j.jogo->terminar();
    j.encerrado = true;
    const partida& pt = *j.pt;
    partida_resultado cheio{};
    if (tem(resultado, PARTIDA_FIM(partida_resultado, evento_tamanho))) cheio.evento_tamanho = resultado.evento_tamanho;
    preencher_lados(pt, cheio.lado);
    std::vector<partida_entrada> entraram;
    preencher_homens(pt, cheio.jogadores, entraram);
    cheio.num_entraram = static_cast<int>(entraram.size());
    cheio.terminou = r.ate_o_fim ? 1 : 0;
    cheio.num_eventos = static_cast<int>(r.folha.eventos.size());
    cheio.json_tamanho = r.json.size();
    // Memory is handed out only for the fields the caller's struct holds: none is lost.
    try {
        if (!r.folha.eventos.empty() && tem(resultado, PARTIDA_FIM(partida_resultado, eventos)))
            cheio.eventos = eventos_c(r.folha.eventos, cheio.evento_tamanho);
        if (tem(resultado, PARTIDA_FIM(partida_resultado, json))) cheio.json = copia_c(r.json);
        if (tem(resultado, PARTIDA_FIM(partida_resultado, entraram))) cheio.entraram = copia_de(entraram);
    } catch (...) {
        std::free(cheio.eventos);
        std::free(cheio.json);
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
    if (tem(*resultado, PARTIDA_FIM(partida_resultado, entraram))) std::free(resultado->entraram);
    jogo::biblioteca::esvaziar(resultado);
}

}  // extern "C"
