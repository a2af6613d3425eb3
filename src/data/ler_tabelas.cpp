// Reading of the five league tables: clubs, players, keepers, stadiums, manager.
#include <cstring>

#include "data/carregar.h"
#include "data/cores.h"
#include "data/formato.h"
#include "data/leitura.h"
#include "data/limpar_nome.h"
#include "data/liga.h"

namespace jogo {

namespace {

// How many fields a record of the table has, counted off its format.
struct contador_de_campos {
    int n = 0;
    template <typename... A>
    void operator()(const char*, A&&...) {
        ++n;
    }
    void fim_de_linha() {}
};

template <typename R>
int campos_de() {
    R r{};
    contador_de_campos c;
    campos(r, c);
    return c.n;
}

// Every record of the table, in code order; the records must all be there.
template <typename R, std::size_t N>
void ler_tabela(const arquivo_dados& a, R (&tabela)[N]) {
    leitor l(a.caminho, a.exibido);
    l.campos_por_registro(campos_de<R>());
    for (std::size_t i = 0; i < N; ++i) {
        l.registro(static_cast<int>(i) + 1);
        campos(tabela[i], l);
    }
}

}  // namespace

// The name as written, blanks for underscores, before it is folded for the screen.
template <typename Registro, std::size_t N>
void guardar_nomes(const Registro (&tabela)[N], nome_escrito (&escritos)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        std::memcpy(escritos[i], tabela[i].nome, sizeof escritos[i]);
        for (char& c : escritos[i])
            if (c == '_') c = ' ';
    }
}

// A division's clubs are told apart by name (the season's table and projection go by
// it): two of one name, as shown, are refused.
static void conferir_nomes_da_divisao(liga& lg, const arquivo_dados& a) {
    for (int i = 0; i < MAX_TIMES; ++i)
        for (int j = 0; j < i; ++j)
            if (lg.equipe[i].divisao == lg.equipe[j].divisao && std::strcmp(lg.equipe[i].nome, lg.equipe[j].nome) == 0)
                throw erro_dados(mensagem_dados(a.exibido, i + 1, "nome",
                                                citar(lg.equipe[i].nome) + " is also the name of record " + std::to_string(j + 1) +
                                                    ", in the same division (" + std::to_string(lg.equipe[i].divisao) +
                                                    ")"));
}

std::vector<std::string> ler_times(liga& lg, const arquivo_dados& a) {
    ler_tabela(a, lg.equipe);
    guardar_nomes(lg.equipe, lg.nome_escrito_clube);
    for (times& t : lg.equipe) limpar_nome(t.nome, maiusculas::mantidas);
    conferir_nomes_da_divisao(lg, a);
    return cores_desconhecidas(lg, a.exibido);
}

void ler_jogadores(liga& lg, const arquivo_dados& a) {
    ler_tabela(a, lg.jogador);
    guardar_nomes(lg.jogador, lg.nome_escrito_jogador);
    for (jogadores& j : lg.jogador) limpar_nome(j.nome, maiusculas::dobradas);
}

void ler_goleiros(liga& lg, const arquivo_dados& a) {
    ler_tabela(a, lg.goleiro);
    guardar_nomes(lg.goleiro, lg.nome_escrito_goleiro);
    for (goleiros& g : lg.goleiro) limpar_nome(g.nome, maiusculas::dobradas);
}

void ler_estadios(liga& lg, const arquivo_dados& a) {
    ler_tabela(a, lg.estadio);
    for (estadios& e : lg.estadio) limpar_nome(e.nome, maiusculas::mantidas);
    for (estadios& e : lg.estadio) limpar_nome(e.local, maiusculas::mantidas);
}

// The manager's name is shown nowhere and stays as written.
void ler_player(liga& lg, const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    l.campos_por_registro(campos_de<players>());
    campos(lg.player, l);
}

}  // namespace jogo
