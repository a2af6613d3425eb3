// Decoding UTF-8 one character at a time, strictly.
#include "comum/utf8.h"

namespace jogo {

// Needs `i` below `n`, since t[i] is read before any length check; after a return of 0, `ponto`
// may hold a partial value.
std::size_t sequencia_utf8(const unsigned char* t, std::size_t n, std::size_t i, unsigned& ponto) {
    const unsigned c = t[i];
    std::size_t tamanho;
    unsigned minimo;
    if (c < 0x80) {
        ponto = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        tamanho = 2, minimo = 0x80, ponto = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        tamanho = 3, minimo = 0x800, ponto = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        tamanho = 4, minimo = 0x10000, ponto = c & 0x07;
    } else {
        return 0;
    }
    // Keeps the loop below from reading past the end of the buffer.
    if (i + tamanho > n) return 0;
    for (std::size_t k = 1; k < tamanho; ++k) {
        if ((t[i + k] & 0xC0) != 0x80) return 0;
        ponto = (ponto << 6) | (t[i + k] & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return 0;
    return tamanho;
}

}  // namespace jogo
