// The club finder of the command line.
#include "data/achar_clube.h"

#include <cctype>
#include <vector>

#include "comum/utf8.h"
#include "data/latin1.h"
#include "data/liga.h"

namespace jogo {

namespace {

// Latin-1 letters 0xC0..0xFF without their accents, in lower case.
const char* const SEM_ACENTO[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "x", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y",
};

// What a person typed, in Latin-1 like the league's text. Some systems send an accented
// letter as the plain letter and a combining mark (U+0300..U+036F): the search ignores
// accents, so the marks are dropped, and "e" and U+0302 find "ê" as "ê" does.
std::string em_latin1(const std::string& pedido) {
    if (!utf8_nao_ascii(pedido.data(), pedido.size())) return pedido;
    const auto* t = reinterpret_cast<const unsigned char*>(pedido.data());
    std::string sem_marcas;
    for (std::size_t i = 0; i < pedido.size();) {
        unsigned ponto;
        const std::size_t k = sequencia_utf8(t, pedido.size(), i, ponto);  // well-formed: k > 0
        if (ponto < 0x300 || ponto > 0x36F) sem_marcas.append(pedido, i, k);
        i += k;
    }
    std::string latin1, fora;
    return utf8_para_latin1(sem_marcas, latin1, fora) ? latin1 : pedido;
}

bool clube_em_jogo(const times& t) { return t.nome[0] != '\0'; }

// A candidate as the league spells it: the folded name is only for matching what is typed.
std::string descrever(const liga& lg, int k) {
    const times& t = lg.equipe[k];
    return "  " + std::to_string(t.cod) + "  " + latin1_mostravel(t.abrev) + "  " +
           latin1_mostravel(lg.nome_escrito_clube[k]);
}

std::string lista(const liga& lg, const std::vector<int>& clubes) {
    std::string s;
    for (int k : clubes) s += "\n" + descrever(lg, k);
    return s;
}

}  // namespace

int clube_de_codigo(const liga& lg, int cod) {
    for (int k = 0; k < MAX_TIMES; ++k)
        if (clube_em_jogo(lg.equipe[k]) && lg.equipe[k].cod == cod) return k;
    return -1;
}

std::string chave_de_busca(const std::string& latin1) {
    std::string s;
    for (unsigned char c : latin1) {
        std::string parte;
        if (c >= 0xC0)
            parte = SEM_ACENTO[c - 0xC0];
        else if (c == '_' || std::isspace(c))
            parte = " ";
        else
            parte = std::string(1, static_cast<char>(std::tolower(c)));
        if (parte == " " && (s.empty() || s.back() == ' ')) continue;
        s += parte;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int achar_clube(const liga& lg, const std::string& pedido) {
    const std::string chave = chave_de_busca(em_latin1(pedido));
    std::vector<int> exatos, parciais, todos;
    for (int k = 0; k < MAX_TIMES; ++k) {
        const times& t = lg.equipe[k];
        if (!clube_em_jogo(t)) continue;
        todos.push_back(k);
        if (chave.empty()) continue;
        const std::string nome = chave_de_busca(t.nome);
        if (chave == std::to_string(t.cod) || chave == chave_de_busca(t.abrev) || chave == nome)
            exatos.push_back(k);
        else if (nome.find(chave) != std::string::npos)
            parciais.push_back(k);
    }
    const std::vector<int>& achados = exatos.empty() ? parciais : exatos;
    if (achados.size() == 1) return achados.front();
    if (achados.empty())
        throw erro_clube("no club of the league answers to '" + pedido +
                         "'; the clubs (code, abbreviation, name):" + lista(lg, todos));
    throw erro_clube("more than one club answers to '" + pedido + "' (code, abbreviation, name):" + lista(lg, achados));
}

}  // namespace jogo
