/*
 * Turns match scores into a ranked league table and renders it as JSON or aligned text. Rows are
 * built in the clubs' own order, filled match by match, and only then sorted and numbered. Both
 * renderers print the rows in the order given and recompute nothing.
 */
#include "temporada/tabela.h"

#include <algorithm>
#include <cstdio>

#include "comum/escritor_json.h"

namespace jogo {

namespace {

// Books a match on one side's row, goals seen from that side, so each match takes two calls with
// the score swapped: 2-1 gives one row 3 points and the other a defeat.
void anotar(linha_tabela& l, int pro, int contra) {
    ++l.jogos;
    l.gols_pro += pro;
    l.gols_contra += contra;
    l.saldo = l.gols_pro - l.gols_contra;
    if (pro > contra) {
        ++l.vitorias;
        l.pontos += 3;
    } else if (pro == contra) {
        ++l.empates;
        l.pontos += 1;
    } else {
        ++l.derrotas;
    }
}

}  // namespace

std::size_t largura_utf8(const std::string& s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts "Grêmio" as 6, not its
    // 7 bytes.
    for (const unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string alinhado(const std::string& s, std::size_t largura) {
    const std::size_t n = largura_utf8(s);
    // Text already wide enough comes back uncut; the test also keeps the unsigned subtraction from
    // wrapping.
    return n >= largura ? s : s + std::string(largura - n, ' ');
}

std::vector<linha_tabela> classificar(const std::vector<clube_tabela>& clubes, const std::vector<confronto>& jogos,
                                      const std::vector<placar>& placares) {
    std::vector<linha_tabela> t(clubes.size());
    for (std::size_t c = 0; c < clubes.size(); ++c) {
        t[c] = linha_tabela{};
        t[c].clube = static_cast<int>(c);
        t[c].cod = clubes[c].cod;
        t[c].nome = clubes[c].nome;
    }
    // Rows still stand in club order here, so a fixture's indices reach them directly; sorting
    // earlier would credit the wrong clubs. Fixtures beyond the last score are ignored.
    for (std::size_t i = 0; i < jogos.size() && i < placares.size(); ++i) {
        anotar(t[jogos[i].mandante], placares[i].mandante, placares[i].visitante);
        anotar(t[jogos[i].visitante], placares[i].visitante, placares[i].mandante);
    }
    std::sort(t.begin(), t.end(), [](const linha_tabela& a, const linha_tabela& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        if (a.saldo != b.saldo) return a.saldo > b.saldo;
        if (a.gols_pro != b.gols_pro) return a.gols_pro > b.gols_pro;
        // Compares bytes, so a name starting with "É" comes after "Z".
        if (a.nome != b.nome) return a.nome < b.nome;
        // Settles full ties, since std::sort does not keep the order of equal rows.
        return a.clube < b.clube;
    });
    for (std::size_t i = 0; i < t.size(); ++i) t[i].posicao = static_cast<int>(i) + 1;
    return t;
}

std::string tabela_json(const std::vector<linha_tabela>& tabela) {
    escritor_json j;
    j.objeto().chave("tabela").lista();
    for (const linha_tabela& l : tabela)
        j.objeto()
            .chave("posicao").inteiro(l.posicao)
            .chave("cod").inteiro(l.cod)
            .chave("nome").texto(l.nome)
            .chave("jogos").inteiro(l.jogos)
            .chave("vitorias").inteiro(l.vitorias)
            .chave("empates").inteiro(l.empates)
            .chave("derrotas").inteiro(l.derrotas)
            .chave("gols_pro").inteiro(l.gols_pro)
            .chave("gols_contra").inteiro(l.gols_contra)
            .chave("saldo").inteiro(l.saldo)
            .chave("pontos").inteiro(l.pontos)
            .fim();
    return j.fim().fim().resultado();
}

std::string tabela_texto(const std::vector<linha_tabela>& tabela) {
    // The width of the heading "club", the column's minimum.
    std::size_t largura = 4;
    for (const linha_tabela& l : tabela) largura = std::max(largura, largura_utf8(l.nome));
    // Holds only the heading and number columns; names are padded by alinhado, as printf widths
    // count bytes.
    char linha[200];
    std::snprintf(linha, sizeof linha, "%3s  ", "#");
    std::string t = linha + alinhado("club", largura);
    std::snprintf(linha, sizeof linha, "%4s%4s%4s%4s%5s%5s%5s%5s\n", "P", "W", "D", "L", "GF", "GA", "GD", "Pts");
    t += linha;
    for (const linha_tabela& l : tabela) {
        std::snprintf(linha, sizeof linha, "%3d  ", l.posicao);
        t += linha + alinhado(l.nome, largura);
        // A goal difference of nought has no sign.
        std::snprintf(linha, sizeof linha, l.saldo ? "%4d%4d%4d%4d%5d%5d%+5d%5d\n" : "%4d%4d%4d%4d%5d%5d%5d%5d\n",
                      l.jogos, l.vitorias, l.empates, l.derrotas,
                      l.gols_pro, l.gols_contra, l.saldo, l.pontos);
        t += linha;
    }
    return t;
}

}  // namespace jogo
