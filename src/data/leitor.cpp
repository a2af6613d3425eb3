// The token reader shared by the six league files: ints, prices and words.
#include "data/leitor.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "comum/mostravel.h"
#include "comum/numero.h"
#include "data/arquivo_da_liga.h"
#include "data/carregar.h"
#include "data/latin1.h"

namespace jogo {

std::string mensagem_dados(const std::string& arquivo, int registro, const std::string& campo,
                           const std::string& motivo) {
    return arquivo + ": record " + std::to_string(registro) + ", field " + campo + ": " + motivo;
}

std::string fora_da_faixa(int valor, int minimo, int maximo) {
    if (maximo == INT_MAX) return std::to_string(valor) + " is below " + std::to_string(minimo);
    return std::to_string(valor) + " is out of range " + std::to_string(minimo) + ".." + std::to_string(maximo);
}

std::string citar(const std::string& palavra) { return "\"" + trecho_mostravel(latin1_para_utf8(palavra)) + "\""; }

// A file that is not there is most often a first run, or a run from another
// folder: say where the program looked and how the default file comes back.
static std::string nao_abriu(const std::string& caminho, const std::string& exibido, int erro) {
    std::string m = exibido + ": cannot be opened: " + std::strerror(erro);
    if (erro != ENOENT) return m;
    // Only the working directory's own league is read by a path that starts at data/.
    if (caminho.rfind("data/", 0) == 0) {
        std::error_code e;
        m += " (the program reads data/ from its working directory, " +
             std::filesystem::current_path(e).string() + ")";
    }
    return m + "; the default league installed with the program (share/partida/data beside its games/) has "
               "every file, and `make data` in the project folder makes the missing ones";
}

leitor::leitor(const std::string& caminho, const std::string& exibido) : exibido_(exibido) {
    if (!ler_arquivo_da_liga(caminho, exibido_, texto_)) throw erro_dados(nao_abriu(caminho, exibido_, errno));
    utf8_ = utf8_nao_ascii(texto_.data(), texto_.size());
    // The byte order mark some editors put first is no token.
    static const char BOM[] = "\xEF\xBB\xBF";
    if (utf8_ && texto_.size() >= 3 && std::memcmp(texto_.data(), BOM, 3) == 0) pos_ = inicio_ = 3;
}

void leitor::recusar(const std::string& campo, const std::string& motivo) const {
    if (campos_ > 0) {
        std::string linha = linha_fora_do_formato();
        if (!linha.empty()) throw erro_dados(linha);
    }
    throw erro_dados(mensagem_dados(exibido_, registro_, campo, motivo));
}

// Any whitespace separates tokens; line breaks mean nothing, so a record may span lines.
static bool espaco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string leitor::proximo(const char* campo) {
    while (pos_ < texto_.size() && espaco(texto_[pos_])) ++pos_;
    if (pos_ == texto_.size()) recusar(campo, "the file ends before the record is complete");
    std::size_t inicio = pos_;
    while (pos_ < texto_.size() && !espaco(texto_[pos_])) ++pos_;
    std::string t(texto_.data() + inicio, pos_ - inicio);
    if (!utf8_) return t;
    std::string latin1, fora;
    if (!utf8_para_latin1(t, latin1, fora))
        recusar(campo, "the character " + fora + " is not in Latin-1, the only letters the font draws");
    return latin1;
}

std::string leitor::linha_fora_do_formato() const {
    struct linha {
        int numero, campos;
        std::size_t inicio;
    };
    std::vector<linha> linhas;  // the lines holding a token
    linha atual{1, 0, inicio_};
    bool em_palavra = false;
    for (std::size_t i = inicio_; i <= texto_.size(); ++i) {
        bool fim = i == texto_.size();
        char c = fim ? '\n' : texto_[i];
        if (!espaco(c) && !em_palavra) ++atual.campos;
        em_palavra = !espaco(c);
        if (c != '\n') continue;
        if (atual.campos > 0) linhas.push_back(atual);
        atual = linha{atual.numero + 1, 0, i + 1};
    }
    std::size_t no_formato = 0;
    for (const linha& l : linhas) no_formato += l.campos == campos_;
    // Most lines hold a record; or the file is one line of about a record (the manager's).
    bool um_por_linha = 2 * no_formato > linhas.size() || (linhas.size() == 1 && linhas[0].campos < 2 * campos_);
    if (!um_por_linha) return "";
    int registro = 1;  // the record the line begins
    for (std::size_t r = 0; r < linhas.size() && linhas[r].inicio < pos_; ++r) {
        const linha& l = linhas[r];
        // Whole records: one, or several sharing the line.
        if (l.campos % campos_ == 0) {
            registro += l.campos / campos_;
            continue;
        }
        // A record spread over lines that add up to its fields.
        if (l.campos < campos_) {
            int soma = l.campos;
            std::size_t k = r + 1;
            while (k < linhas.size() && soma < campos_) soma += linhas[k++].campos;
            if (soma == campos_) {
                ++registro;
                r = k - 1;
                continue;
            }
        }
        const int d = campos_ - l.campos;
        const std::string dica = d == 1    ? "is one missing?"
                                 : d > 1   ? "are " + std::to_string(d) + " missing?"
                                 : d == -1 ? "is there one too many?"
                                           : "are there " + std::to_string(-d) + " too many?";
        return exibido_ + ": line " + std::to_string(l.numero) + ", record " + std::to_string(registro) + " has " +
               std::to_string(l.campos) + " fields, " + std::to_string(campos_) + " expected (" + dica + ")";
    }
    return "";
}

static bool digitos(const std::string& t, std::size_t de, std::size_t ate) {
    if (de >= ate) return false;
    for (std::size_t i = de; i < ate; ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

int leitor::inteiro(const char* campo) {
    // Most fields of a league are plain digits: read in place. Anything else (a sign, a
    // letter, a number too large, the end of the file) goes the way every token goes, for
    // the same value or the same refusal.
    std::size_t p = pos_;
    while (p < texto_.size() && espaco(texto_[p])) ++p;
    std::size_t fim_token = p;
    while (fim_token < texto_.size() && texto_[fim_token] >= '0' && texto_[fim_token] <= '9') ++fim_token;
    if (fim_token > p && (fim_token == texto_.size() || espaco(texto_[fim_token]))) {
        int valor = 0;
        const auto [fim, erro] = std::from_chars(texto_.data() + p, texto_.data() + fim_token, valor);
        if (erro == std::errc() && fim == texto_.data() + fim_token) {
            pos_ = fim_token;
            return valor;
        }
    }
    std::string t = proximo(campo);
    std::size_t de = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (!digitos(t, de, t.size())) recusar(campo, citar(t) + " is not an int");
    // from_chars takes no plus sign.
    int valor = 0;
    auto [fim, erro] = std::from_chars(t.data() + (t[0] == '+' ? 1 : 0), t.data() + t.size(), valor);
    if (erro != std::errc() || fim != t.data() + t.size()) recusar(campo, citar(t) + " does not fit an int");
    return valor;
}

int leitor::inteiro_entre(const char* campo, int minimo, int maximo) {
    int valor = inteiro(campo);
    if (valor < minimo || valor > maximo) recusar(campo, fora_da_faixa(valor, minimo, maximo));
    return valor;
}

// A price: digits with an optional point and fraction, as "12", "12.5" or ".5";
// no exponent, no comma.
float leitor::real(const char* campo) {
    std::string t = proximo(campo);
    if (!decimal_simples(t)) recusar(campo, citar(t) + " is not a decimal number");
    float valor = 0;
    auto [fim, erro] = std::from_chars(t.data() + (t[0] == '+' ? 1 : 0), t.data() + t.size(), valor,
                                       std::chars_format::fixed);
    if (erro != std::errc() || fim != t.data() + t.size()) recusar(campo, citar(t) + " does not fit a float");
    return valor;
}

void leitor::operator()(const char* campo, float& valor, faixa f) {
    valor = real(campo);
    if (valor < f.minimo || valor > f.maximo) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "%g", valor);
        recusar(campo, f.maximo == INT_MAX ? std::string(texto) + " is below " + std::to_string(f.minimo)
                                           : std::string(texto) + " is out of range " + std::to_string(f.minimo) +
                                                 ".." + std::to_string(f.maximo));
    }
}

void leitor::palavra(const char* campo, char* destino, std::size_t capacidade) {
    std::string t = proximo(campo);
    if (t.size() + 1 > capacidade)
        recusar(campo, citar(t) + " has " + std::to_string(t.size()) + " characters, more than the " +
                           std::to_string(capacidade - 1) + " the field holds");
    std::memcpy(destino, t.c_str(), t.size() + 1);
}

}  // namespace jogo
