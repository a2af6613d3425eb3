// The hand-made match state of the tests.
#include "estado_teste.h"

#include <cstdio>
#include <cstring>

#include "core/estado.h"
#include "data/formacao.h"
#include "data/tabelas.h"

namespace jogo {

template <typename T>
static void nomear(T& quem, const char* nome) {
    std::snprintf(quem.nome, sizeof quem.nome, "%s", nome);
}

void partida_de_teste() {
    estado_inicial();
    tabelas_zerar();
    // Formations 1 to 5 stay empty, as the program has them before a league is read.
    std::memset(posicoes, 0, sizeof posicoes);
    zerar();
    lados[0].clube = CLUBE_CASA;
    lados[1].clube = CLUBE_FORA;
    nomear(equipe[CLUBE_CASA], "Atletico Serrano");
    nomear(equipe[CLUBE_FORA], "Uniao Ribeirinha");
    for (int i = 0; i < 10; ++i) {
        std::snprintf(lados[0].jogador[i].nome, sizeof lados[0].jogador[i].nome, "Casa %d", i);
        std::snprintf(lados[1].jogador[i].nome, sizeof lados[1].jogador[i].nome, "Fora %d", i);
    }
    nomear(lados[0].goleiro[0], "Goleiro Casa");
    nomear(lados[1].goleiro[0], "Goleiro Fora");
}

}  // namespace jogo
