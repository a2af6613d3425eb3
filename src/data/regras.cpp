// Reads the rules profile.
#include "data/regras.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "comum/mostravel.h"
#include "comum/numero.h"
#include "data/arquivo_da_liga.h"
#include "data/carregar.h"
#include "data/latin1.h"

namespace jogo {

const descricao_peso PESOS[NUM_PESOS] = {
    {"mando", 0, 5, "the home side's lift from its crowd: every rating it plays with, 2.5 % a unit with its ground "
                    "full, less as the crowd is smaller, none on an empty ground"},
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
    {"ocasiao", 0, 3, "how readily a carrier shoots where a goal is likely (by distance, angle, the men between and "
                      "his shooting) rather than from the shooting zone; a shot from further out flies wider and a "
                      "keeper reaches further for it"},
    {"pressao", 0, 1, "how hard the side without the ball closes the carrier down: its nearest man runs at him at "
                      "this share of his own pace (off the ball everyone else walks)"},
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

// A plain decimal (comum/numero.h) and its value; "-0" is 0, so that it plays and is
// named as 0 does.
bool decimal(const std::string& t, double& valor) {
    if (!decimal_simples(t)) return false;
    valor = std::strtod(t.c_str(), nullptr);
    if (valor == 0) valor = 0;
    return std::isfinite(valor);
}

// The line starting at `inicio` into `linha`, and where the next one starts: a line ends
// at LF, CRLF or a lone CR (old Macs' files), which would otherwise run every line into
// one, and a comment at its top into a file of no weights.
std::size_t proxima_linha(const std::string& bytes, std::size_t inicio, std::string& linha) {
    const std::size_t fim = std::min(bytes.find_first_of("\r\n", inicio), bytes.size());
    linha.assign(bytes, inicio, fim - inicio);
    if (fim == bytes.size()) return fim;
    return fim + (bytes.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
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
        // -0 is named as 0: a profile set by hand is named as one read.
        std::snprintf(linha, sizeof linha, "%s=%.17g\n", PESOS[i].nome, r.valor[i] == 0 ? 0.0 : r.valor[i]);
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
    // Only the weights' names mean anything, and they are ASCII; the words a message quotes
    // are shown as the file's editor wrote them, UTF-8 or Latin-1, and cut short.
    const bool utf8 = utf8_nao_ascii(bytes.data(), bytes.size());
    const auto citar = [utf8](const std::string& palavra) {
        return "\"" + trecho_mostravel(utf8 ? palavra : latin1_para_utf8(palavra)) + "\"";
    };
    bool visto[NUM_PESOS] = {};
    std::string texto;
    int linha = 0;
    // The byte order mark some editors put first is no word.
    std::size_t pos = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (pos < bytes.size()) {
        pos = proxima_linha(bytes, pos, texto);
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
            throw erro_dados(
                na_linha(exibido, linha, "nome", citar(w[0]) + " is no weight; the weights are " + nomes_conhecidos()));
        if (visto[i]) throw erro_dados(na_linha(exibido, linha, "nome", "\"" + w[0] + "\" is given twice"));
        visto[i] = true;
        double v = 0;
        if (!decimal(w[1], v)) throw erro_dados(na_linha(exibido, linha, w[0], citar(w[1]) + " is not a number"));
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
