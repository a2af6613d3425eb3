// The default league the generator writes into the project root passes the reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "estado_teste.h"
#include "core/partida.h"
#include "data/carregar.h"
#include "data/liga.h"

namespace jogo {
namespace {

TEST(DadosReais, TheShippedLeagueLoadsWithFullSquads) {
    if (!std::filesystem::exists("data/config/lista.txt")) GTEST_SKIP() << "no data/config: run gerar_dados first";
    estado_inicial(pt);
    try {
        carregar(pt, lg);
    } catch (const erro_dados& e) {
        FAIL() << e.what();
    }
    // The generator promises full squads: ten starters and a keeper a side.
    EXPECT_GE(pt.lados[0].num_jogadores, 10);
    EXPECT_GE(pt.lados[1].num_jogadores, 10);
    EXPECT_GE(pt.lados[0].num_goleiros, 1);
    EXPECT_GE(pt.lados[1].num_goleiros, 1);
    EXPECT_NE(pt.lados[0].jogador[9].nome[0], '\0');
    EXPECT_NE(pt.lados[1].goleiro[0].nome[0], '\0');
    EXPECT_NE(lg.equipe[pt.lados[0].clube].escudo[0], '\0');
    EXPECT_GE(pt.publico, 50);
}

}  // namespace
}  // namespace jogo
