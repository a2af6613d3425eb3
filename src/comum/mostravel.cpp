// Outside text (a league's file, a recording's header) made safe to print in a message.
#include "comum/mostravel.h"

#include <cstdio>

#include "comum/utf8.h"

namespace jogo {

namespace {

void escapar(unsigned codigo, std::string& r) {
    char b[8];
    std::snprintf(b, sizeof b, "\\x%02x", codigo);
    r += b;
}

bool controle(unsigned ponto) { return ponto < 0x20 || (ponto >= 0x7F && ponto <= 0x9F); }

// Appends at most `maximo` characters of `texto`, each made safe; true when it was all.
bool acrescentar(const std::string& texto, std::size_t maximo, std::string& r) {
    const auto* t = reinterpret_cast<const unsigned char*>(texto.data());
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++caracteres) {
        if (caracteres == maximo) return false;
        unsigned ponto;
        const std::size_t k = sequencia_utf8(t, texto.size(), i, ponto);
        if (k == 0)
            escapar(t[i], r);  // a byte of no character: itself
        else if (controle(ponto))
            escapar(ponto, r);
        else
            r.append(texto, i, k);
        i += k == 0 ? 1 : k;
    }
    return true;
}

}  // namespace

std::string mostravel(const std::string& texto) {
    std::string r;
    acrescentar(texto, texto.size(), r);
    return r;
}

std::string trecho_mostravel(const std::string& texto, std::size_t maximo) {
    std::string r;
    if (!acrescentar(texto, maximo, r)) r += "...";
    return r;
}

}  // namespace jogo
