// The program's seasons as a client of libpartida.
#include "programa/temporadas.h"

#include <memory>
#include <sstream>
#include <string>

#include "comum/barra_progresso.h"
#include "comum/escrita.h"
#include "partida.h"

namespace jogo {

namespace {

// What the library's callbacks reach: where the lines go and how far the run is.
struct execucao {
    std::FILE* saida;
    barra_progresso barra;
    std::string erro_saida;  // why a line could not be written, which stopped the run
};

int escrever_linha(void* dados, const char* linha, std::size_t tamanho) {
    execucao& e = *static_cast<execucao*>(dados);
    std::fwrite(linha, 1, tamanho, e.saida);
    std::fputc('\n', e.saida);
    // Each line is flushed: a full disk or a closed pipe stops the matches at once.
    const std::string erro = erro_de_escrita(e.saida);
    if (erro.empty()) return 0;
    e.erro_saida = "standard output: " + erro;
    return 1;
}

int avancar(void* dados, long long feitas, long long total) {
    static_cast<execucao*>(dados)->barra.mostrar(feitas, total);
    return 0;
}

}  // namespace

int jogar_temporadas_do_programa(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros) {
    // The worker processes are the engine's own runner's: it reads the league itself.
    if (o.em_processos) return jogar_temporadas(o, saida, erros);
    partida_erro erro{};
    partida_liga* aberta = nullptr;
    if (partida_liga_abrir(".", &aberta, &erro) != PARTIDA_OK) {
        std::fprintf(erros, "partida: %s\n", erro.mensagem);
        return 1;
    }
    const std::unique_ptr<partida_liga, void (*)(partida_liga*)> liga(aberta, partida_liga_fechar);
    std::istringstream avisos(partida_liga_avisos(liga.get()));
    for (std::string aviso; std::getline(avisos, aviso);) std::fprintf(erros, "partida: %s\n", aviso.c_str());
    execucao e{saida, barra_progresso(erros), {}};
    const partida_opcoes_temporada c{o.divisao, o.semente, o.temporadas, o.processos, o.projetar ? 1 : 0};
    char* texto = nullptr;
    const int codigo = partida_temporadas_linhas(liga.get(), &c, escrever_linha, avancar, &e, &texto, &erro);
    e.barra.apagar();
    if (codigo != PARTIDA_OK) {
        std::fprintf(erros, "partida: %s\n", e.erro_saida.empty() ? erro.mensagem : e.erro_saida.c_str());
        if (e.erro_saida.empty()) std::fflush(saida);
        return 1;
    }
    std::fputs(texto, erros);
    partida_liberar(texto);
    std::fflush(saida);
    return 0;
}

}  // namespace jogo
