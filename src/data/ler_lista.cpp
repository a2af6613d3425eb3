// Reading of the day's fixture: the two clubs, formations and squads.
#include <cstring>
#include <string>

#include "core/estado.h"
#include "data/carregar.h"
#include "data/formato.h"
#include "data/leitor.h"
#include "data/leitura.h"
#include "data/tabelas.h"

namespace jogo {

namespace {

// The fixture as listed: a refusal of a squad player names his record by code.
partida_do_dia lida;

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

void por_elencos(const partida_do_dia& p) {
    lida = p;
    std::memset(jogadorhome, 0, sizeof jogadorhome);
    std::memset(goleirohome, 0, sizeof goleirohome);
    std::memset(jogadoraway, 0, sizeof jogadoraway);
    std::memset(goleiroaway, 0, sizeof goleiroaway);
    cod_home = lida.cod_home;
    cod_away = lida.cod_away;
    tat_home = lida.tat_home;
    tat_away = lida.tat_away;
    num_gol_home = lida.num_gol_home;
    num_gol_away = lida.num_gol_away;
    num_jog_home = lida.num_jog_home;
    num_jog_away = lida.num_jog_away;
    copiar(goleirohome, lida.goleirohome, num_gol_home, goleiro, PRIMEIRO_COD_GOLEIRO);
    copiar(jogadorhome, lida.jogadorhome, num_jog_home, jogador, 1);
    copiar(goleiroaway, lida.goleiroaway, num_gol_away, goleiro, PRIMEIRO_COD_GOLEIRO);
    copiar(jogadoraway, lida.jogadoraway, num_jog_away, jogador, 1);
}

// Substitutes too: all listed players are checked, so a squad never carries a
// player the rules cannot move.
void conferir_elencos(const arquivo_dados& jogadores_txt) {
    for (int i = 0; i < num_jog_home; ++i) conferir_jogador(jogadores_txt, jogadorhome[i], lida.jogadorhome[i]);
    for (int i = 0; i < num_jog_away; ++i) conferir_jogador(jogadores_txt, jogadoraway[i], lida.jogadoraway[i]);
}

}  // namespace jogo
