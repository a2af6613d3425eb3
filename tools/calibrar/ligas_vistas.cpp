/*
 * Splits the seasons read from a folder by league and by whether they started in 2020, works out
 * figures for each group, and formats them for the terminal. ler_ligas fills three parallel
 * vectors: entry i of the names, of com_publico and of sem_publico is the same league, and
 * premier-league is entry 0 or the read fails. real and real_sem_publico lean on that entry for
 * the figure they put before the range, and imprimir_reais walks the same vectors column by
 * column. A figure the data lacks travels as NaN until numero turns it into "-".
 */
#include "ligas_vistas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace calibrar {
namespace {

constexpr int SEM_PUBLICO = 2020;  // the season 2020/21
// The first word must equal the league part of the file names, the second is only a column
// heading. The order here is the order of the columns, and the first entry is the league ler_ligas
// insists on.
const char* const CINCO[][2] = {{"premier-league", "England"}, {"la-liga", "Spain"}, {"bundesliga", "Germany"},
                                {"serie-a", "Italy"},          {"ligue-1", "France"}};

// A league outside the five is headed by its file name's own word.
std::string pais(const std::string& liga) {
    for (const auto& c : CINCO)
        if (liga == c[0]) return c[1];
    return liga;
}

}  // namespace

ligas_lidas ler_ligas(const std::string& pasta) {
    const std::vector<temporada_real> ts = ler_pasta(pasta);
    ligas_lidas r;
    // The five go in first, files or no files, to fix their order; those without a season are
    // dropped in the loop below.
    for (const auto& c : CINCO) r.nomes.push_back(c[0]);
    for (const temporada_real& t : ts)
        if (std::find(r.nomes.begin(), r.nomes.end(), t.liga) == r.nomes.end()) r.nomes.push_back(t.liga);
    // Index 0 holds the seasons with crowds, index 1 those of 2020/21. The pointers lead into
    // `ts`, which stays unchanged until the figures are worked out.
    std::vector<const temporada_real*> todas[2];
    std::vector<std::string> presentes;
    for (const std::string& liga : r.nomes) {
        std::vector<const temporada_real*> sel[2];
        // The comparison is the index: a season starting in 2019 gives 0, one starting in 2020
        // gives 1.
        for (const temporada_real& t : ts)
            if (t.liga == liga) sel[t.ano == SEM_PUBLICO].push_back(&t), todas[t.ano == SEM_PUBLICO].push_back(&t);
        // A league with seasons in just one group stays, and gets an entry in both vectors so that
        // the indices keep matching; the empty group's figures have no matches behind them.
        if (sel[0].empty() && sel[1].empty()) continue;
        presentes.push_back(liga);
        r.com_publico.push_back(calcular_figuras(sel[0]));
        r.sem_publico.push_back(calcular_figuras(sel[1]));
    }
    // premier-league is the first candidate, so if it has any season it is the first one present;
    // looking at entry 0 is enough.
    if (presentes.empty() || presentes[0] != CINCO[0][0])
        throw std::runtime_error(pasta + ": no " + CINCO[0][0] +
                                 "-season-<YYYY>.csv, the league the figures are set beside");
    // The candidates give way to the leagues present, which makes the names line up with the two
    // figure vectors.
    r.nomes = presentes;
    r.todas_com_publico = calcular_figuras(todas[0]);
    r.todas_sem_publico = calcular_figuras(todas[1]);
    return r;
}

std::string numero(const char* formato, double v) {
    if (std::isnan(v)) return "-";
    char t[32];
    std::snprintf(t, sizeof t, formato, v);
    return t;
}

namespace {

std::string ingles_e_faixa(const std::vector<figuras_reais>& ligas, campo_real campo, const char* formato) {
    // Starting from the opposite infinities, the first figure held sets both ends. Leagues with
    // 2.70, NaN and 3.10 give "2.70 (2.70-3.10)".
    double menor = INFINITY, maior = -INFINITY;
    for (const figuras_reais& f : ligas)
        if (!std::isnan(f.*campo)) menor = std::min(menor, f.*campo), maior = std::max(maior, f.*campo);
    // Entry 0 must exist, which ler_ligas guarantees by throwing when premier-league is absent.
    const std::string ingles = numero(formato, ligas[0].*campo);
    // Still infinite means that no league holds the figure: a bare "-" is returned, without a
    // range.
    if (std::isinf(menor)) return ingles;
    return ingles + " (" + numero(formato, menor) + "-" + numero(formato, maior) + ")";
}

}  // namespace

