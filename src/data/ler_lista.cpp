// Reading of the day's fixture: the two clubs, formations and squads.
#include <cstring>
#include <string>

#include "core/partida.h"
#include "data/carregar.h"
#include "data/conferir_escalacao.h"
#include "data/formato.h"
#include "data/latin1.h"
#include "data/leitor.h"
#include "data/leitura.h"
#include "data/liga.h"

namespace jogo {

namespace {

// Copies the listed records into the squad.
template <typename T, std::size_t N, std::size_t M>
void copiar(T (&elenco)[N], const int (&codigos)[M], int quantos, const T* tabela, int primeiro) {
    for (int i = 0; i < quantos; ++i) elenco[i] = tabela[codigos[i] - primeiro];
}

// The record of code N is record N of the players' file.
void conferir_jogador(const arquivo_dados& a, const jogadores& j, int cod) {
    auto conferir = [&](const char* campo, int valor, faixa f) {
        if (valor < f.minimo || valor > f.maximo)
            throw erro_dados(mensagem_dados(a.exibido, cod, campo, fora_da_faixa(valor, f.minimo, f.maximo)));
    };
    conferir("velocidade", j.velocidade, FAIXA_VELOCIDADE);
    conferir("posicao", j.posicao, FAIXA_POSICAO);
}

}  // namespace

partida_do_dia ler_lista(const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    partida_do_dia p{};
    campos(p, l);
    return p;
}

void por_elencos(partida& pt, const liga& lg, const partida_do_dia& lida) {
    esvaziar_elencos(pt);
    for (int lado = 0; lado < 2; ++lado) {
        const lado_do_dia& d = lida.lados[lado];
        lado_da_partida& l = pt.lados[lado];
        l.clube = d.clube;
        l.formacao = d.formacao;
        l.num_goleiros = d.num_goleiros;
        l.num_jogadores = d.num_jogadores;
        copiar(l.goleiro, d.goleiros, l.num_goleiros, lg.goleiro, PRIMEIRO_COD_GOLEIRO);
        copiar(l.jogador, d.jogadores, l.num_jogadores, lg.jogador, 1);
    }
}

// Substitutes too: every man listed is checked, so a squad never carries a player the
// rules cannot move, one of another club or one listed twice.
void conferir_escalacoes(const liga& lg, const partida_do_dia& lida, const arquivo_dados& lista_txt) {
    for (int lado = 0; lado < 2; ++lado) {
        const lado_do_dia& d = lida.lados[lado];
        const std::string sufixo = lado == 0 ? "home" : "away";
        const campos_do_elenco campos{"num_gol_" + sufixo, "num_jog_" + sufixo, "goleiro" + sufixo,
                                      "jogador" + sufixo, d.clube};
        const recusa_do_elenco r =
            conferir_escalacao(lg, d.clube, d.goleiros, d.num_goleiros, d.jogadores, d.num_jogadores, campos);
        if (!r.campo.empty()) throw erro_dados(mensagem_dados(lista_txt.exibido, 1, r.campo, r.motivo));
    }
}

void conferir_elencos(const partida& pt, const partida_do_dia& lida, const arquivo_dados& jogadores_txt) {
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < pt.lados[lado].num_jogadores; ++i)
            conferir_jogador(jogadores_txt, pt.lados[lado].jogador[i], lida.lados[lado].jogadores[i]);
}

}  // namespace jogo
