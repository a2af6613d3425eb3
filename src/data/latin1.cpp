// League text is Latin-1, one byte a character, as the font draws it; files saved as UTF-8 are turned into it.
#include "data/latin1.h"

#include <cstdio>

namespace jogo {

namespace {

// The length of the UTF-8 sequence starting at texto[i] and its code point, or 0
// when the bytes there are not a well-formed sequence (overlong forms, surrogates
// and code points past U+10FFFF included).
std::size_t sequencia(const unsigned char* t, std::size_t n, std::size_t i, unsigned& ponto) {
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
    if (i + tamanho > n) return 0;
    for (std::size_t k = 1; k < tamanho; ++k) {
        if ((t[i + k] & 0xC0) != 0x80) return 0;
        ponto = (ponto << 6) | (t[i + k] & 0x3F);
    }
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return 0;
    return tamanho;
}

}  // namespace

bool utf8_nao_ascii(const char* texto, std::size_t n) {
    const auto* t = reinterpret_cast<const unsigned char*>(texto);
    bool alem_do_ascii = false;
    for (std::size_t i = 0; i < n;) {
        unsigned ponto;
        const std::size_t k = sequencia(t, n, i, ponto);
        if (k == 0) return false;
        alem_do_ascii = alem_do_ascii || k > 1;
        i += k;
    }
    return alem_do_ascii;
}

bool utf8_para_latin1(const std::string& utf8, std::string& latin1, std::string& fora) {
    const auto* t = reinterpret_cast<const unsigned char*>(utf8.data());
    latin1.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned ponto;
        std::size_t k = sequencia(t, utf8.size(), i, ponto);
        if (k == 0) k = 1, ponto = t[i];  // not UTF-8 here: the byte as it is
        if (ponto > 0xFF) {
            char codigo[16];
            std::snprintf(codigo, sizeof codigo, "U+%04X", ponto);
            fora = "\"" + utf8.substr(i, k) + "\" (" + codigo + ")";
            return false;
        }
        latin1 += static_cast<char>(ponto);
        i += k;
    }
    return true;
}

std::string latin1_para_utf8(const std::string& latin1) {
    std::string s;
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

}  // namespace jogo
