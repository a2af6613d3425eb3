// A division's seasons through the C interface: the lines the program prints, on
// threads over the league, handed over as they come or held for the caller, each match
// and table also as numbers, with a callback for progress.

#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "biblioteca/interno.h"
#include "temporada/temporada.h"

using jogo::biblioteca::copia_c;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

namespace {

// `cheio` laid out as the caller's header sizes it (`tamanho` bytes, which its tamanho
// says), at `destino`: the fields beyond it left out, those it has and this library does not
// left 0.
template <typename T>
void no_tamanho(T cheio, std::size_t tamanho, unsigned char* destino) {
    cheio.tamanho = tamanho;
    std::memset(destino, 0, tamanho);
    std::memcpy(destino, &cheio, std::min(tamanho, sizeof(T)));
}

// A struct of the caller's size, aligned as any struct is.
std::vector<std::max_align_t> espaco(std::size_t bytes) {
    return std::vector<std::max_align_t>((bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) + 1);
}

bool pequeno(std::size_t tamanho) { return tamanho < sizeof(std::size_t); }

}  // namespace

extern "C" {

int partida_temporadas_receber(const partida_liga* liga, const partida_opcoes_temporada* pedidas,
                               const partida_destino_temporada* destino, char** texto, partida_erro* erro) {
    if (texto) *texto = nullptr;  // before any refusal: the caller frees it whatever the call returned
    if (!liga || !pedidas || !destino) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, opcoes or destino is NULL");
    if (!jogo::biblioteca::medido(pedidas))
        return jogo::biblioteca::sem_tamanho(erro, "opcoes", "partida_opcoes_temporada_iniciar");
    if (!jogo::biblioteca::medido(destino))
        return jogo::biblioteca::sem_tamanho(erro, "destino", "partida_destino_temporada_iniciar");
    const partida_opcoes_temporada lidas = jogo::biblioteca::lido(*pedidas);
    const partida_opcoes_temporada* const opcoes = &lidas;
    const partida_destino_temporada para = jogo::biblioteca::lido(*destino);
    // A struct handed over is laid out at the size the caller's header gives it.
    const auto sem_passo = [&](const char* campo) {
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                      std::string("destino.") + campo +
                          " does not hold a struct's tamanho: set it up with partida_destino_temporada_iniciar");
    };
    if (para.disputada && pequeno(para.disputada_tamanho)) return sem_passo("disputada_tamanho");
    if (para.tabela && pequeno(para.tabela_tamanho)) return sem_passo("tabela_tamanho");
    if (para.tabela && pequeno(para.linha_tabela_tamanho)) return sem_passo("linha_tabela_tamanho");
    if (opcoes->temporadas < 1)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                      "temporadas: " + std::to_string(opcoes->temporadas) + " is not 1 or more");
    if (opcoes->fios < 1)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "fios: " + std::to_string(opcoes->fios) + " is not 1 or more");
    return guardar(erro, [&] {
        jogo::opcoes_temporada o;
        o.divisao = opcoes->divisao;
        o.semente = opcoes->semente;
        o.temporadas = opcoes->temporadas;
        o.projetar = opcoes->projetar != 0;
        o.processos = opcoes->fios;
        o.em_processos = false;
        jogo::destino_temporadas d;
        // A callback's own stop is the caller's asking.
        bool parou = false;
        const auto resposta = [&](int r, const char* quem) {
            if (r == 0) return std::string();
            parou = true;
            return std::string("stopped when asked, by the ") + quem + " callback";
        };
        d.linha = [&](const std::string& linha) {
            return para.linha ? resposta(para.linha(para.dados, linha.c_str(), linha.size()), "line's")
                              : std::string();
        };
        // The interface numbers the clubs by their place among the league's.
        std::vector<int> indice(jogo::MAX_TIMES, -1);
        for (std::size_t i = 0; i < liga->clubes.size(); ++i) indice[liga->clubes[i]] = static_cast<int>(i);
        const auto lado_c = [](const jogo::lado_disputado& l) {
            return partida_lado{l.gols, l.posse, l.chutes, l.passes_errados, l.impedimentos, l.desarmes};
        };
        std::vector<std::max_align_t> disputada = espaco(para.disputada_tamanho);
        if (para.disputada)
            d.jogo = [&](const jogo::jogo_disputado& j) {
                partida_disputada c{};
                c.temporada = j.temporada;
                c.indice = j.indice;
                c.rodada = j.rodada;
                c.mandante = indice[static_cast<std::size_t>(j.mandante)];
                c.visitante = indice[static_cast<std::size_t>(j.visitante)];
                c.lado[0] = lado_c(j.lados[0]);
                c.lado[1] = lado_c(j.lados[1]);
                c.semente = j.semente;
                auto* onde = reinterpret_cast<unsigned char*>(disputada.data());
                no_tamanho(c, para.disputada_tamanho, onde);
                return resposta(para.disputada(para.dados, reinterpret_cast<const partida_disputada*>(onde)),
                                "match's");
            };
        std::vector<std::max_align_t> tabela = espaco(para.tabela_tamanho), linhas;
        if (para.tabela)
            d.tabela = [&](int temporada, std::uint32_t semente, const std::vector<jogo::linha_tabela>& t,
                           const std::vector<int>& clubes_da_liga) {
                linhas = espaco(para.linha_tabela_tamanho * t.size());
                auto* primeira = reinterpret_cast<unsigned char*>(linhas.data());
                for (std::size_t i = 0; i < t.size(); ++i) {
                    const jogo::linha_tabela& l = t[i];
                    const partida_linha_tabela c{0,
                                                 l.posicao,
                                                 indice[static_cast<std::size_t>(
                                                     clubes_da_liga[static_cast<std::size_t>(l.clube)])],
                                                 l.jogos,
                                                 l.vitorias,
                                                 l.empates,
                                                 l.derrotas,
                                                 l.gols_pro,
                                                 l.gols_contra,
                                                 l.saldo,
                                                 l.pontos};
                    no_tamanho(c, para.linha_tabela_tamanho, primeira + i * para.linha_tabela_tamanho);
                }
                partida_tabela c{};
                c.temporada = temporada;
                c.num_linhas = static_cast<int>(t.size());
                c.linhas = reinterpret_cast<partida_linha_tabela*>(primeira);
                c.semente = semente;
                auto* onde = reinterpret_cast<unsigned char*>(tabela.data());
                no_tamanho(c, para.tabela_tamanho, onde);
                return resposta(para.tabela(para.dados, reinterpret_cast<const partida_tabela*>(onde)), "table's");
            };
        if (para.progresso)
            d.progresso = [&](long long feitas, long long total) {
                return para.progresso(para.dados, feitas, total) == 0;
            };
        // Only read: every match is set up over it on a match object of its own.
        std::optional<jogo::falha_temporadas> falha;
        try {
            falha = jogo::jogar_temporadas(*liga->lg, o, d);
        } catch (const jogo::erro_temporada& e) {
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO, e.what());
        }
        if (falha) {
            // The destination's own stop (a callback's) is the caller's asking; a match
            // that could not be played is the engine's fault.
            const bool pedida = falha->interrompida || parou;
            return falhar(erro, pedida ? PARTIDA_ERRO_INTERROMPIDO : PARTIDA_ERRO_INTERNO, falha->mensagem);
        }
        if (texto) *texto = copia_c(d.texto_final);
        return ok(erro);
    });
}

