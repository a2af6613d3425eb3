// The league reader: the six files of data/config/ in their order, then colours and crowd.
#include "data/carregar.h"

#include "data/cores.h"
#include "data/formato.h"
#include "data/leitura.h"
#include "data/publico.h"
#include "data/tabelas.h"

namespace jogo {

arquivo_dados arquivo_config(const std::string& raiz, const char* nome) {
    std::string relativo = std::string("data/config/") + nome;
    if (raiz.empty() || raiz == ".") return {relativo, relativo};
    return {raiz + "/" + relativo, raiz + "/" + relativo};
}

void carregar_de(const std::string& raiz) {
    // Squad slots the fixture leaves empty play as zero records, also when a
    // second league is loaded in the same run.
    tabelas_zerar();
    ler_times(arquivo_config(raiz, ARQUIVO_TIMES));
    ler_jogadores(arquivo_config(raiz, ARQUIVO_JOGADORES));
    ler_goleiros(arquivo_config(raiz, ARQUIVO_GOLEIROS));
    ler_estadios(arquivo_config(raiz, ARQUIVO_ESTADIOS));
    ler_player(arquivo_config(raiz, ARQUIVO_PLAYER));
    ler_lista(arquivo_config(raiz, ARQUIVO_LISTA));
    conferir_elencos(arquivo_config(raiz, ARQUIVO_JOGADORES));
    calcular_publico();
    converter_cores();
    resolver_choque_cores();
}

void carregar() { carregar_de("."); }

}  // namespace jogo
