// Shirt numbers and the day's fixture of the default league.
#include "elenco.h"

#include <algorithm>
#include <stdexcept>

namespace gerador {

namespace {

// Shirts follow formation 0's lines: back three, midfield four, three forwards.
constexpr int CAMISAS_POR_LINHA[3] = {3, 4, 3};
constexpr int PRIMEIRA_CAMISA_DA_LINHA[3] = {2, 5, 9};
constexpr int PRIMEIRA_CAMISA_RESERVA = 13;

template <std::size_t N>
int copiar_codigos(int (&destino)[N], const std::vector<int>& codigos) {
    if (codigos.size() > N) throw std::logic_error("a squad longer than the fixture holds");
    std::copy(codigos.begin(), codigos.end(), destino);
    return static_cast<int>(codigos.size());
}

}  // namespace

void numerar(std::vector<jogo::jogadores>& elenco) {
    std::vector<atleta> ordem;
    for (const jogo::jogadores& j : elenco) ordem.push_back(atleta_de(j));
    ordenar(ordem);
    auto jogador_de = [&](int cod) -> jogo::jogadores& {
        return *std::find_if(elenco.begin(), elenco.end(), [cod](const jogo::jogadores& j) { return j.cod == cod; });
    };
    int reserva = PRIMEIRA_CAMISA_RESERVA;
    for (int l = 0; l < 3; ++l) {
        int k = 0;
        for (const atleta& a : ordem)
            if (a.posicao == l) {
                jogador_de(a.cod).numero = k < CAMISAS_POR_LINHA[l] ? PRIMEIRA_CAMISA_DA_LINHA[l] + k : reserva++;
                ++k;
            }
    }
}

jogo::partida_do_dia partida(int home, int away, const escalacao& casa, const escalacao& fora, int tat_home,
                             int tat_away) {
    jogo::partida_do_dia p{};
    p.cod_home = home;
    p.cod_away = away;
    p.tat_home = tat_home;
    p.tat_away = tat_away;
    p.num_gol_home = copiar_codigos(p.goleirohome, casa.goleiros);
    p.num_jog_home = copiar_codigos(p.jogadorhome, casa.linha);
    p.num_gol_away = copiar_codigos(p.goleiroaway, fora.goleiros);
    p.num_jog_away = copiar_codigos(p.jogadoraway, fora.linha);
    return p;
}

}  // namespace gerador
