// The name a parameterised case shows in the test list: its place, then its `o_que`
// description in CamelCase ("a run along a row" -> "03_ARunAlongARow").
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace jogo {

// "a run along a row" -> "ARunAlongARow": the characters a test name may hold.
inline std::string em_camelcase(const char* texto) {
    std::string nome;
    bool maiuscula = true;
    for (const char* c = texto; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            maiuscula = true;
            continue;
        }
        nome += maiuscula ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        maiuscula = false;
    }
    return nome;
}

template <typename C>
std::string nome_do_caso(const ::testing::TestParamInfo<C>& i) {
    return (i.index < 10 ? "0" : "") + std::to_string(i.index) + "_" + em_camelcase(i.param.o_que);
}

}  // namespace jogo
