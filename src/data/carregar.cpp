// The league reader: the six files of data/config/ in their order, then colours and crowd.
#include "data/carregar.h"

#include "data/cores.h"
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
    ler_times(arquivo_config(raiz, "times.txt"));
    ler_jogadores(arquivo_config(raiz, "jogadores.txt"));
    ler_goleiros(arquivo_config(raiz, "goleiros.txt"));
    ler_estadios(arquivo_config(raiz, "estadios.txt"));
    ler_player(arquivo_config(raiz, "player.txt"));
    ler_lista(arquivo_config(raiz, "lista.txt"));
    conferir_elencos(arquivo_config(raiz, "jogadores.txt"));
    calcular_publico();
    converter_cores();
    resolver_choque_cores();
}

void carregar() { carregar_de("."); }

}  // namespace jogo
