// Texts cut to the place the background gives them. The library's font is 8 pixels a
// character; a text that ran on would cover a panel's frame or the panel beside it.
#pragma once

#include <string>

namespace jogo {

constexpr int LARGURA_LETRA = 8;

// The text as it is when it has at most `caracteres` characters, else cut to them with
// a "." for its last one, so the cut shows.
std::string caber(const std::string& texto, int caracteres);

// A statistics line: the label, then the value. The dots that pad the label give way to
// a longer value, down to one; a line still too long is cut.
std::string linha_com_pontos(const std::string& rotulo, const std::string& valor, int caracteres);

}  // namespace jogo
