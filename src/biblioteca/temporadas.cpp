// A division's seasons through the C interface: the lines the program prints, on
// threads over the league, with a callback for progress.

#include "biblioteca/interno.h"
#include "temporada/temporada.h"

using jogo::biblioteca::copia_c;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

extern "C" {

int partida_temporadas(const partida_liga* liga, const partida_opcoes_temporada* opcoes, partida_progresso progresso,
                       void* dados, char** saida, partida_erro* erro) {
    if (!liga || !opcoes || !saida) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, opcoes or saida is NULL");
    *saida = nullptr;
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
        std::string linhas;
        jogo::destino_temporadas d;
        d.linha = [&](const std::string& linha) {
            linhas += linha;
            linhas += '\n';
            return std::string();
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
        if (falha)
            return falhar(erro, falha->interrompida ? PARTIDA_ERRO_INTERROMPIDO : PARTIDA_ERRO_INTERNO,
                          falha->mensagem);
        *saida = copia_c(linhas);
        return ok(erro);
    });
}

}  // extern "C"
