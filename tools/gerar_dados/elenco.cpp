// Shirt numbers of the default league.
#include "elenco.h"

#include <algorithm>

namespace gerador {

namespace {

// Shirts follow formation 0's lines: back three, midfield four, three forwards.
constexpr int CAMISAS_POR_LINHA[3] = {3, 4, 3};
constexpr int PRIMEIRA_CAMISA_DA_LINHA[3] = {2, 5, 9};
constexpr int PRIMEIRA_CAMISA_RESERVA = 13;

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

}  // namespace gerador
