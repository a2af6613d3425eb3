// The default league the generator writes into the project root passes the reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/estado.h"
#include "data/carregar.h"
#include "data/tabelas.h"

namespace jogo {
namespace {

TEST(DadosReais, TheShippedLeagueLoadsWithFullSquads) {
    if (!std::filesystem::exists("data/config/lista.txt")) GTEST_SKIP() << "no data/config: run gerar_dados first";
    estado_inicial();
    try {
        carregar();
    } catch (const erro_dados& e) {
        FAIL() << e.what();
    }
    // The generator promises full squads: ten starters and a keeper a side.
    EXPECT_GE(lados[0].num_jogadores, 10);
    EXPECT_GE(lados[1].num_jogadores, 10);
    EXPECT_GE(lados[0].num_goleiros, 1);
    EXPECT_GE(lados[1].num_goleiros, 1);
    EXPECT_NE(lados[0].jogador[9].nome[0], '\0');
    EXPECT_NE(lados[1].goleiro[0].nome[0], '\0');
    EXPECT_NE(equipe[lados[0].clube].escudo[0], '\0');
    EXPECT_GE(publico, 50);
}

}  // namespace
}  // namespace jogo
