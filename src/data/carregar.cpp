// The league reader: the six files of data/config/ in their order, then colours and crowd.
#include "data/carregar.h"

#include "data/cores.h"
#include "data/formato.h"
#include "data/leitura.h"
#include "data/publico.h"
#include "data/liga.h"

namespace jogo {

arquivo_dados arquivo_config(const std::string& raiz, const char* nome) {
    std::string relativo = std::string("data/config/") + nome;
    if (raiz.empty() || raiz == ".") return {relativo, relativo};
    return {raiz + "/" + relativo, raiz + "/" + relativo};
}

std::string caminho_na_liga(const std::string& raiz, const std::string& caminho) {
    if (raiz.empty() || raiz == "." || caminho.empty() || caminho[0] == '/') return caminho;
    return raiz + "/" + caminho;
}

avisos_dados ler_liga(liga& lg, const std::string& raiz) {
    // Nothing of a league read before survives, also in a run that reads several.
    tabelas_zerar(lg);
    zerar(lg);
    avisos_dados avisos = ler_times(lg, arquivo_config(raiz, ARQUIVO_TIMES));
    converter_cores(lg);
    ler_jogadores(lg, arquivo_config(raiz, ARQUIVO_JOGADORES));
    ler_goleiros(lg, arquivo_config(raiz, ARQUIVO_GOLEIROS));
    ler_estadios(lg, arquivo_config(raiz, ARQUIVO_ESTADIOS));
    ler_player(lg, arquivo_config(raiz, ARQUIVO_PLAYER));
    const arquivo_dados regras = arquivo_config(raiz, ARQUIVO_REGRAS);
    lg.regras = ler_regras(regras.caminho, regras.exibido);
    lg.raiz = raiz;
    return avisos;
}

void aplicar_partida(partida& pt, liga& lg, const partida_do_dia& p) {
    conferir_escalacoes(lg, p, arquivo_config(lg.raiz, ARQUIVO_LISTA));
    por_elencos(pt, lg, p);
    conferir_elencos(pt, p, arquivo_config(lg.raiz, ARQUIVO_JOGADORES));
    calcular_publico(pt, lg);
    // Each side wears its club's colours (turned into triples when the league was read),
    // unless they clash.
    for (lado_da_partida& l : pt.lados) l.equipe = lg.equipe[l.clube];
    resolver_choque_cores(pt);
}

partida_do_dia ler_partida_do_dia(const std::string& raiz) { return ler_lista(arquivo_config(raiz, ARQUIVO_LISTA)); }

avisos_dados carregar_de(partida& pt, liga& lg, const std::string& raiz) {
    avisos_dados avisos = ler_liga(lg, raiz);
    aplicar_partida(pt, lg, ler_partida_do_dia(raiz));
    return avisos;
}

avisos_dados carregar(partida& pt, liga& lg) { return carregar_de(pt, lg, "."); }

}  // namespace jogo
