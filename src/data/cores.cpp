// The club colour table and the rule that keeps the two sides apart.
#include "data/cores.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/partida.h"
#include "data/leitor.h"
#include "data/liga.h"

namespace jogo {

namespace {

// Turns the clubs' colour names into red, green, blue triples and separates two sides whose shirts
// match. Conversion and the warning about unknown names share one exact-case lookup, so a name is
// reported exactly when it is read as black. The clash rule compares the converted triples and not
// the names, so the conversion has to run before it.
struct cor_nomeada {
    const char* nome;
    int rgb[3];          // as first or second colour
    int terceira[3];     // as third colour: two of them are lighter there
};

const cor_nomeada TABELA_CORES[] = {
    {"clBlack", {0, 0, 0}, {0, 0, 0}},
    {"clWhite", {255, 255, 255}, {255, 255, 255}},
    {"clBlue", {0, 0, 255}, {0, 0, 255}},
    {"clRed", {255, 0, 0}, {255, 0, 0}},
    {"clMaroon", {128, 0, 0}, {128, 0, 0}},
    {"clSkyBlue", {128, 128, 255}, {150, 150, 255}},
    {"clBackground", {64, 64, 255}, {100, 100, 255}},
    {"clGreen", {0, 128, 0}, {0, 128, 0}},
    {"clYellow", {255, 255, 0}, {255, 255, 0}},
};

const cor_nomeada* achar_cor(const char* nome) {
    for (const cor_nomeada& c : TABELA_CORES)
        if (std::strcmp(c.nome, nome) == 0) return &c;
    return nullptr;
}

}  // namespace

void cor_do_nome(const char* nome, coluna_cor coluna, int (&rgb)[3]) {
    const cor_nomeada* c = achar_cor(nome);
    if (!c) {
        std::fill(rgb, rgb + 3, 0);
        return;
    }
    // The third colour has a column of its own: clSkyBlue gives 128, 128, 255 as a first or second
    // colour but 150, 150, 255 as a third.
    const int* origem = coluna == coluna_cor::terceira ? c->terceira : c->rgb;
    std::copy(origem, origem + 3, rgb);
}

void converter_cores(times& t) {
    cor_do_nome(t.cor1, coluna_cor::primeira_segunda, t.cora1);
    cor_do_nome(t.cor2, coluna_cor::primeira_segunda, t.cora2);
    cor_do_nome(t.cor3, coluna_cor::terceira, t.cora3);
}

void converter_cores(liga& lg) {
    for (times& t : lg.equipe) converter_cores(t);
}

std::vector<std::string> cores_desconhecidas(liga& lg, const std::string& arquivo) {
    std::string nomes;
    // The accepted names are joined once, from the table itself, so a colour added there also
    // shows up in the messages.
    for (const cor_nomeada& c : TABELA_CORES) nomes += std::string(nomes.empty() ? "" : ", ") + c.nome;
    std::vector<std::string> avisos;
    for (int k = 0; k < MAX_TIMES; ++k) {
        const times& t = lg.equipe[k];
        const std::pair<const char*, const char*> campos[] = {{"cor1", t.cor1}, {"cor2", t.cor2}, {"cor3", t.cor3}};
        // Rows count from 0 and records from 1, hence k + 1 below: a typo in row 0 is reported for
        // record 1.
        for (const auto& [campo, nome] : campos)
            if (!achar_cor(nome))
                avisos.push_back(mensagem_dados(arquivo, k + 1, campo,
                                                citar(nome) + " is no colour name of the game (" + nomes +
                                                    ", case as written); it is read as black"));
    }
    return avisos;
}

// Only the first two colours count. A club playing itself always clashes, and
// both sides wear its swapped colours.
void resolver_choque_cores(partida& pt) {
    times& casa = pt.lados[0].equipe;
    times& fora = pt.lados[1].equipe;
    // Both colours must match, each in its own place: red and white against white and red is no
    // clash.
    if (std::equal(casa.cora1, casa.cora1 + 3, fora.cora1) && std::equal(casa.cora2, casa.cora2 + 3, fora.cora2)) {
        std::swap(fora.cora1, fora.cora2);
        if (pt.lados[0].clube == pt.lados[1].clube) std::swap(casa.cora1, casa.cora2);
    }
}

}  // namespace jogo
