/*
 * Reads seasons of real league matches from CSV files and reduces them to averages and
 * percentages. ler_pasta opens each season file of a folder and passes its stream to ler_partidas,
 * which maps the header's columns and turns each row into a partida_real, with FALTA for a count
 * the row lacks. calcular_figuras then sums over the chosen seasons, taking for each figure the
 * rows that have what it needs, and gets each season's table summed up by resumir_tabela.
 * Malformed input is thrown as erro_ligas_reais with the file's name, and a figure with nothing to
 * divide by comes out as NaN.
 */
#include "ligas_reais.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <system_error>

namespace calibrar {
namespace {

// The order is a rule: a name's index here is its index in `numeros`, and the home and away counts
// of a pair stand side by side, which calcular_figuras relies on when it steps by two.
const char* const NOMES[NUM_COLUNAS] = {"FTHG", "FTAG", "HTHG", "HTAG", "HS", "AS", "HST", "AST",
                                        "HF",   "AF",   "HC",   "AC",   "HY", "AY", "HR", "AR"};
// The files' other columns: the date, the clubs, the results as letters, the referee.
const char* const OUTRAS[] = {"Date", "HomeTeam", "AwayTeam", "FTR", "HTR", "Referee"};
constexpr int CASA = NUM_COLUNAS, FORA = NUM_COLUNAS + 1;  // places of the clubs' names in `onde`

// Starts with one empty field, so there is always at least one and empty ones keep their place:
// "a,,b" gives three fields, and "a," gives "a" and "".
std::vector<std::string> separar(const std::string& linha) {
    std::vector<std::string> r(1);
    for (char c : linha)
        if (c == ',')
            r.emplace_back();
        else
            r.back().push_back(c);
    return r;
}

// A count as the files write it: digits alone, at most six of them.
bool contagem(const std::string& t, int& v) {
    // Six digits always fit an int, so stoi cannot throw; on refusal `v` is left untouched.
    if (t.empty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    v = std::stoi(t);
    return true;
}

// `n` counts blank lines too, so that error messages give the line's real place in the file. A
// line holding only a carriage return is blank as well. False means either the end or a read
// error; ler_partidas tells them apart afterwards.
bool linha_seguinte(std::istream& in, std::string& linha, long long& n) {
    while (std::getline(in, linha)) {
        ++n;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (!linha.empty()) return true;
    }
    return false;
}

std::string onde_esta(const std::string& nome, long long n) { return nome + ": line " + std::to_string(n); }

double razao(double a, double b) { return b > 0 ? a / b : NAN; }

}  // namespace

std::vector<partida_real> ler_partidas(std::istream& in, const std::string& nome) {
    std::string linha;
    long long n = 0;
    if (!linha_seguinte(in, linha, n)) throw erro_ligas_reais(nome + ": no header: the file is empty");
    const std::vector<std::string> cabecalho = separar(linha);
    // onde[c]: the column's place in a row, or -1 where the header lacks it.
    int onde[NUM_COLUNAS + 2];
    std::fill(std::begin(onde), std::end(onde), -1);
    bool alguma = false;
    // Columns may come in any order. The first pass only places the known ones, so that a file
    // with no header at all gets its own message below instead of a complaint about its first
    // field.
    for (std::size_t i = 0; i < cabecalho.size(); ++i) {
        const std::string& c = cabecalho[i];
        int k = -1;
        for (int j = 0; j < NUM_COLUNAS; ++j)
            if (c == NOMES[j]) k = j;
        if (c == "HomeTeam") k = CASA;
        if (c == "AwayTeam") k = FORA;
        const bool outra = std::find(std::begin(OUTRAS), std::end(OUTRAS), c) != std::end(OUTRAS);
        if (k < 0 && !outra) continue;
        alguma = true;
        if (k >= 0 && onde[k] >= 0)
            throw erro_ligas_reais(onde_esta(nome, n) + ", field " + c + ": the column is named twice");
        if (k >= 0) onde[k] = static_cast<int>(i);
    }
    if (!alguma)
        throw erro_ligas_reais(onde_esta(nome, n) + ": no header (the first line names no column the files have: \"" +
                               cabecalho[0] + "\")");
    for (std::size_t i = 0; i < cabecalho.size(); ++i) {
        const std::string& c = cabecalho[i];
        const bool conhecida = std::find(std::begin(NOMES), std::end(NOMES), c) != std::end(NOMES) ||
                               std::find(std::begin(OUTRAS), std::end(OUTRAS), c) != std::end(OUTRAS);
        if (!conhecida)
            throw erro_ligas_reais(onde_esta(nome, n) + ", field " + std::to_string(i + 1) + ": unknown column \"" + c +
                                   "\"");
    }
    // Only the clubs and the final score are required of the header; any other count may be
    // missing and is then FALTA in every row.
    const std::pair<int, const char*> precisas[] = {
        {CASA, "HomeTeam"}, {FORA, "AwayTeam"}, {FTHG, "FTHG"}, {FTAG, "FTAG"}};
    for (const auto& [k, c] : precisas)
        if (onde[k] < 0) throw erro_ligas_reais(onde_esta(nome, n) + ": the header has no column " + c);

    std::vector<partida_real> r;
    while (linha_seguinte(in, linha, n)) {
        const std::vector<std::string> campos = separar(linha);
        if (campos.size() > cabecalho.size())
            throw erro_ligas_reais(onde_esta(nome, n) + " has " + std::to_string(campos.size()) +
                                   " fields, the header " + std::to_string(cabecalho.size()));
        // A short row lacks the columns past its end, as an empty field lacks its own.
        const auto campo = [&](int k) -> std::string {
            return onde[k] >= 0 && onde[k] < static_cast<int>(campos.size()) ? campos[onde[k]] : "";
        };
        partida_real p;
        p.casa = campo(CASA);
        p.fora = campo(FORA);
        for (int k = 0; k < NUM_COLUNAS; ++k) {
            const std::string t = campo(k);
            // FALTA is set first and stays when the field is empty; only text that is no count is
            // an error.
            p.numeros[k] = FALTA;
            if (!t.empty() && !contagem(t, p.numeros[k]))
                throw erro_ligas_reais(onde_esta(nome, n) + ", field " + NOMES[k] + ": \"" + t +
                                       "\" is not a count (digits alone)");
        }
        r.push_back(std::move(p));
    }
    // The loop ends the same way at the end of the file and on a failed read, so without this a
    // partial season would pass for a whole one.
    if (in.bad()) throw erro_ligas_reais(nome + ": cannot be read");
    return r;
}

std::vector<temporada_real> ler_pasta(const std::filesystem::path& pasta) {
    namespace fs = std::filesystem;
    std::error_code e;
    fs::directory_iterator it(pasta, e);
    if (e) throw erro_ligas_reais(pasta.string() + ": cannot be read: " + e.message());
    static const std::regex FORMA("(.+)-season-([0-9]{2})([0-9]{2})\\.csv");
    std::vector<temporada_real> r;
    for (const fs::directory_entry& a : it) {
        const std::string nome = a.path().filename().string();
        // Files with other extensions are passed over, but a .csv with a wrong name is an error.
        if (a.path().extension() != ".csv") continue;
        std::smatch m;
        // The remainder lets the century turn: 1819 passes as 18 + 1 = 19, and 9900 as (99 + 1) %
        // 100 = 0.
        const bool certo = std::regex_match(nome, m, FORMA) && (std::stoi(m[2]) + 1) % 100 == std::stoi(m[3]);
        if (!certo)
            throw erro_ligas_reais(a.path().string() + ": not a season's name, <league>-season-<YYYY>.csv with " +
                                   "YYYY two years running (1819)");
        std::ifstream in(a.path());
        if (!in) throw erro_ligas_reais(a.path().string() + ": cannot be opened: " + std::strerror(errno));
        temporada_real t;
        t.liga = m[1];
        // The season's first year, with 50 as the pivot: 93 becomes 1993 and 18 becomes 2018.
        t.ano = std::stoi(m[2]) + (std::stoi(m[2]) >= 50 ? 1900 : 2000);
        t.partidas = ler_partidas(in, a.path().string());
        r.push_back(std::move(t));
    }
    if (r.empty()) throw erro_ligas_reais(pasta.string() + ": no <league>-season-<YYYY>.csv file");
    // A directory is listed in no set order; sorting makes the result the same on every run.
    std::sort(r.begin(), r.end(), [](const temporada_real& a, const temporada_real& b) {
        return a.liga != b.liga ? a.liga < b.liga : a.ano < b.ano;
    });
    return r;
}

figuras_reais calcular_figuras(const std::vector<const temporada_real*>& temporadas) {
    // Sums over the rows that have what each figure needs, and their counts.
    struct soma {
        double valor = 0, linhas = 0;
    };
    soma gols_casa, gols_fora, resultado[3], zero_a_zero, primeiro_tempo, gols_ate_fim, no_alvo, chutes_conferidos;
    soma contados[NUM_COLUNAS / 2];  // HS+AS, HST+AST, ... by pair
    std::vector<double> campeao, lanterna, desvio;
    const auto tem = [](const partida_real& p, std::initializer_list<coluna> cs) {
        return std::all_of(cs.begin(), cs.end(), [&](coluna c) { return p.numeros[c] != FALTA; });
    };
    for (const temporada_real* t : temporadas) {
        std::map<std::string, std::pair<double, double>> clubes;  // name: points, matches
        for (const partida_real& p : t->partidas) {
            const int* v = p.numeros;
            // Halving the index gives both columns of a pair one slot: HS and AS, at 4 and 5,
            // share slot 2. A row counts for a pair only when it has both sides.
            for (int k = HS; k < NUM_COLUNAS; k += 2)
                if (v[k] != FALTA && v[k + 1] != FALTA)
                    contados[k / 2].valor += v[k] + v[k + 1], contados[k / 2].linhas += 1;
            // Both totals come from the same rows, so the share on target is not skewed by rows
            // that have shots but no shots on target.
            if (tem(p, {HS, AS, HST, AST})) no_alvo.valor += v[HST] + v[AST], chutes_conferidos.valor += v[HS] + v[AS];
            if (!tem(p, {FTHG, FTAG})) continue;
            const int h = v[FTHG], a = v[FTAG];
            gols_casa.valor += h, gols_fora.valor += a, gols_casa.linhas += 1;
            resultado[h > a ? 0 : h == a ? 1 : 2].valor += 1;
            zero_a_zero.valor += h == 0 && a == 0;
            // The full-time goals are summed again over just the rows with a half-time score: a
            // 2-1 that stood 1-0 at the break adds 1 and 3.
            if (tem(p, {HTHG, HTAG})) primeiro_tempo.valor += v[HTHG] + v[HTAG], gols_ate_fim.valor += h + a;
            if (p.casa.empty() || p.fora.empty()) continue;
            clubes[p.casa].first += h > a ? 3 : h == a ? 1 : 0, clubes[p.casa].second += 1;
            clubes[p.fora].first += a > h ? 3 : h == a ? 1 : 0, clubes[p.fora].second += 1;
        }
        // A season that names no clubs has no table, and resumir_tabela needs at least one entry.
        if (clubes.empty()) continue;
        std::vector<double> pts;
        // Points are scaled to a 38-match season so that leagues of different sizes compare: 68
        // points from 34 matches become 76. A club is entered only with a match, so the divisor is
        // never zero.
        for (const auto& [nome, c] : clubes) pts.push_back(38 * c.first / c.second);
        const pontos_da_tabela tabela = resumir_tabela(pts);
        campeao.push_back(tabela.campeao);
        lanterna.push_back(tabela.lanterna);
        desvio.push_back(tabela.desvio);
    }
    // Each season weighs the same here, however many matches it has.
    const auto media = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return razao(s, static_cast<double>(v.size()));
    };
    figuras_reais f;
    const double n = gols_casa.linhas, gols = gols_casa.valor + gols_fora.valor;
    f.partidas = static_cast<long long>(n);
    f.gols = razao(gols, n);
    f.parte_casa = 100 * razao(gols_casa.valor, gols);
    f.vitorias_casa = 100 * razao(resultado[0].valor, n);
    f.empates = 100 * razao(resultado[1].valor, n);
    f.vitorias_fora = 100 * razao(resultado[2].valor, n);
    f.zero_a_zero = 100 * razao(zero_a_zero.valor, n);
    f.parte_primeiro_tempo = 100 * razao(primeiro_tempo.valor, gols_ate_fim.valor);
    // Both sides' counts together, per match that has them; each pair therefore has its own number
    // of matches.
    const auto por_partida = [&](coluna c) { return razao(contados[c / 2].valor, contados[c / 2].linhas); };
    f.chutes = por_partida(HS);
    f.chutes_no_alvo = por_partida(HST);
    f.parte_no_alvo = 100 * razao(no_alvo.valor, chutes_conferidos.valor);
    f.faltas = por_partida(HF);
    f.escanteios = por_partida(HC);
    f.amarelos = por_partida(HY);
    f.vermelhos = por_partida(HR);
    f.campeao = media(campeao);
    f.lanterna = media(lanterna);
    f.desvio_pontos = media(desvio);
    return f;
}

// `pontos` must not be empty, as the extremes are dereferenced. The deviation divides by the
// number of clubs, not one less: 70 and 50 points give a mean of 60 and a deviation of 10.
pontos_da_tabela resumir_tabela(const std::vector<double>& pontos) {
    const auto [menor, maior] = std::minmax_element(pontos.begin(), pontos.end());
    double m = 0, var = 0;
    for (double x : pontos) m += x / pontos.size();
    for (double x : pontos) var += (x - m) * (x - m) / pontos.size();
    return {*maior, *menor, std::sqrt(var)};
}

}  // namespace calibrar
