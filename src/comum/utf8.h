// Decoding UTF-8 one character at a time, strictly.
#pragma once

#include <cstddef>

namespace jogo {

// The length of the UTF-8 sequence starting at t[i] and its code point, or 0 when the
// bytes there are not a well-formed sequence (overlong forms, surrogates and code
// points past U+10FFFF included).
std::size_t sequencia_utf8(const unsigned char* t, std::size_t n, std::size_t i, unsigned& ponto);

}  // namespace jogo
