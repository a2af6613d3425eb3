// Texts cut to the place the background gives them.
#include "present/caber.h"

namespace jogo {

std::string caber(const std::string& texto, int caracteres) {
    if (caracteres <= 0) return "";
    const std::size_t n = static_cast<std::size_t>(caracteres);
    if (texto.size() <= n) return texto;
    // Keeping one character fewer leaves room for the dot: "Estadio" at 5 gives "Esta.".
    return texto.substr(0, n - 1) + ".";
}

std::string linha_com_pontos(const std::string& rotulo, const std::string& valor, int caracteres) {
    std::string r = rotulo;
    // Each pass needs two dots at the end, so one survives: "Gols...." with "12" in 8 becomes
    // "Gols..12".
    while (r.size() + valor.size() > static_cast<std::size_t>(caracteres > 0 ? caracteres : 0) && r.size() >= 2 &&
           r[r.size() - 1] == '.' && r[r.size() - 2] == '.')
        r.pop_back();
    return caber(r + valor, caracteres);
}

}  // namespace jogo
