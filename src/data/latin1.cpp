// League text is Latin-1, one byte a character, as the font draws it; files saved as UTF-8 are turned into it.
#include "data/latin1.h"

#include <cstdio>

#include "comum/mostravel.h"
#include "comum/utf8.h"

namespace jogo {

// Tells UTF-8 text from Latin-1 and converts between the two, walking the bytes one sequence at a
// time. A sequence length of 0 marks bytes that are not UTF-8: detection then answers false, while
// conversion keeps the byte. Empty or plain ASCII text also gives false, as it reads the same both
// ways.
bool utf8_nao_ascii(const char* texto, std::size_t n) {
    const auto* t = reinterpret_cast<const unsigned char*>(texto);
    bool alem_do_ascii = false;
    for (std::size_t i = 0; i < n;) {
        unsigned ponto;
        const std::size_t k = sequencia_utf8(t, n, i, ponto);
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
        std::size_t k = sequencia_utf8(t, utf8.size(), i, ponto);
        if (k == 0) k = 1, ponto = t[i];  // not UTF-8 here: the byte as it is
        // Latin-1 codes equal the first 256 Unicode code points, so a larger one has no byte to
        // become. latin1 then holds just the part before it.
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

std::string latin1_mostravel(const std::string& latin1) { return mostravel(latin1_para_utf8(latin1)); }

std::string latin1_para_utf8(const std::string& latin1) {
    std::string s;
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else {
            // Two bytes suffice up to 0xFF: 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

}  // namespace jogo
