// Reading of the day's fixture: the two clubs, formations and squads.
#include <string>

#include "core/estado.h"
#include "data/carregar.h"
#include "data/leitor.h"
#include "data/leitura.h"
#include "data/tabelas.h"

namespace jogo {

namespace {

constexpr int NUM_FORMACOES = 6;
constexpr int ULTIMO_COD_GOLEIRO = PRIMEIRO_COD_GOLEIRO + MAX_GOLEIROS - 1;

// Copies the listed records into the squad; keeps their codes when asked.
template <typename T, std::size_t N>
void ler_codigos(leitor& l, const char* elenco, int quantos, T (&destino)[N], const T* tabela, int primeiro,
                 int ultimo, int* cods = nullptr) {
    for (int i = 0; i < quantos; ++i) {
        std::string campo = std::string(elenco) + "[" + std::to_string(i) + "]";
        int cod = l.inteiro(campo.c_str());
        if (cod < primeiro || cod > ultimo) l.recusar(campo, fora_da_faixa(cod, primeiro, ultimo));
        destino[i] = tabela[cod - primeiro];
        if (cods) cods[i] = cod;
    }
}

// The steering step needs a speed below 400 and the tackle duel a line of 0..2.
// The record of code N is record N of the players' file.
void conferir_jogador(const arquivo_dados& a, const jogadores& j, int cod) {
    auto recusar = [&](const char* campo, int valor, int maximo) {
        throw erro_dados(mensagem_dados(a.exibido, cod, campo, fora_da_faixa(valor, 0, maximo)));
    };
    if (j.velocidade < 0 || j.velocidade > 399) recusar("velocidade", j.velocidade, 399);
    if (j.posicao < 0 || j.posicao > 2) recusar("posicao", j.posicao, 2);
}

// The listed outfield codes: a refusal names the player's record by them.
int cods_home[MAX_ELENCO_LINHA], cods_away[MAX_ELENCO_LINHA];

}  // namespace

void ler_lista(const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    cod_home = l.inteiro_entre("cod_home", 0, MAX_TIMES - 1);
    cod_away = l.inteiro_entre("cod_away", 0, MAX_TIMES - 1);
    tat_home = l.inteiro_entre("tat_home", 0, NUM_FORMACOES - 1);
    tat_away = l.inteiro_entre("tat_away", 0, NUM_FORMACOES - 1);
    num_gol_home = l.inteiro_entre("num_gol_home", 0, MAX_ELENCO_GOL);
    num_gol_away = l.inteiro_entre("num_gol_away", 0, MAX_ELENCO_GOL);
    num_jog_home = l.inteiro_entre("num_jog_home", 0, MAX_ELENCO_LINHA);
    num_jog_away = l.inteiro_entre("num_jog_away", 0, MAX_ELENCO_LINHA);

    // The counts come keepers first for both sides, but the lists side by side.
    ler_codigos(l, "goleirohome", num_gol_home, goleirohome, goleiro, PRIMEIRO_COD_GOLEIRO, ULTIMO_COD_GOLEIRO);
    ler_codigos(l, "jogadorhome", num_jog_home, jogadorhome, jogador, 1, MAX_JOGADORES, cods_home);
    ler_codigos(l, "goleiroaway", num_gol_away, goleiroaway, goleiro, PRIMEIRO_COD_GOLEIRO, ULTIMO_COD_GOLEIRO);
    ler_codigos(l, "jogadoraway", num_jog_away, jogadoraway, jogador, 1, MAX_JOGADORES, cods_away);
}

// Substitutes too: all listed players are checked, so a squad never carries a
// player the rules cannot move.
void conferir_elencos(const arquivo_dados& jogadores_txt) {
    for (int i = 0; i < num_jog_home; ++i) conferir_jogador(jogadores_txt, jogadorhome[i], cods_home[i]);
    for (int i = 0; i < num_jog_away; ++i) conferir_jogador(jogadores_txt, jogadoraway[i], cods_away[i]);
}

}  // namespace jogo
