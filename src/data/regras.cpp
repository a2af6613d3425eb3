// Reads the rules profile.
#include "data/regras.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "comum/numero.h"
#include "data/arquivo_da_liga.h"
#include "data/carregar.h"

namespace jogo {

const descricao_peso PESOS[NUM_PESOS] = {
    {"mando", 0, 3, "the home side's lift from a full stadium (tackles won and kept)"},
    {"chute", 0, 1, "how much nearer the middle of the goal a good shooter aims"},
    {"goleiro", 0, 1, "how often a keeper who touches a shot fails to hold it, against his saving"},
    {"passe", 0, 1, "how much less far a defender reaches for a good passer's ground pass, further for a poor one's"},
    {"intercep", 0, 1, "how much further a defender of good interception reaches for a ground pass, less far a poor one"},
    {"cabeceio", 0, 1, "how much nearer the middle of the goal a good header of the ball aims"},
    {"resistencia", 0, 1, "how fast players tire: their pace on the ball and their tackling and feint fall"},
    {"potencia", 0, 2, "how much further out than the shooting zone a good shooter shoots from"},
    {"posse", 0, 2, "how often a good passer builds up with passes to free team-mates rather than running"},
    {"forca", 0, 1, "how much a player's strength adds in a tackle duel, tackling or shielding the ball"},
    {"cruzamento", 0, 1, "how much nearer the middle of the goal a header from a good crosser's ball aims"},
};

namespace {

std::string na_linha(const std::string& exibido, int linha, const std::string& campo, const std::string& motivo) {
    return exibido + ": line " + std::to_string(linha) + ", field " + campo + ": " + motivo;
}

int achar_peso(const std::string& nome) {
    for (int i = 0; i < NUM_PESOS; ++i)
        if (nome == PESOS[i].nome) return i;
    return -1;
}

std::string nomes_conhecidos() {
    std::string r;
    for (int i = 0; i < NUM_PESOS; ++i) r += std::string(i ? ", " : "") + PESOS[i].nome;
    return r;
}

// A plain decimal (comum/numero.h) and its value.
bool decimal(const std::string& t, double& valor) {
    if (!decimal_simples(t)) return false;
    valor = std::strtod(t.c_str(), nullptr);
    return std::isfinite(valor);
}

std::string numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

}  // namespace

std::string assinatura_de(const perfil_regras& r) {
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < NUM_PESOS; ++i) {
        char linha[96];
        std::snprintf(linha, sizeof linha, "%s=%.17g\n", PESOS[i].nome, r.valor[i]);
        for (const char* c = linha; *c; ++c) {
            h ^= static_cast<unsigned char>(*c);
            h *= 1099511628211ull;
        }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

perfil_regras ler_regras(const std::string& caminho, const std::string& exibido) {
    perfil_regras r;
    std::string bytes;
    if (!ler_arquivo_da_liga(caminho, exibido, bytes)) {
        if (errno == ENOENT) return r;  // no profile: the rules as they always were
        throw erro_dados(exibido + ": cannot be opened: " + std::strerror(errno));
    }
    std::istringstream f(bytes);
    bool visto[NUM_PESOS] = {};
    std::string texto;
    int linha = 0;
    while (std::getline(f, texto)) {
        ++linha;
        const std::size_t comentario = texto.find('#');
        if (comentario != std::string::npos) texto.erase(comentario);
        std::istringstream palavras(texto);
        std::vector<std::string> w;
        for (std::string p; palavras >> p;) w.push_back(p);
        if (w.empty()) continue;
        if (w.size() != 2)
            throw erro_dados(
                na_linha(exibido, linha, "nome",
                         "a line holds a weight's name and its value, " + std::to_string(w.size()) + " words found"));
        const int i = achar_peso(w[0]);
        if (i < 0)
            throw erro_dados(na_linha(exibido, linha, "nome",
                                      "\"" + w[0] + "\" is no weight; the weights are " + nomes_conhecidos()));
        if (visto[i]) throw erro_dados(na_linha(exibido, linha, "nome", "\"" + w[0] + "\" is given twice"));
        visto[i] = true;
        double v = 0;
        if (!decimal(w[1], v)) throw erro_dados(na_linha(exibido, linha, w[0], "\"" + w[1] + "\" is not a number"));
        if (v < PESOS[i].minimo || v > PESOS[i].maximo)
            throw erro_dados(
                na_linha(exibido, linha, w[0],
                         numero(v) + " is out of range " + numero(PESOS[i].minimo) + ".." + numero(PESOS[i].maximo)));
        r.valor[i] = v;
    }
    r.lido = true;
    r.assinatura = assinatura_de(r);
    return r;
}

}  // namespace jogo