std::string real(const ligas_lidas& r, campo_real campo, const char* formato) {
    return ingles_e_faixa(r.com_publico, campo, formato);
}

std::string real_sem_publico(const ligas_lidas& r, campo_real campo, const char* formato) {
    return ingles_e_faixa(r.sem_publico, campo, formato);
}

void imprimir_reais(const ligas_lidas& r) {
    const auto cabecalho = [&](const char* titulo) {
        std::printf("%-40s", titulo);
        for (const std::string& l : r.nomes) std::printf(" %13s", pais(l).c_str());
        std::printf(" %13s\n", r.nomes.size() == 5 ? "five leagues" : "together");
    };
    std::printf("\n");
    cabecalho("real leagues, 2010/11-2024/25 but 2020/21");
    // `valores` must point to at least as many strings as there are leagues. The widths repeat
    // those of `cabecalho`, or the columns would drift from their headings.
    const auto linha = [&](const char* o_que, const std::string* valores, const std::string& todas) {
        std::printf("%-40s", o_que);
        for (std::size_t i = 0; i < r.nomes.size(); ++i) std::printf(" %13s", valores[i].c_str());
        std::printf(" %13s\n", todas.c_str());
    };
    const struct {
        const char* o_que;
        campo_real campo;
        const char* formato;
    } figuras[] = {
        {"goals a match", &figuras_reais::gols, "%.2f"},
        {"  of them scored at home, %", &figuras_reais::parte_casa, "%.1f"},
        {"  of them before half time, %", &figuras_reais::parte_primeiro_tempo, "%.1f"},
        {"home wins, %", &figuras_reais::vitorias_casa, "%.1f"},
        {"draws, %", &figuras_reais::empates, "%.1f"},
        {"away wins, %", &figuras_reais::vitorias_fora, "%.1f"},
        {"0-0, %", &figuras_reais::zero_a_zero, "%.1f"},
        {"shots a match (both sides)", &figuras_reais::chutes, "%.1f"},
        {"  on target a match", &figuras_reais::chutes_no_alvo, "%.1f"},
        {"  on target, %", &figuras_reais::parte_no_alvo, "%.1f"},
        {"fouls a match", &figuras_reais::faltas, "%.1f"},
        {"corners a match", &figuras_reais::escanteios, "%.1f"},
        {"yellow cards a match", &figuras_reais::amarelos, "%.2f"},
        {"red cards a match", &figuras_reais::vermelhos, "%.2f"},
        {"champion's points (38 matches, mean)", &figuras_reais::campeao, "%.1f"},
        {"bottom club's points (38 matches, mean)", &figuras_reais::lanterna, "%.1f"},
        {"spread of a season's points (sd, mean)", &figuras_reais::desvio_pontos, "%.1f"},
    };
    std::vector<std::string> v(r.nomes.size());
    // The match count is a long long, so a campo_real cannot point to it; it gets its own row
    // ahead of the loop.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::to_string(r.com_publico[i].partidas);
    linha("matches", v.data(), std::to_string(r.todas_com_publico.partidas));
    for (const auto& f : figuras) {
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = numero(f.formato, r.com_publico[i].*f.campo);
        linha(f.o_que, v.data(), numero(f.formato, r.todas_com_publico.*f.campo));
    }
    std::printf("\n");
    cabecalho("2020/21, without crowds (other seasons)");
    const auto junto = [](const figuras_reais& sem, const figuras_reais& com, campo_real c) {
        return numero("%.1f", sem.*c) + " (" + numero("%.1f", com.*c) + ")";
    };
    const std::pair<const char*, campo_real> comparadas[] = {
        {"home wins, %", &figuras_reais::vitorias_casa},
        {"away wins, %", &figuras_reais::vitorias_fora},
        {"home share of goals, %", &figuras_reais::parte_casa}};
    for (const auto& [o_que, c] : comparadas) {
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = junto(r.sem_publico[i], r.com_publico[i], c);
        linha(o_que, v.data(), junto(r.todas_sem_publico, r.todas_com_publico, c));
    }
}

}  // namespace calibrar