int partida_temporadas_linhas(const partida_liga* liga, const partida_opcoes_temporada* opcoes, partida_saida saida,
                              partida_progresso progresso, void* dados, char** texto, partida_erro* erro) {
    if (texto) *texto = nullptr;  // before any refusal: the caller frees it whatever the call returned
    if (!liga || !opcoes || !saida) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, opcoes or saida is NULL");
    partida_destino_temporada d;
    partida_destino_temporada_iniciar(&d);
    d.dados = dados;
    d.linha = saida;
    d.progresso = progresso;
    return partida_temporadas_receber(liga, opcoes, &d, texto, erro);
}

int partida_temporadas(const partida_liga* liga, const partida_opcoes_temporada* opcoes, partida_progresso progresso,
                       void* dados, char** saida, partida_erro* erro) {
    if (!saida) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "saida is NULL");
    *saida = nullptr;  // before any refusal
    struct juntas {
        std::string linhas;
        partida_progresso progresso;
        void* dados;
    } j{{}, progresso, dados};
    const auto juntar = [](void* d, const char* linha, std::size_t n) {
        std::string& linhas = static_cast<juntas*>(d)->linhas;
        linhas.append(linha, n);
        linhas += '\n';
        return 0;
    };
    const auto avisar = [](void* d, long long feitas, long long total) {
        const juntas& k = *static_cast<juntas*>(d);
        return k.progresso(k.dados, feitas, total);
    };
    const int codigo =
        partida_temporadas_linhas(liga, opcoes, juntar, progresso ? +avisar : nullptr, &j, nullptr, erro);
    if (codigo != PARTIDA_OK) return codigo;
    return guardar(erro, [&] {
        *saida = copia_c(j.linhas);
        return ok(erro);
    });
}

}  // extern "C"
