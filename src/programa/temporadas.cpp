// The program's seasons as a client of libpartida.
#include "programa/temporadas.h"

#include <memory>
#include <sstream>
#include <string>

#include "partida.h"

namespace jogo {

namespace {

// What the library's callbacks reach: the program's destination for the run's lines and
// progress, and why a line could not be taken, which stopped the run.
struct ponte {
    destino_temporadas& destino;
    std::string erro_linha;
};

int entregar_linha(void* dados, const char* linha, std::size_t tamanho) {
    ponte& p = *static_cast<ponte*>(dados);
    p.erro_linha = p.destino.linha(std::string(linha, tamanho));
    return p.erro_linha.empty() ? 0 : 1;
}

int avancar(void* dados, long long feitas, long long total) {
    const destino_temporadas& d = static_cast<ponte*>(dados)->destino;
    return !d.progresso || d.progresso(feitas, total) ? 0 : 1;
}

}  // namespace

int jogar_temporadas_do_programa(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros) {
    // The worker processes are the engine's own runner's: it reads the league itself.
    if (o.em_processos) return jogar_temporadas(o, saida, erros);
    partida_erro erro;
    partida_erro_iniciar(&erro);
    const std::unique_ptr<partida_erro, void (*)(partida_erro*)> mensagem(&erro, partida_erro_liberar);
    partida_liga* aberta = nullptr;
    if (partida_liga_abrir(o.raiz.c_str(), &aberta, &erro) != PARTIDA_OK) {
        std::fprintf(erros, "partida: %s\n", erro.mensagem);
        return 1;
    }
    const std::unique_ptr<partida_liga, void (*)(partida_liga*)> liga(aberta, partida_liga_fechar);
    std::istringstream avisos(partida_liga_avisos(liga.get()));
    for (std::string aviso; std::getline(avisos, aviso);) std::fprintf(erros, "partida: %s\n", aviso.c_str());
    partida_opcoes_temporada c;
    partida_opcoes_temporada_iniciar(&c);
    c.divisao = o.divisao;
    c.semente = o.semente;
    c.temporadas = o.temporadas;
    c.fios = o.processos;
    c.projetar = o.projetar ? 1 : 0;
    return mostrar_temporadas(saida, erros, [&](destino_temporadas& d) -> std::optional<falha_temporadas> {
        ponte p{d, {}};
        char* texto = nullptr;
        if (partida_temporadas_linhas(liga.get(), &c, entregar_linha, avancar, &p, &texto, &erro) != PARTIDA_OK)
            return falha_temporadas{p.erro_linha.empty() ? erro.mensagem : p.erro_linha,
                                    erro.codigo == PARTIDA_ERRO_INTERROMPIDO};
        d.texto_final = texto;
        partida_liberar(texto);
        return std::nullopt;
    });
}

}  // namespace jogo
