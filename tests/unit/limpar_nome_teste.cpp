// The name folding table, character by character.
#include <gtest/gtest.h>

#include <string>

#include "data/limpar_nome.h"

namespace jogo {
namespace {

struct caso_nome {
    const char* escrito;
    const char* clube;   // folded as a club, stadium or town
    const char* pessoa;  // folded as a player or keeper
};

// Latin-1: á é Á É í ó â ê î ô ã, then letters that stay: ç õ ú à Í Ã.
const caso_nome NOMES[] = {
    {"\xE1\xE9\xC1\xC9\xED\xF3\xE2\xEA\xEE\xF4\xE3", "ae\xC1\xC9ioaeioa", "aeAEioaeioa"},
    {"\xE7\xF5\xFA\xE0\xCD\xC3", "\xE7\xF5\xFA\xE0\xCD\xC3", "\xE7\xF5\xFA\xE0\xCD\xC3"},
    {"Uni\xE3o_da_Vila", "Uniao da Vila", "Uniao da Vila"},
    {"__", "  ", "  "},
    {"", "", ""},
    {"Plain-Name.9", "Plain-Name.9", "Plain-Name.9"},
};

TEST(LimparNome, FoldsTheTableAndLeavesEveryOtherCharacter) {
    for (const caso_nome& c : NOMES) {
        std::string clube = c.escrito, pessoa = c.escrito;
        limpar_nome(clube.data(), maiusculas::mantidas);
        limpar_nome(pessoa.data(), maiusculas::dobradas);
        EXPECT_EQ(clube, c.clube) << c.escrito;
        EXPECT_EQ(pessoa, c.pessoa) << c.escrito;
    }
}

TEST(LimparNome, NoOtherByteChanges) {
    const std::string dobrados = "\xE1\xE9\xC1\xC9\xED\xF3\xE2\xEA\xEE\xF4\xE3_";
    for (int b = 1; b < 256; ++b) {
        char texto[2] = {static_cast<char>(b), 0};
        limpar_nome(texto, maiusculas::dobradas);
        if (dobrados.find(static_cast<char>(b)) != std::string::npos) continue;
        EXPECT_EQ(texto[0], static_cast<char>(b)) << b;
    }
}

}  // namespace
}  // namespace jogo
