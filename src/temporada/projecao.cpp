// The projection of many seasons: counts added season by season and run by run,
// written as one JSON line and read back from it.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "comum/escritor_json.h"
#include "comum/json.h"
#include "temporada/projecao.h"

namespace jogo {

namespace {

// Keeps per-club counts over many seasons as whole sums, so separate runs add up exactly; shares
// and means are worked out just for output. somar_temporada adds one league table, somar adds
// another projection, and projecao_json and ler_projecao carry the counts out to text and back.
// juntar_projecoes drives the reading and adding line by line into one total. A projection read
// from text must have one entry per club code, seed ranges that do not overlap and one seed per
// season; what breaks this throws erro_projecao, which juntar_projecoes turns into a message and a
// return of 1.
struct erro_projecao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Top four and bottom four: how the leagues this game plays call the places that matter.
constexpr int QUATRO = 4;

// A club is known by its code: names may repeat, and a league may spell one anew.
projecao_clube* achar(projecao& p, int cod) {
    // The pointer leads into p.clubes, so adding a club or sorting the list makes it stale.
    for (projecao_clube& c : p.clubes)
        if (c.cod == cod) return &c;
    return nullptr;
}

// Finds the club or appends it. The name is used just for a new entry: a known code keeps the name
// it was first added with. The reference holds until the next append or sort, so callers fetch it
// anew for each club.
projecao_clube& clube_de(projecao& p, int cod, const std::string& nome) {
    if (projecao_clube* c = achar(p, cod)) return *c;
    p.clubes.push_back({});
    p.clubes.back().cod = cod;
    p.clubes.back().nome = nome;
    return p.clubes.back();
}

std::string nomear_clube(const projecao_clube& c) {
    return "club " + std::to_string(c.cod) + " (\"" + c.nome + "\")";
}

// The order of the written projection: by mean position, then mean points, then name,
// then code. Counts over the same number of seasons compare as the means do.
void ordenar(projecao& p) {
    // Less is better for positions and more is better for points, hence the opposite signs. With
    // codes unique, the last comparison leaves no ties, so the same counts come out in the same
    // order however the runs were added.
    std::sort(p.clubes.begin(), p.clubes.end(), [](const projecao_clube& a, const projecao_clube& b) {
        if (a.soma_posicoes != b.soma_posicoes) return a.soma_posicoes < b.soma_posicoes;
        if (a.soma_pontos != b.soma_pontos) return a.soma_pontos > b.soma_pontos;
        if (a.nome != b.nome) return a.nome < b.nome;
        return a.cod < b.cod;
    });
}

// Gives "seed 7" for a range of one and "seeds 1-100" for a longer one, for messages and for the
// text table.
std::string nomear(const faixa_sementes& f) {
    if (f.primeira == f.ultima) return "seed " + std::to_string(f.primeira);
    return "seeds " + std::to_string(f.primeira) + "-" + std::to_string(f.ultima);
}

// The ranges in order, those that touch or overlap made one.
void juntar_faixas(std::vector<faixa_sementes>& faixas) {
    // Sorting by first seed means a range can join just the last one built. 1-3, 4-6 and 10-10
    // become 1-6 and 10-10.
    std::sort(faixas.begin(), faixas.end(),
              [](const faixa_sementes& a, const faixa_sementes& b) { return a.primeira < b.primeira; });
    std::vector<faixa_sementes> juntas;
    for (const faixa_sementes& f : faixas) {
        // Widened to 64 bits because the last seed can be 4294967295, and adding 1 to that in 32
        // bits would wrap to 0 and miss the join. Taking the larger end below keeps 1-20 whole
        // when 5-9 lies inside it.
        if (!juntas.empty() && f.primeira <= static_cast<std::uint64_t>(juntas.back().ultima) + 1)
            juntas.back().ultima = std::max(juntas.back().ultima, f.ultima);
        else
            juntas.push_back(f);
    }
    faixas = std::move(juntas);
}

// The first seeds both lists count, or nothing.
std::optional<faixa_sementes> em_comum(const std::vector<faixa_sementes>& a, const std::vector<faixa_sementes>& b) {
    // Two ranges overlap when each begins no later than the other ends; the overlap runs from the
    // later start to the earlier end. 1-10 and 8-12 share 8-10, while 1-5 and 6-9 merely touch and
    // share nothing. Neither list needs to be sorted.
    for (const faixa_sementes& x : a)
        for (const faixa_sementes& y : b)
            if (x.primeira <= y.ultima && y.primeira <= x.ultima)
                return faixa_sementes{std::max(x.primeira, y.primeira), std::min(x.ultima, y.ultima)};
    return std::nullopt;
}

// A projection without seasons gives 0.0 here rather than a division by zero.
double razao(long long a, long long b) { return b ? static_cast<double>(a) / static_cast<double>(b) : 0.0; }

valor_json ler_json(const std::string& linha) {
    valor_json v;
    leitor_json leitor(linha);
    if (!leitor.ler(v)) throw erro_projecao("not JSON: " + leitor.erro);
    return v;
}

// Returns a reference into `objeto`, so the parsed document must outlive its use. `onde` names the
// place in the error text.
const valor_json& exigir_campo(const valor_json& objeto, const std::string& nome, valor_json::tipo_t t,
                               const std::string& onde) {
    const valor_json* v = objeto[nome.c_str()];
    if (!v) throw erro_projecao(onde + " has no \"" + nome + "\"");
    // Indexed by the type's enum value, so the order of these words must follow the order of
    // valor_json::tipo_t.
    static const char* const TIPOS[] = {"null", "true or false", "a number", "a string", "a list", "an object"};
    if (v->tipo != t) throw erro_projecao(onde + ": \"" + nome + "\" is not " + TIPOS[t]);
    return *v;
}

// The number's own text as a whole number from `minimo`; `quem` names it in the refusal.
long long inteiro_de(const valor_json& v, const std::string& quem, long long minimo) {
    if (v.tipo != valor_json::NUMERO) throw erro_projecao(quem + " is not a number");
    const std::string& s = v.texto;
    char* fim = nullptr;
    // strtoll reports a number out of range just through errno and does not clear it on success,
    // so an old error would otherwise be taken for this one.
    errno = 0;
    const long long n = std::strtoll(s.c_str(), &fim, 10);
    // Text left over after the digits refuses "12.5" and "1e3", which are valid JSON numbers but
    // not plain whole ones; going by the text also avoids rounding large counts through a double.
    if (errno || *fim || n < minimo)
        throw erro_projecao(quem + " must be a whole number from " + std::to_string(minimo) + ", not " + s);
    return n;
}

long long inteiro(const valor_json& objeto, const std::string& nome, const std::string& onde, long long minimo) {
    return inteiro_de(exigir_campo(objeto, nome, valor_json::NUMERO, onde), onde + ": \"" + nome + "\"", minimo);
}

// Sums and products of counts, refused where they would not fit.
long long mais(long long a, long long b, const std::string& o_que) {
    long long r;
    // The builtin returns true when the exact sum does not fit, so a wrapped value is never
    // returned.
    if (__builtin_add_overflow(a, b, &r)) throw erro_projecao(o_que + " add up to more than a count can hold");
    return r;
}
long long vezes(long long a, long long b, const std::string& o_que) {
    long long r;
    if (__builtin_mul_overflow(a, b, &r)) throw erro_projecao(o_que + ": more seasons than a count can hold");
    return r;
}

// What K whole seasons of n clubs add up to, club by club and over all the clubs: one
// title a season, four places in the top four and four in the bottom four (all of them
// with fewer than four clubs), the positions 1 to n, and at most 6(n - 1) points a club
// (a win in each of its 2(n - 1) matches).
void conferir_temporadas(const projecao& p) {
    const long long k = p.temporadas, n = static_cast<long long>(p.clubes.size());
    const std::string o_que = std::to_string(k) + " seasons of " + std::to_string(n) + " clubs";
    const long long quatro = std::min<long long>(QUATRO, n);
    // For 10 seasons of 20 clubs this is 10 * 6 * 19 = 1140 points. Points have just this upper
    // limit per club; unlike the other counts, their total over all clubs is not compared with a
    // fixed figure.
    const long long maximo_pontos = vezes(k, 6 * (n - 1), o_que);
    long long titulos = 0, primeiros = 0, ultimos = 0, posicoes = 0;
    for (const projecao_clube& c : p.clubes) {
        // Bounds for one club: no count of places above the number of seasons, no more titles than
        // top-four finishes, since first place is one of them, and positions between first every
        // time and last every time. With 10 seasons of 20 clubs the position sum lies from 10 to
        // 200.
        if (c.titulos > k || c.quatro_primeiros > k || c.quatro_ultimos > k || c.titulos > c.quatro_primeiros ||
            c.soma_posicoes < k || c.soma_posicoes > vezes(k, n, o_que) || c.soma_pontos > maximo_pontos)
            throw erro_projecao(nomear_clube(c) + " has counts " + o_que + " cannot give");
        titulos = mais(titulos, c.titulos, "the titles");
        primeiros = mais(primeiros, c.quatro_primeiros, "the top-four places");
        ultimos = mais(ultimos, c.quatro_ultimos, "the bottom-four places");
        posicoes = mais(posicoes, c.soma_posicoes, "the positions");
    }
    // Compares a total over all clubs with the exact figure whole seasons must give, and puts both
    // numbers in the refusal.
    const auto deve = [&](long long soma, long long esperado, const char* o_que_soma) {
        if (soma != esperado)
            throw erro_projecao(std::string(o_que_soma) + " add up to " + std::to_string(soma) + ", where " + o_que +
                                " give " + std::to_string(esperado));
    };
    // 10 seasons of 20 clubs must give 10 titles, 40 top-four and 40 bottom-four places, and
    // positions adding up to 10 * 210 = 2100. A damaged count that still passes the per-club
    // bounds is caught here unless another one makes up for it.
    deve(titulos, k, "the titles");
    deve(primeiros, vezes(k, quatro, o_que), "the top-four places");
    deve(ultimos, vezes(k, quatro, o_que), "the bottom-four places");
    deve(posicoes, vezes(k, n * (n + 1) / 2, o_que), "the positions");
}

}  // namespace

// Adds one finished table and the seed it was played from. Nothing is checked here: positions are
// taken to run from 1 to the table's size, and the number of seasons matches the seed ranges as
// long as each seed is given once.
void somar_temporada(projecao& p, const std::vector<linha_tabela>& tabela, std::uint32_t semente) {
    const int n = static_cast<int>(tabela.size());
    ++p.temporadas;
    p.sementes.push_back({semente, semente});
    juntar_faixas(p.sementes);
    for (const linha_tabela& l : tabela) {
        projecao_clube& c = clube_de(p, l.cod, l.nome);
        // Each comparison adds 1 or 0. In a table of 20 the bottom four are positions above 16;
        // with four clubs or fewer, every club counts in both the top and the bottom four.
        c.titulos += l.posicao == 1;
        c.quatro_primeiros += l.posicao <= QUATRO;
        c.quatro_ultimos += l.posicao > n - QUATRO;
        c.soma_pontos += l.pontos;
        c.soma_posicoes += l.posicao;
    }
    ordenar(p);
}

// Adds `outra` into `p` after checking that both cover the same division and clubs and no common
// seed. On a refusal it throws and `p` is unchanged.
void somar(projecao& p, const projecao& outra) {
    // An empty total takes the first projection whole, division and clubs included; there is
    // nothing yet to compare it with.
    if (p.temporadas == 0) {
        p = outra;
        ordenar(p);
        return;
    }
    if (outra.divisao != p.divisao)
        throw erro_projecao("division " + std::to_string(outra.divisao) + ", where the lines before have division " +
                            std::to_string(p.divisao));
    if (outra.clubes.size() != p.clubes.size())
        throw erro_projecao(std::to_string(outra.clubes.size()) + " clubs, where the lines before have " +
                            std::to_string(p.clubes.size()));
    // With equal club counts and unique codes, finding each club of `outra` in `p` proves that the
    // two sets are the same, so the additions below append no club.
    for (const projecao_clube& c : outra.clubes) {
        const projecao_clube* d = achar(p, c.cod);
        if (!d) throw erro_projecao(nomear_clube(c) + ", not among the clubs of the lines before");
        // The same code under another name is another league's club, or an edited league.
        if (d->nome != c.nome)
            throw erro_projecao(nomear_clube(c) + ", where the lines before name club " + std::to_string(c.cod) +
                                " \"" + d->nome + "\"");
    }
    if (const std::optional<faixa_sementes> ambas = em_comum(p.sementes, outra.sementes))
        throw erro_projecao(nomear(*ambas) + ", counted by the lines before too: the same seasons would count twice");
    // Added into a copy, so a sum that does not fit leaves `p` as it was.
    projecao soma = p;
    soma.temporadas = mais(p.temporadas, outra.temporadas, "the seasons");
    soma.sementes.insert(soma.sementes.end(), outra.sementes.begin(), outra.sementes.end());
    // Runs over seeds 1-100 and 101-200 are written as the single range 1-200 from here on.
    juntar_faixas(soma.sementes);
    for (const projecao_clube& c : outra.clubes) {
        projecao_clube& d = clube_de(soma, c.cod, c.nome);
        const std::string de = " of " + nomear_clube(c);
        d.titulos = mais(d.titulos, c.titulos, "the titles" + de);
        d.quatro_primeiros = mais(d.quatro_primeiros, c.quatro_primeiros, "the top-four places" + de);
        d.quatro_ultimos = mais(d.quatro_ultimos, c.quatro_ultimos, "the bottom-four places" + de);
        d.soma_pontos = mais(d.soma_pontos, c.soma_pontos, "the points" + de);
        d.soma_posicoes = mais(d.soma_posicoes, c.soma_posicoes, "the positions" + de);
    }
    // Checked on the finished copy, before it replaces `p`.
    conferir_temporadas(soma);
    p = std::move(soma);
    ordenar(p);
}

std::string projecao_json(const projecao& p) {
    escritor_json j;
    // Calls chain on one writer, and each fim() closes the innermost open list or object, so the
    // nesting depends on their order.
    j.objeto().chave("projecao").objeto().chave("divisao").inteiro(p.divisao).chave("temporadas").inteiro(p.temporadas);
    j.chave("sementes").lista();
    for (const faixa_sementes& f : p.sementes) j.lista().inteiro(f.primeira).inteiro(f.ultima).fim();
    j.fim();
    j.chave("clubes").lista();
    // The whole sums are what projecao_de reads back. The parte_ and media_ figures are rounded
    // for readers of the line and ignored on the way in, so repeated joining loses no precision.
    for (const projecao_clube& c : p.clubes)
        j.objeto()
            .chave("cod").inteiro(c.cod)
            .chave("nome").texto(c.nome)
            .chave("titulos").inteiro(c.titulos)
            .chave("quatro_primeiros").inteiro(c.quatro_primeiros)
            .chave("quatro_ultimos").inteiro(c.quatro_ultimos)
            .chave("soma_pontos").inteiro(c.soma_pontos)
            .chave("soma_posicoes").inteiro(c.soma_posicoes)
            .chave("parte_titulos").decimal(razao(c.titulos, p.temporadas), 4)
            .chave("parte_quatro_primeiros").decimal(razao(c.quatro_primeiros, p.temporadas), 4)
            .chave("parte_quatro_ultimos").decimal(razao(c.quatro_ultimos, p.temporadas), 4)
            .chave("media_pontos").decimal(razao(c.soma_pontos, p.temporadas), 2)
            .chave("media_posicao").decimal(razao(c.soma_posicoes, p.temporadas), 2)
            .fim();
    // Closes the club list, the inner object and the outer object, in that order.
    return j.fim().fim().fim().resultado();
}

std::string projecao_texto(const projecao& p) {
    // Starts at 4, the width of the heading "club", and grows to the longest name as measured by
    // largura_utf8 rather than in bytes.
    std::size_t largura = 4;
    for (const projecao_clube& c : p.clubes) largura = std::max(largura, largura_utf8(c.nome));
    char linha[300];
    std::snprintf(linha, sizeof linha, "%lld season%s of division %d", p.temporadas, p.temporadas == 1 ? "" : "s",
                  p.divisao);
    std::string t = linha;
    for (std::size_t i = 0; i < p.sementes.size(); ++i) t += (i ? ", " : " (") + nomear(p.sementes[i]);
    t += p.sementes.empty() ? "\n" : ")\n";
    t += alinhado("club", largura);
    // Columns are 9 wide. The percentages below use 8 for the number and 1 for the sign, so they
    // line up with these headings. Names go straight into the string, so a long one is not cut by
    // the fixed buffer.
    std::snprintf(linha, sizeof linha, "%9s%9s%9s%9s%9s\n", "titles", "top 4", "bottom 4", "points", "position");
    t += linha;
    for (const projecao_clube& c : p.clubes) {
        t += alinhado(c.nome, largura);
        std::snprintf(linha, sizeof linha, "%8.1f%%%8.1f%%%8.1f%%%9.1f%9.1f\n", 100 * razao(c.titulos, p.temporadas),
                      100 * razao(c.quatro_primeiros, p.temporadas), 100 * razao(c.quatro_ultimos, p.temporadas),
                      razao(c.soma_pontos, p.temporadas), razao(c.soma_posicoes, p.temporadas));
        t += linha;
    }
    return t;
}

namespace {

// The seed ranges of a projection line: apart from each other, one seed a season.
std::vector<faixa_sementes> sementes_de(const valor_json& corpo, long long temporadas) {
    const valor_json& lista = exigir_campo(corpo, "sementes", valor_json::LISTA, "the projection");
    std::vector<faixa_sementes> faixas;
    // Counted in 64 bits: the full range 0-4294967295 holds 4294967296 seeds, one more than 32
    // bits can count.
    std::uint64_t contadas = 0;
    for (std::size_t i = 0; i < lista.itens.size(); ++i) {
        const valor_json& v = lista.itens[i];
        const std::string onde = "range " + std::to_string(i + 1) + " of \"sementes\"";
        if (v.tipo != valor_json::LISTA || v.itens.size() != 2)
            throw erro_projecao(onde + " is not [first seed, last seed]");
        long long ponta[2];
        for (int k = 0; k < 2; ++k) {
            ponta[k] = inteiro_de(v.itens[k], onde + ": its " + (k ? "last" : "first") + " seed", 0);
            // Checked while still 64 bits wide, because the cast to a 32-bit seed below would
            // silently turn 4294967296 into 0.
            if (ponta[k] > UINT32_MAX)
                throw erro_projecao(onde + ": " + std::to_string(ponta[k]) + " is beyond the last seed, " +
                                    std::to_string(UINT32_MAX));
        }
        if (ponta[0] > ponta[1]) throw erro_projecao(onde + " ends before it begins");
        const faixa_sementes f{static_cast<std::uint32_t>(ponta[0]), static_cast<std::uint32_t>(ponta[1])};
        // Compared with the ranges accepted so far, before this one joins them. Joining first
        // would hide a repeated seed inside a merged range.
        if (const std::optional<faixa_sementes> ambas = em_comum(faixas, {f}))
            throw erro_projecao("\"sementes\" names " + nomear(*ambas) + " twice");
        faixas.push_back(f);
        contadas += static_cast<std::uint64_t>(f.ultima) - f.primeira + 1;
    }
    // 1-100 and 201-250 name 150 seeds, so "temporadas" must be 150.
    if (contadas != static_cast<std::uint64_t>(temporadas))
        throw erro_projecao("\"sementes\" names " + std::to_string(contadas) + " seasons, where \"temporadas\" is " +
                            std::to_string(temporadas));
    juntar_faixas(faixas);
    return faixas;
}

// Builds a projection from a parsed line, refusing it at the first thing wrong. Fields it does not
// ask for are passed over inside the body and the clubs, but the outer object may hold "projecao"
// alone.
projecao projecao_de(const valor_json& doc) {
    if (doc.tipo != valor_json::OBJETO || doc.membros.size() != 1 || doc.membros[0].first != "projecao")
        throw erro_projecao("not a projection line ({\"projecao\":{...}})");
    const valor_json& corpo = exigir_campo(doc, "projecao", valor_json::OBJETO, "the line");
    projecao p;
    const long long divisao = inteiro(corpo, "divisao", "the projection", 0);
    // The largest int, tested before the cast so that a larger number is refused rather than
    // changed; the club code gets the same treatment.
    if (divisao > 2147483647) throw erro_projecao("the projection: \"divisao\" is too large");
    p.divisao = static_cast<int>(divisao);
    // From 1, since somar takes a total of 0 seasons as empty and would replace it.
    p.temporadas = inteiro(corpo, "temporadas", "the projection", 1);
    p.sementes = sementes_de(corpo, p.temporadas);
    const valor_json& clubes = exigir_campo(corpo, "clubes", valor_json::LISTA, "the projection");
    if (clubes.itens.empty()) throw erro_projecao("the projection has no clubs");
    const long long n = static_cast<long long>(clubes.itens.size());
    for (std::size_t i = 0; i < clubes.itens.size(); ++i) {
        const valor_json& v = clubes.itens[i];
        const std::string onde = "club " + std::to_string(i + 1) + " of the projection";
        if (v.tipo != valor_json::OBJETO) throw erro_projecao(onde + " is not an object");
        projecao_clube c;
        const long long cod = inteiro(v, "cod", onde, 0);
        if (cod > 2147483647) throw erro_projecao(onde + ": \"cod\" is too large");
        c.cod = static_cast<int>(cod);
        c.nome = exigir_campo(v, "nome", valor_json::TEXTO, onde).texto;
        c.titulos = inteiro(v, "titulos", onde, 0);
        c.quatro_primeiros = inteiro(v, "quatro_primeiros", onde, 0);
        c.quatro_ultimos = inteiro(v, "quatro_ultimos", onde, 0);
        c.soma_pontos = inteiro(v, "soma_pontos", onde, 0);
        c.soma_posicoes = inteiro(v, "soma_posicoes", onde, 1);
        // Looked up before the append, while p.clubes holds just the earlier clubs. Codes must be
        // unique for the matching in somar to hold.
        if (achar(p, c.cod)) throw erro_projecao("the projection names club " + std::to_string(c.cod) + " twice");
        p.clubes.push_back(c);
    }
    // Counts no run of whole seasons can give are a sign of a damaged line.
    if (n < 2) throw erro_projecao("the projection has one club; a season needs two or more");
    conferir_temporadas(p);
    ordenar(p);
    return p;
}

}  // namespace

// The parsed document is a temporary that lasts until projecao_de returns, and the result holds
// its own copies.
projecao ler_projecao(const std::string& linha) { return projecao_de(ler_json(linha)); }

// A projection line of a whole division of 40 clubs is about 16 KB; a line far longer
// is not one, and reading it whole would cost memory for nothing.
constexpr std::size_t LINHA_MAXIMA = 256 * 1024;

// Joins the projection lines of `entrada` into one, written to `saida` just at the end. The first
// bad line stops the work with a numbered message on `erros` and a return of 1, so no partial
// total is written.
int juntar_projecoes(std::FILE* entrada, std::FILE* saida, std::FILE* erros) {
    projecao soma;
    std::string linha;
    long long numero = 0;
    bool fim = false;
    while (!fim) {
        linha.clear();
        int c;
        // The length is tested as the line grows, so an endless line stops at 262145 characters
        // instead of filling memory; one of exactly 262144 is still accepted.
        while ((c = std::fgetc(entrada)) != EOF && c != '\n' && linha.size() <= LINHA_MAXIMA)
            linha += static_cast<char>(c);
        // A last line without a newline is still handled before the loop ends, while the empty
        // remainder after a final newline is not counted as a line.
        fim = c == EOF;
        if (fim && linha.empty()) break;
        ++numero;
        if (linha.size() > LINHA_MAXIMA) {
            std::fprintf(erros, "partida --juntar: line %lld of the input is longer than %zu bytes, far beyond a "
                                "projection's\n",
                         numero, LINHA_MAXIMA);
            return 1;
        }
        // Blank lines are skipped after being numbered, so messages match the input's own line
        // count. A carriage return counts as blank too, for input with CRLF line ends.
        if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            const valor_json doc = ler_json(linha);
            // A season's table among the projections (the whole output of --temporadas) is passed over.
            if (doc.tipo == valor_json::OBJETO && doc.membros.size() == 1 && doc.membros[0].first == "tabela" &&
                doc.membros[0].second.tipo == valor_json::LISTA)
                continue;
            // Each line is checked by itself first and then against the total, so the message
            // tells a damaged line from one that does not belong with the lines before.
            somar(soma, projecao_de(doc));
        } catch (const std::exception& e) {
            std::fprintf(erros, "partida --juntar: line %lld of the input: %s\n", numero, e.what());
            return 1;
        }
    }
    // A projection read has at least one season, so 0 here means that the input held nothing but
    // blank lines and season tables, or was empty.
    if (soma.temporadas == 0) {
        std::fputs("partida --juntar: no projection line on the input\n", erros);
        return 1;
    }
    std::fprintf(saida, "%s\n", projecao_json(soma).c_str());
    return 0;
}

}  // namespace jogo
