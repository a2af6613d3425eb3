/*
 * Checks numeric text one character at a time: one function converts a whole number within bounds,
 * the other judges only a decimal's form and converts nothing.
 */
#include "comum/numero.h"

namespace jogo {

bool ler_inteiro(const char* texto, long long minimo, long long maximo, long long& n) {
    const bool negativo = *texto == '-';
    const char* c = texto + negativo;
    if (!*c) return false;
    // Counted toward the sign's side, so the most negative number fits too.
    long long v = 0;
    for (; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        const int d = *c - '0';
        // "-12" goes 0, -1, -12; a step beyond long long fails here, before the range is tested.
        if (__builtin_mul_overflow(v, 10, &v) || (negativo ? __builtin_sub_overflow(v, d, &v) : __builtin_add_overflow(v, d, &v)))
            return false;
    }
    if (v < minimo || v > maximo) return false;
    // Reached only on success: a refused text leaves the caller's n untouched.
    n = v;
    return true;
}

bool decimal_simples(const std::string& t) {
    std::size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digitos = false, ponto = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digitos = true;
        else if (t[i] == '.' && !ponto)
            ponto = true;
        else
            return false;
    }
    return digitos;
}

}  // namespace jogo
