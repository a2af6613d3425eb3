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

namespace {

// A squad's refusal names the files of the league last read.
std::string raiz_lida;

}  // namespace

avisos_dados ler_liga(const std::string& raiz) {
    // Nothing of a league read before survives, also in a run that reads several.
    tabelas_zerar();
    avisos_dados avisos = ler_times(arquivo_config(raiz, ARQUIVO_TIMES));
    ler_jogadores(arquivo_config(raiz, ARQUIVO_JOGADORES));
    ler_goleiros(arquivo_config(raiz, ARQUIVO_GOLEIROS));
    ler_estadios(arquivo_config(raiz, ARQUIVO_ESTADIOS));
    ler_player(arquivo_config(raiz, ARQUIVO_PLAYER));
    raiz_lida = raiz;
    return avisos;
}

void aplicar_partida(const partida_do_dia& p) {
    por_elencos(p);
    conferir_elencos(arquivo_config(raiz_lida, ARQUIVO_JOGADORES), arquivo_config(raiz_lida, ARQUIVO_LISTA));
    calcular_publico();
    converter_cores();
    resolver_choque_cores();
}

partida_do_dia ler_partida_do_dia(const std::string& raiz) { return ler_lista(arquivo_config(raiz, ARQUIVO_LISTA)); }

avisos_dados carregar_de(const std::string& raiz) {
    avisos_dados avisos = ler_liga(raiz);
    aplicar_partida(ler_partida_do_dia(raiz));
    return avisos;
}

avisos_dados carregar() { return carregar_de("."); }

}  // namespace jogo
