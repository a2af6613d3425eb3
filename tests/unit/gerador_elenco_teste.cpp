// The generator's squad choice and shirt numbers follow one order, ties included.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/formacao.h"
#include "elenco.h"

namespace gerador {
namespace {

// A club of 20 outfield players (7 defenders, 7 midfielders, 6 forwards), each line's
// ratings given; the rating is speed + feint + tackling, so speed carries it alone.
std::vector<jogo::jogadores> clube(const std::vector<int> (&notas)[3]) {
    std::vector<jogo::jogadores> elenco;
    int cod = 101;
    for (int linha = 0; linha < 3; ++linha)
        for (int nota : notas[linha]) {
            jogo::jogadores j{};
            j.cod = cod++;
            j.codtime = 6;
            j.posicao = linha;
            j.velocidade = nota;
            elenco.push_back(j);
        }
    return elenco;
}

struct caso_empate {
    const char* nome;
    std::vector<int> notas[3];
};

void PrintTo(const caso_empate& c, std::ostream* os) { *os << c.nome; }

class GeradorElenco : public ::testing::TestWithParam<caso_empate> {};

// Whoever the line-up puts in slot s wears s + 2, so the numbers on the pitch read
// 2 to 11 across the formation; nobody else wears a starter's number.
TEST_P(GeradorElenco, StartersWearTwoToElevenInSlotOrderWhateverTheTies) {
    std::vector<jogo::jogadores> elenco = clube(GetParam().notas);
    numerar(elenco);
    std::vector<atleta> linha, goleiros = {{900, 6, 0, 100}};
    for (const jogo::jogadores& j : elenco) linha.push_back(atleta_de(j));
    const escalacao e = escalar(6, linha, goleiros);
    ASSERT_EQ(e.linha.size(), jogo::MAX_ELENCO_LINHA);
    auto numero = [&](int cod) {
        for (const jogo::jogadores& j : elenco)
            if (j.cod == cod) return j.numero;
        return -1;
    };
    std::set<int> numeros;
    for (const jogo::jogadores& j : elenco) EXPECT_TRUE(numeros.insert(j.numero).second) << "number " << j.numero << " twice";
    for (size_t s = 0; s < 10; ++s) EXPECT_EQ(numero(e.linha[s]), static_cast<int>(s) + 2) << "slot " << s;
    for (size_t s = 10; s < e.linha.size(); ++s) EXPECT_GE(numero(e.linha[s]), 13) << "substitute " << s;
}

const caso_empate EMPATES[] = {
    {"AllEqual", {{150, 150, 150, 150, 150, 150, 150}, {150, 150, 150, 150, 150, 150, 150}, {150, 150, 150, 150, 150, 150}}},
    // A better man after two equal ones: an exchange sort puts the second equal first.
    {"BetterAfterTwoEqual", {{50, 50, 60, 50, 40, 60, 50}, {70, 70, 90, 70, 70, 80, 80}, {99, 98, 99, 98, 99, 97}}},
    {"TieAtTheLastStartingPlace", {{90, 80, 70, 70, 70, 10, 70}, {90, 80, 70, 60, 60, 60, 60}, {90, 80, 80, 80, 80, 80}}},
    {"Descending", {{97, 96, 95, 94, 93, 92, 91}, {87, 86, 85, 84, 83, 82, 81}, {77, 76, 75, 74, 73, 72}}},
};

INSTANTIATE_TEST_SUITE_P(Empates, GeradorElenco, ::testing::ValuesIn(EMPATES),
                         [](const ::testing::TestParamInfo<caso_empate>& i) { return std::string(i.param.nome); });

// Each formation's ten take their slots line by line, as many of each line as the
// shape has, the best of the line first.
TEST(GeradorEscalacao, EveryFormationFieldsItsLinesInSlotOrder) {
    // Seven of each line, rated so that a line's best is its first listed.
    std::vector<jogo::jogadores> elenco = clube({{170, 160, 150, 140, 130, 120, 110},
                                                 {171, 161, 151, 141, 131, 121, 111},
                                                 {172, 162, 152, 142, 132, 122, 112}});
    std::vector<atleta> linha, goleiros = {{900, 6, 0, 100}};
    for (const jogo::jogadores& j : elenco) linha.push_back(atleta_de(j));
    auto posicao = [&](int cod) { return elenco[cod - 101].posicao; };
    for (int f = 0; f < jogo::NUM_FORMACOES; ++f) {
        SCOPED_TRACE(jogo::nome_da_formacao(f));
        const escalacao e = escalar(6, linha, goleiros, f);
        const int(&linhas)[3] = jogo::linhas_da_formacao(f);
        ASSERT_EQ(linhas[0] + linhas[1] + linhas[2], 10);
        int slot = 0;
        for (int l = 0; l < 3; ++l)
            for (int k = 0; k < linhas[l]; ++k, ++slot) {
                EXPECT_EQ(posicao(e.linha[slot]), l) << "slot " << slot;
                EXPECT_EQ(e.linha[slot], 101 + 7 * l + k) << "slot " << slot << ": not the line's next best";
            }
    }
}

TEST(GeradorOrdem, TheBestComeFirstAndEqualsKeepTheirListedOrder) {
    std::vector<atleta> v = {{1, 0, 0, 50}, {2, 0, 0, 50}, {3, 0, 0, 60}, {4, 0, 0, 50}, {5, 0, 0, 60}};
    ordenar(v);
    std::vector<int> cods;
    for (const atleta& a : v) cods.push_back(a.cod);
    EXPECT_EQ(cods, (std::vector<int>{3, 5, 1, 2, 4}));
}

}  // namespace
}  // namespace gerador
