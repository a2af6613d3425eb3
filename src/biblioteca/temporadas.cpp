// A division's seasons through the C interface: the lines the program prints, on
// threads over the league, handed over as they come or held for the caller, with a
// callback for progress.

#include "biblioteca/interno.h"
#include "temporada/temporada.h"

using jogo::biblioteca::copia_c;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

extern "C" {

int partida_temporadas_linhas(const partida_liga* liga, const partida_opcoes_temporada* pedidas, partida_saida saida,
                              partida_progresso progresso, void* dados, char** texto, partida_erro* erro) {
    if (texto) *texto = nullptr;  // before any refusal: the caller frees it whatever the call returned
    if (!liga || !pedidas || !saida) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, opcoes or saida is NULL");
    if (!jogo::biblioteca::medido(pedidas))
        return jogo::biblioteca::sem_tamanho(erro, "opcoes", "partida_opcoes_temporada_iniciar");
    const partida_opcoes_temporada lidas = jogo::biblioteca::lido(*pedidas);
    const partida_opcoes_temporada* const opcoes = &lidas;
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
        bool saida_parou = false;
        d.linha = [&](const std::string& linha) {
            if (saida(dados, linha.c_str(), linha.size()) == 0) return std::string();
            saida_parou = true;
            return std::string("stopped when asked, by the line's callback");
        };
        if (progresso)
            d.progresso = [&](long long feitas, long long total) { return progresso(dados, feitas, total) == 0; };
        // Only read: every match is set up over it on a match object of its own.
        std::optional<jogo::falha_temporadas> falha;
        try {
            falha = jogo::jogar_temporadas(*liga->lg, o, d);
        } catch (const jogo::erro_temporada& e) {
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO, e.what());
        }
        if (falha) {
            // The destination's own stop (its callback's) is the caller's asking; a match
            // that could not be played is the engine's fault.
            const bool pedida = falha->interrompida || saida_parou;
            return falhar(erro, pedida ? PARTIDA_ERRO_INTERROMPIDO : PARTIDA_ERRO_INTERNO, falha->mensagem);
        }
        if (texto) *texto = copia_c(d.texto_final);
        return ok(erro);
    });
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
