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
    EXPECT_GE(num_jog_home, 10);
    EXPECT_GE(num_jog_away, 10);
    EXPECT_GE(num_gol_home, 1);
    EXPECT_GE(num_gol_away, 1);
    EXPECT_NE(jogadorhome[9].nome[0], '\0');
    EXPECT_NE(goleiroaway[0].nome[0], '\0');
    EXPECT_NE(equipe[cod_home].escudo[0], '\0');
    EXPECT_GE(publico, 50);
}

}  // namespace
}  // namespace jogo
