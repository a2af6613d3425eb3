// Reading of the day's fixture: the two clubs, formations and squads.
#include <cstring>
#include <string>

#include "core/partida.h"
#include "data/carregar.h"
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

// The place in times.txt of the club whose `cod` is `cod`, or -1.
int clube_de_cod(const liga& lg, int cod) {
    for (int k = 0; k < MAX_TIMES; ++k)
        if (lg.equipe[k].cod == cod) return k;
    return -1;
}

// Names as the league's files write them, accents and all.
std::string clube_descrito(const liga& lg, int k) {
    return "club " + std::to_string(k) + " (" + latin1_mostravel(lg.nome_escrito_clube[k]) + ")";
}

// A side of the fixture: "home" or "away", its club and the field naming it.
struct lado_da_lista {
    const char* nome;
    int clube;
    const char* campo_clube;
};

// Every player of a side's squad is of that side's club: his `codtime` is its `cod`.
// The usual slip is the club's `cod` typed for its place, which would play one club
// under another's name and colours.
template <typename R>
void conferir_clube(const liga& lg, const arquivo_dados& a, const lado_da_lista& lado, const char* quem,
                    const char* campo, const int* codigos, int quantos, const R* tabela, const nome_escrito* nomes,
                    int primeiro) {
    for (int i = 0; i < quantos; ++i) {
        const int k = codigos[i] - primeiro;
        if (tabela[k].codtime == lg.equipe[lado.clube].cod) continue;
        const int dele = clube_de_cod(lg, tabela[k].codtime);
        std::string motivo = std::string(quem) + " " + std::to_string(codigos[i]) + " (" + latin1_mostravel(nomes[k]) +
                             ") plays for " +
                             (dele < 0 ? "no club of times.txt (codtime " + std::to_string(tabela[k].codtime) + ")"
                                       : clube_descrito(lg, dele)) +
                             ", not for the " + lado.nome + " club, " + clube_descrito(lg, lado.clube);
        if (dele >= 0 && lado.clube == lg.equipe[dele].cod)
            motivo += std::string("; ") + lado.campo_clube +
                      " is the club's place in times.txt, counted from 0, not its cod";
        throw erro_dados(mensagem_dados(a.exibido, 1, std::string(campo) + "[" + std::to_string(i) + "]", motivo));
    }
}

// One man cannot play twice: a code listed again for the same side is refused at its
// second place, naming the first.
void conferir_repetidos(const arquivo_dados& a, const char* quem, const char* campo, const int* codigos, int quantos,
                        const nome_escrito* nomes, int primeiro) {
    const auto lugar = [&](int i) { return std::string(campo) + "[" + std::to_string(i) + "]"; };
    for (int i = 0; i < quantos; ++i)
        for (int j = 0; j < i; ++j)
            if (codigos[i] == codigos[j])
                throw erro_dados(mensagem_dados(a.exibido, 1, lugar(i),
                                                std::string(quem) + " " + std::to_string(codigos[i]) + " (" +
                                                    latin1_mostravel(nomes[codigos[i] - primeiro]) + ") is " +
                                                    lugar(j) + " too; one man cannot play twice for a side"));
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

// Substitutes too: all listed players are checked, so a squad never carries a
// player the rules cannot move, one of another club or one listed twice.
void conferir_elencos(const partida& pt, const liga& lg, const partida_do_dia& lida, const arquivo_dados& jogadores_txt,
                      const arquivo_dados& lista_txt) {
    const int* listados[2] = {lida.lados[0].jogadores, lida.lados[1].jogadores};
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < pt.lados[lado].num_jogadores; ++i)
            conferir_jogador(jogadores_txt, pt.lados[lado].jogador[i], listados[lado][i]);
    const lado_da_lista casa{"home", lida.lados[0].clube, "cod_home"}, fora{"away", lida.lados[1].clube, "cod_away"};
    const partida_do_dia& p = lida;
    conferir_clube(lg, lista_txt, casa, "keeper", "goleirohome", p.lados[0].goleiros, p.lados[0].num_goleiros,
                   lg.goleiro, lg.nome_escrito_goleiro, PRIMEIRO_COD_GOLEIRO);
    conferir_clube(lg, lista_txt, casa, "player", "jogadorhome", p.lados[0].jogadores, p.lados[0].num_jogadores,
                   lg.jogador, lg.nome_escrito_jogador, 1);
    conferir_clube(lg, lista_txt, fora, "keeper", "goleiroaway", p.lados[1].goleiros, p.lados[1].num_goleiros,
                   lg.goleiro, lg.nome_escrito_goleiro, PRIMEIRO_COD_GOLEIRO);
    conferir_clube(lg, lista_txt, fora, "player", "jogadoraway", p.lados[1].jogadores, p.lados[1].num_jogadores,
                   lg.jogador, lg.nome_escrito_jogador, 1);
    conferir_repetidos(lista_txt, "keeper", "goleirohome", p.lados[0].goleiros, p.lados[0].num_goleiros,
                       lg.nome_escrito_goleiro, PRIMEIRO_COD_GOLEIRO);
    conferir_repetidos(lista_txt, "player", "jogadorhome", p.lados[0].jogadores, p.lados[0].num_jogadores,
                       lg.nome_escrito_jogador, 1);
    conferir_repetidos(lista_txt, "keeper", "goleiroaway", p.lados[1].goleiros, p.lados[1].num_goleiros,
                       lg.nome_escrito_goleiro, PRIMEIRO_COD_GOLEIRO);
    conferir_repetidos(lista_txt, "player", "jogadoraway", p.lados[1].jogadores, p.lados[1].num_jogadores,
                       lg.nome_escrito_jogador, 1);
}

}  // namespace jogo
