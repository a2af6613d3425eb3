// Two matches in one process at once. Each match is an object of its own over a league
// they share read-only, so two different matches played a frame of each in turn give
// each the very result line it gives when played alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/partida.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/liga.h"
#include "quadro/partida_sem_tela.h"

namespace jogo {
namespace {

struct a_jogar {
    partida_do_dia dia;
    opcoes_partida opcoes;
};

a_jogar preparar(const liga& lg, int casa, int fora, unsigned semente) {
    a_jogar j;
    j.dia = dia_de_jogo(casa, fora, escalar_clube(lg, casa), escalar_clube(lg, fora));
    j.opcoes.semente = semente;
    return j;
}

std::string sozinha(liga& lg, const a_jogar& j) {
    const auto pt = std::make_unique<partida>();
    return jogar_sem_tela(*pt, lg, j.opcoes).json;
}

TEST(DuasPartidas, PlayedFrameByFrameInTurnEachGivesItsOwnLine) {
    const auto liga_lida = std::make_unique<liga>();
    liga& lg = *liga_lida;
    ler_liga(lg, ".");
    a_jogar a = preparar(lg, 0, 1, 6), b = preparar(lg, 2, 3, 11);
    a.opcoes.partida = &a.dia;
    b.opcoes.partida = &b.dia;
    const std::string linha_a = sozinha(lg, a), linha_b = sozinha(lg, b);
    ASSERT_NE(linha_a, linha_b);

    const auto pa = std::make_unique<partida>(), pb = std::make_unique<partida>();
    partida_sem_tela ja(*pa, lg, a.opcoes), jb(*pb, lg, b.opcoes);
    int quadros[2] = {0, 0};
    for (bool segue_a = true, segue_b = true; segue_a || segue_b;) {
        if (segue_a) segue_a = ja.jogar_quadro(), ++quadros[0];
        if (segue_b) segue_b = jb.jogar_quadro(), ++quadros[1];
        // Neither match's state leaks into the other's: each side plays its own clubs.
        ASSERT_EQ(pa->lados[0].clube, 0);
        ASSERT_EQ(pb->lados[0].clube, 2);
    }
    // They ran side by side for most of their length, not one after the other.
    EXPECT_GT(std::min(quadros[0], quadros[1]), 5000);
    EXPECT_EQ(ja.terminar().json, linha_a);
    EXPECT_EQ(jb.terminar().json, linha_b);
}

}  // namespace
}  // namespace jogo
