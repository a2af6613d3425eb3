// make calibrar: plays N seasons of a division of the league in data/ (the seasons
// `partida --temporada` plays, on threads) and sets the football they show beside a
// real top division's, each figure with the range the rules profile is tuned to. A client
// of libpartida's C interface: the league opened and the seasons played through it, each
// match and table read as the numbers it hands over. The real figures are worked out from
// the real leagues' match files (ligas_reais/ beside this source, or the folder --reais names).
// The same seasons are then played with every ground empty, beside 2020/21's, played
// without crowds.
//   calibrar [--reais folder] [seasons > 0] [first seed] [division] [threads]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "comum/barra_progresso.h"
#include "comum/numero.h"
#include "lances.h"
#include "ligas_vistas.h"
#include "partida.h"

namespace {

struct partida_lida {
    int casa, fora;          // club indices
    int gols[2], chutes[2];  // home, away
    int posse_casa;          // %
};

// One season's numbers, filled by the callbacks below: the matches by receber_partida, the scorers
// by receber_linha and the points by receber_tabela.
struct temporada_lida {
    std::vector<partida_lida> partidas;
    std::map<int, int> pontos;  // club index: points
    std::map<int, int> gols_do_jogador;  // a player's code: his goals
};

// Why a call of the interface failed, as an exception; the message freed.
void conferir(int codigo, partida_erro& erro) {
    if (codigo == PARTIDA_OK) return;
    // The text is copied before partida_erro_liberar releases it, since the exception outlives
    // `erro`. Without a text the message is the number, as in "code 3".
    const std::string mensagem = erro.mensagem ? erro.mensagem : "code " + std::to_string(codigo);
    partida_erro_liberar(&erro);
    throw std::runtime_error(mensagem);
}

// A club's level: the mean of every skill rating of its players and keepers in the league.
std::map<int, double> nivel_dos_clubes(const partida_liga* liga) {
    std::map<int, double> r;
    partida_erro erro;
    partida_erro_iniciar(&erro);
    for (int c = 0; c < partida_liga_num_clubes(liga); ++c) {
        double soma = 0, n = 0;
        for (int i = 0; i < partida_liga_num_jogadores(liga, c); ++i) {
            partida_jogador j;
            partida_jogador_iniciar(&j);
            conferir(partida_liga_jogador(liga, c, i, &j, &erro), erro);
            // A keeper brings three ratings and an outfield player eight, each weighing the same.
            // A keeper with 60, 70 and 80 and an outfield player with eight 50s give (210 + 400) /
            // 11, about 55.5.
            const std::vector<int> notas =
                j.goleiro ? std::vector<int>{j.defesa, j.reflexo, j.saidagol}
                          : std::vector<int>{j.velocidade, j.chute, j.passe, j.finta, j.cruzamento, j.cabeceio,
                                             j.desarme, j.intercep};
            for (int v : notas) soma += v, n += 1;
        }
        // A club without players gets no entry, so a later nivel.at on it throws instead of
        // reading a level of 0.
        if (n > 0) r[c] = soma / n;
    }
    return r;
}

// What the seasons hand over, gathered season by season; a progress bar on a terminal.
struct coleta {
    // Starts with one empty season so that the callbacks have a ts.back() to write to from the
    // first match on.
    std::vector<temporada_lida> ts{1};
    // Added up over all the seasons of a run, unlike the scorers, which are kept season by season.
    calibrar::lances lances;
    std::string erro_de_linha;  // a line that could not be read stops the run
    jogo::barra_progresso barra{stderr};
};

int receber_partida(void* dados, const partida_disputada* d) {
    partida_lida p{};
    p.casa = d->mandante;
    p.fora = d->visitante;
    // Side 0 is the home side and side 1 the away side, the order every later count relies on.
    for (int l = 0; l < 2; ++l) p.gols[l] = d->lado[l].gols, p.chutes[l] = d->lado[l].chutes;
    p.posse_casa = d->lado[0].posse;
    static_cast<coleta*>(dados)->ts.back().partidas.push_back(p);
    return 0;
}

// Each line: a match's is read for the football under its score (a table's adds nothing).
int receber_linha(void* dados, const char* texto, std::size_t n) {
    coleta& c = *static_cast<coleta*>(dados);
    // No exception may leave through the C interface that calls this. The text is kept in the
    // collection, 1 is returned to stop, and jogar throws it once the call is back.
    try {
        calibrar::somar_linha(std::string(texto, n), c.lances, c.ts.back().gols_do_jogador);
    } catch (const std::exception& e) {
        c.erro_de_linha = e.what();
        return 1;
    }
    return 0;
}

// The table closes its season: its points go into the current entry, then a new empty entry is
// opened for the next season. This counts on a season's matches and lines coming before its table.
int receber_tabela(void* dados, const partida_tabela* t) {
    std::vector<temporada_lida>& ts = static_cast<coleta*>(dados)->ts;
    for (int i = 0; i < t->num_linhas; ++i) ts.back().pontos[t->linhas[i].clube] = t->linhas[i].pontos;
    ts.emplace_back();
    return 0;
}

int avancar(void* dados, long long feitas, long long total) {
    static_cast<coleta*>(dados)->barra.mostrar(feitas, total);
    return 0;
}

// The seasons of `liga` as `o` says, gathered into `c`.
void jogar(const partida_liga* liga, const partida_opcoes_temporada& o, coleta& c) {
    partida_erro erro;
    partida_erro_iniciar(&erro);
    partida_destino_temporada d;
    partida_destino_temporada_iniciar(&d);
    // The library hands this pointer back as the first argument of each callback, which casts it
    // to coleta; `c` must therefore outlive the call below.
    d.dados = &c;
    d.disputada = receber_partida;
    d.tabela = receber_tabela;
    d.linha = receber_linha;
    d.progresso = avancar;
    char* texto = nullptr;
    const int codigo = partida_temporadas_receber(liga, &o, &d, &texto, &erro);
    // Taken off before anything else is written, as the bar and the messages share stderr.
    c.barra.apagar();
    if (texto) std::fputs(texto, stderr);
    partida_liberar(texto);
    // Looked at before `codigo`, so that a run stopped by receber_linha reports the line it could
    // not read and not merely that the call failed.
    if (!c.erro_de_linha.empty()) throw std::runtime_error(c.erro_de_linha);
    conferir(codigo, erro);
    // After 10 seasons `ts` has 11 entries. Left in, the empty one would count as a season in the
    // means and hand resumir_tabela a table without clubs.
    c.ts.pop_back();  // the empty one after the last table
}

// The league of `pasta` with every ground empty: a copy of its data/ in a temporary folder
// whose manager's file gives the supporters' share of the ground (`apoiotorcida`, its
// fourth word) as 0, so each crowd is the few hundred a poor turnout draws.
struct liga_vazia {
    std::filesystem::path pasta;
    explicit liga_vazia(const std::filesystem::path& origem) {
        // A writable array, not a pointer to a literal: mkdtemp puts the folder's real name over
        // the X's.
        char modelo[] = "/tmp/calibrar-vazio-XXXXXX";
        if (!mkdtemp(modelo)) throw std::runtime_error("cannot make a temporary folder for the empty grounds");
        pasta = modelo;
        // Only the copy is altered below; the league's own data/ stays as it was.
        std::filesystem::copy(origem / "data", pasta / "data", std::filesystem::copy_options::recursive);
        const std::filesystem::path player = pasta / "data" / "config" / "player.txt";
        std::ifstream in(player, std::ios::binary);
        std::vector<std::string> palavras;
        // All the words are read before the same file is opened for writing, because opening it
        // with trunc empties it.
        for (std::string p; in >> p;) palavras.push_back(p);
        // Exactly four words are required, which also makes index 3 valid below.
        if (palavras.size() != 4) throw std::runtime_error("data/config/player.txt: not the 4 words of a manager");
        palavras[3] = "0";
        std::ofstream out(player, std::ios::binary | std::ios::trunc);
        out << palavras[0] << ' ' << palavras[1] << ' ' << palavras[2] << ' ' << palavras[3] << '\n';
        if (!out) throw std::runtime_error("cannot write the empty grounds' player.txt");
    }
    ~liga_vazia() {
        // With an error_code, remove_all reports a folder it cannot delete through `e` instead of
        // throwing, and a destructor must not throw.
        std::error_code e;
        std::filesystem::remove_all(pasta, e);
    }
    // The object owns its folder: a copy would delete it while the other still used it.
    liga_vazia(const liga_vazia&) = delete;
    liga_vazia& operator=(const liga_vazia&) = delete;
};

// Spearman's rank correlation (ties take their mean rank).
std::vector<double> postos(const std::vector<double>& v) {
    // The positions are sorted and not the values, so each rank can be written back to the place
    // its value came from.
    std::vector<int> ordem(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) ordem[i] = static_cast<int>(i);
    std::sort(ordem.begin(), ordem.end(), [&](int a, int b) { return v[a] < v[b]; });
    std::vector<double> r(v.size());
    // Each round takes a run of equal values, i to k, and gives them all the mean of their ranks,
    // counted from 1. For {5, 3, 5} the 3 gets 1 and the two 5s, at positions 1 and 2, get (1 + 2)
    // / 2 + 1 = 2.5.
    for (std::size_t i = 0; i < ordem.size();) {
        std::size_t k = i;
        while (k + 1 < ordem.size() && v[ordem[k + 1]] == v[ordem[i]]) ++k;
        for (std::size_t m = i; m <= k; ++m) r[ordem[m]] = (i + k) / 2.0 + 1;
        i = k + 1;
    }
    return r;
}
// The sums are left undivided by n because it cancels out in the quotient. Both vectors must have
// the same length, entry i of one belonging to entry i of the other.
double pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) ma += a[i] / n, mb += b[i] / n;
    double c = 0, va = 0, vb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        c += (a[i] - ma) * (b[i] - mb);
        va += (a[i] - ma) * (a[i] - ma);
        vb += (b[i] - mb) * (b[i] - mb);
    }
    // A series without variation, or an empty one, has no correlation; 0 is returned in place of a
    // division by zero.
    return va > 0 && vb > 0 ? c / std::sqrt(va * vb) : 0;
}
// Working on ranks, it weighs order and not size: levels 50, 60, 90 against points 30, 45, 46 give
// 1.
double spearman(const std::vector<double>& a, const std::vector<double>& b) { return pearson(postos(a), postos(b)); }

struct linha_tabela {
    const char* o_que;
    double aqui;  // NaN: the seasons' numbers do not hold it
    const char* formato;
    std::string real;
    // Both ends count as inside. An infinite end leaves that side open, and two infinite ends mean
    // the row has no target.
    double minimo, maximo;  // the target range
};

void imprimir(const std::vector<linha_tabela>& ls) {
    std::printf("%-44s %10s   %-26s %s\n", "", "here", "real: England (5 leagues)", "target");
    for (const linha_tabela& l : ls) {
        char alvo[48];
        const std::string aqui = calibrar::numero(l.formato, l.aqui);
        const bool sem_alvo = std::isinf(l.minimo) && std::isinf(l.maximo);
        if (sem_alvo)
            std::snprintf(alvo, sizeof alvo, "-");
        else if (std::isinf(l.maximo))
            std::snprintf(alvo, sizeof alvo, "at least %g", l.minimo);
        else if (std::isinf(l.minimo))
            std::snprintf(alvo, sizeof alvo, "at most %g", l.maximo);
        else
            std::snprintf(alvo, sizeof alvo, "%g to %g", l.minimo, l.maximo);
        // The unrounded value is compared, so 2.904 against 2.5 to 2.9 prints as 2.90 and is still
        // OUT. NaN fails both comparisons, so a figure that is missing but has a target reads "-"
        // and OUT.
        const bool dentro = l.aqui >= l.minimo && l.aqui <= l.maximo;
        std::printf("%-44s %10s   %-26s %-14s %s\n", l.o_que, aqui.c_str(), l.real.c_str(), alvo,
                    sem_alvo ? ""
                    : dentro ? "ok"
                             : "OUT");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string pasta_reais = CALIBRAR_LIGAS_REAIS;
    // Recognised only as the first argument, and only with a folder after it.
    if (argc >= 3 && std::string(argv[1]) == "--reais") {
        pasta_reais = argv[2];
        // The program's name is carried along before the shift, so the rest reads as if the option
        // had not been there: "calibrar --reais x 20" leaves argc at 2 with "20" in argv[1].
        argv[2] = argv[0];
        argc -= 2, argv += 2;
    }
    long long n = 10, primeira = 1, divisao = 1, fios = 2;
    // An argument not given passes its test and leaves the default above. The upper bounds also
    // keep the values within the narrower types they are cast to further down; the seed's is the
    // largest 32-bit number.
    const bool certo = (argc <= 1 || jogo::ler_inteiro(argv[1], 1, 100000, n)) &&
                       (argc <= 2 || jogo::ler_inteiro(argv[2], 0, 0xFFFFFFFFll, primeira)) &&
                       (argc <= 3 || jogo::ler_inteiro(argv[3], 1, 1000, divisao)) &&
                       (argc <= 4 || jogo::ler_inteiro(argv[4], 1, 256, fios)) && argc <= 5;
    if (!certo) {
        std::fprintf(stderr, "usage: calibrar [--reais folder] [seasons > 0] [first seed] [division] [threads]\n");
        // 2 is for wrong arguments; a failure during the work returns 1.
        return 2;
    }
    try {
        // The real files first: a broken one stops the tool before the seasons are played.
        const calibrar::ligas_lidas reais = calibrar::ler_ligas(pasta_reais);
        partida_erro erro;
        partida_erro_iniciar(&erro);
        partida_liga* aberta = nullptr;
        // The league is opened in the current folder, and liga_vazia copies data/ from there too,
        // so the tool has to be run from the folder that holds data/.
        conferir(partida_liga_abrir(".", &aberta, &erro), erro);
        // From here the pointer closes the league on every way out of the block, exceptions
        // included.
        const std::unique_ptr<partida_liga, void (*)(partida_liga*)> liga(aberta, partida_liga_fechar);
        std::istringstream avisos(partida_liga_avisos(liga.get()));
        for (std::string aviso; std::getline(avisos, aviso);) std::fprintf(stderr, "calibrar: %s\n", aviso.c_str());
        const std::map<int, double> nivel = nivel_dos_clubes(liga.get());

        // These options serve both runs unchanged, so the second differs from this one only in the
        // league it is given.
        partida_opcoes_temporada o;
        partida_opcoes_temporada_iniciar(&o);
        o.divisao = static_cast<int>(divisao);
        o.semente = static_cast<std::uint32_t>(primeira);
        o.temporadas = static_cast<int>(n);
        o.fios = static_cast<int>(fios);
        coleta c;
        jogar(liga.get(), o, c);
        const std::vector<temporada_lida>& ts = c.ts;

        long long partidas = 0, gols[2] = {0, 0}, chutes = 0, resultado[3] = {0, 0, 0}, zero_a_zero = 0;
        std::vector<double> posse, diferenca, media_nivel, media_pontos;
        std::map<int, double> pontos_do_clube;
        std::vector<double> campeao, lanterna, desvio_pontos, artilheiro, de_vinte;
        for (const temporada_lida& t : ts) {
            for (const partida_lida& p : t.partidas) {
                ++partidas;
                gols[0] += p.gols[0], gols[1] += p.gols[1];
                chutes += p.chutes[0] + p.chutes[1];
                // 0 counts home wins, 1 draws and 2 away wins: a 2-1 adds to the first, a 1-1 to
                // the second.
                ++resultado[p.gols[0] > p.gols[1] ? 0 : p.gols[0] == p.gols[1] ? 1 : 2];
                zero_a_zero += p.gols[0] == 0 && p.gols[1] == 0;
                posse.push_back(p.posse_casa);
                // Pushed together with the possession, once a match, so that entry i of both
                // vectors is the same match when spearman pairs them.
                diferenca.push_back(nivel.at(p.casa) - nivel.at(p.fora));
            }
            std::vector<double> pts;
            // Dividing each season's points by the number of seasons adds up to a mean: 80 and 70
            // over two seasons give 40 + 35 = 75.
            for (const auto& [clube, v] : t.pontos) pts.push_back(v), pontos_do_clube[clube] += v / ts.size();
            // Sorted, as the spread has always been summed in this tool.
            std::sort(pts.begin(), pts.end());
            const calibrar::pontos_da_tabela tabela = calibrar::resumir_tabela(pts);
            campeao.push_back(tabela.campeao);
            lanterna.push_back(tabela.lanterna);
            desvio_pontos.push_back(tabela.desvio);
            // The season's highest tally and the number of players with at least 20 goals; both
            // stay 0 if no scorer was read.
            int mais = 0, vinte = 0;
            for (const auto& [cod, g] : t.gols_do_jogador) mais = std::max(mais, g), vinte += g >= 20;
            artilheiro.push_back(mais);
            de_vinte.push_back(vinte);
        }
        // Stops here because the figures below divide by the number of matches.
        if (partidas == 0) throw std::runtime_error("no match was played");
        // One pass over the map fills both vectors, so a club's level and its mean points share an
        // index for the rank correlation.
        for (const auto& [clube, p] : pontos_do_clube)
            media_nivel.push_back(nivel.at(clube)), media_pontos.push_back(p);
        const auto media = [](const std::vector<double>& v) {
            double m = 0;
            for (double x : v) m += x / v.size();
            return m;
        };
        // The variance over all the matches, divided by their number and not by one less; its
        // square root is taken in the table.
        double mp = media(posse), vp = 0;
        for (double x : posse) vp += (x - mp) * (x - mp) / posse.size();
        const double inf = INFINITY;
        const double np = static_cast<double>(partidas);
        const double total_gols = static_cast<double>(gols[0] + gols[1]);
        std::printf("%zu seasons of division %lld, %lld matches, first seed %lld\n\n", ts.size(), divisao, partidas,
                    primeira);
        using calibrar::figuras_reais;
        using calibrar::real;
        using calibrar::real_sem_publico;
        // These counts come from the text lines that somar_linha read, whereas the totals above
        // come from the numbers of each match.
        const calibrar::lances& l = c.lances;
        // NaN and not 0 when there is nothing to divide by, so the table shows "-" instead of a
        // made-up share.
        const auto pct = [](long long parte, long long todo) { return todo > 0 ? 100.0 * parte / todo : NAN; };
        const double por_chute_na_area = l.na_area > 0 ? double(l.gols_de_chute_na_area) / l.na_area : NAN;
        // Shots from outside are all the shots less those from inside the area.
        const double por_chute_fora = l.chutes > l.na_area ? double(l.gols_de_chute_fora_da_area) / (l.chutes - l.na_area)
                                                           : NAN;
        // With 9 goals from 60 shots inside and 2 from 40 outside it is 0.15 / 0.05 = 3. Without a
        // goal from outside there is no ratio; the comparison is also false for NaN, so no shots
        // from outside end the same way.
        const double razao_na_area = por_chute_fora > 0 ? por_chute_na_area / por_chute_fora : NAN;
        // Each row holds the seasons' value, the format it shares with the real figure, the real
        // figure or a word in its place, and the two ends of the target.
        imprimir({
            {"goals a match", total_gols / np, "%.2f", real(reais, &figuras_reais::gols, "%.2f"), 2.5, 2.9},
            {"  of them scored at home, %", total_gols > 0 ? 100 * gols[0] / total_gols : 0, "%.1f",
             real(reais, &figuras_reais::parte_casa, "%.1f"), 54, 60},
            {"  of them before half time, %", pct(l.gols_primeiro_tempo, l.gols), "%.1f",
             real(reais, &figuras_reais::parte_primeiro_tempo, "%.1f"), 42, 47},
            {"home wins, %", 100 * resultado[0] / np, "%.1f", real(reais, &figuras_reais::vitorias_casa, "%.1f"), 43,
             49},
            {"draws, %", 100 * resultado[1] / np, "%.1f", real(reais, &figuras_reais::empates, "%.1f"), 22, 28},
            {"away wins, %", 100 * resultado[2] / np, "%.1f", real(reais, &figuras_reais::vitorias_fora, "%.1f"), 27,
             33},
            {"0-0, %", 100 * zero_a_zero / np, "%.1f", real(reais, &figuras_reais::zero_a_zero, "%.1f"), 5, 9},
            {"shots a match (both sides)", chutes / np, "%.1f", real(reais, &figuras_reais::chutes, "%.1f"), 22, 28},
            {"  on target, %", pct(l.no_alvo, l.chutes), "%.1f", real(reais, &figuras_reais::parte_no_alvo, "%.1f"),
             34, 42},
            // The files place no shot: these keep a word from published shot data.
            {"  median distance to goal, m", calibrar::mediana(l.distancias), "%.1f", "about 17", 13, 20},
            {"  from inside the penalty area, %", pct(l.na_area, l.chutes), "%.1f", "about 60", 55, inf},
            {"  goals a shot inside the area / outside", razao_na_area, "%.1f", "about 4", 2.5, inf},
            {"  blocked, %", pct(l.bloqueados, l.chutes), "%.1f", "about 26", -inf, 30},
            {"goals by forwards, %", pct(l.gols_por_linha[calibrar::ATAQUE], l.gols), "%.1f", "about 55", 50, 65},
            {"  by midfielders, %", pct(l.gols_por_linha[calibrar::MEIO], l.gols), "%.1f", "about 32", 25, 38},
            {"  by defenders, %", pct(l.gols_por_linha[calibrar::DEFESA], l.gols), "%.1f", "about 10", 6, 14},
            {"season's top scorer, goals (mean)", media(artilheiro), "%.1f", "20 to 32", 20, 32},
            {"players with 20 goals or more a season", media(de_vinte), "%.1f", "1 to 3", 1, 3},
            {"tackles won a match (both sides)", l.desarmes / np, "%.1f", "-", 12, inf},
            {"  won by the away side, %", pct(l.desarmes_do_visitante, l.desarmes), "%.1f", "about 50", 40, inf},
            {"  by defenders, a match", l.desarmes_por_linha[calibrar::DEFESA] / np, "%.1f", "-", -inf, inf},
            {"  by midfielders, a match", l.desarmes_por_linha[calibrar::MEIO] / np, "%.1f", "-", -inf, inf},
            {"  by forwards, a match", l.desarmes_por_linha[calibrar::ATAQUE] / np, "%.1f", "fewest", -inf, inf},
            // The files hold no possession and no club's level: these keep a word.
            {"home possession: spread (sd, points)", std::sqrt(vp), "%.1f", "near 10", 6, inf},
            {"  rank corr. with the level difference", spearman(posse, diferenca), "%.2f", "positive", 0.4, inf},
            {"rank corr. of club level and mean points", spearman(media_nivel, media_pontos), "%.2f", "strong", 0.85,
             inf},
            {"champion's points (mean)", media(campeao), "%.1f", real(reais, &figuras_reais::campeao, "%.1f"), 84, 94},
            {"bottom club's points (mean)", media(lanterna), "%.1f", real(reais, &figuras_reais::lanterna, "%.1f"), 19,
             27},
            {"spread of a season's points (sd, mean)", media(desvio_pontos), "%.1f",
             real(reais, &figuras_reais::desvio_pontos, "%.1f"), 15, 19},
        });

        // The same seasons with every ground empty, beside 2020/21 played without crowds.
        const liga_vazia vazia(".");
        partida_liga* aberta_vazia = nullptr;
        conferir(partida_liga_abrir(vazia.pasta.c_str(), &aberta_vazia, &erro), erro);
        // Declared after `vazia`, so it is destroyed first: the league is closed before its
        // temporary folder is removed.
        const std::unique_ptr<partida_liga, void (*)(partida_liga*)> sem_publico(aberta_vazia, partida_liga_fechar);
        // A collection of its own, or the second run's matches would be added to the first's.
        coleta cv;
        jogar(sem_publico.get(), o, cv);
        long long resultado_vazio[3] = {0, 0, 0}, gols_vazio[2] = {0, 0}, partidas_vazio = 0;
        for (const temporada_lida& t : cv.ts)
            for (const partida_lida& p : t.partidas) {
                ++partidas_vazio;
                ++resultado_vazio[p.gols[0] > p.gols[1] ? 0 : p.gols[0] == p.gols[1] ? 1 : 2];
                gols_vazio[0] += p.gols[0], gols_vazio[1] += p.gols[1];
            }
        // At least 1, so that a run without matches gives shares of 0 and not a division by zero.
        const double nv = static_cast<double>(std::max(partidas_vazio, 1LL));
        std::printf("\nevery ground empty (player.txt's apoiotorcida 0), the same seasons; real: 2020/21\n");
        imprimir({
            {"home wins, %", 100 * resultado_vazio[0] / nv, "%.1f",
             real_sem_publico(reais, &figuras_reais::vitorias_casa, "%.1f"), 35, 41},
            {"away wins, %", 100 * resultado_vazio[2] / nv, "%.1f",
             real_sem_publico(reais, &figuras_reais::vitorias_fora, "%.1f"), 37, 43},
            {"home share of goals, %", pct(gols_vazio[0], gols_vazio[0] + gols_vazio[1]), "%.1f",
             real_sem_publico(reais, &figuras_reais::parte_casa, "%.1f"), -inf, inf},
        });
        // Asked of the league as it stands in data/, not of the copy with empty grounds; an empty
        // text means that no profile is in force.
        const std::string regras = partida_liga_regras(liga.get());
        if (!regras.empty())
            std::printf("\nrules profile %s (data/config/regras.txt)\n", regras.c_str());
        else
            std::printf("\nno rules profile: the rules as the six files alone play them\n");
        calibrar::imprimir_reais(reais);
    } catch (const std::exception& e) {
        // By now leaving the block has closed the leagues and removed the temporary folder, if
        // they had been made; tables already printed stay on stdout.
        std::fprintf(stderr, "calibrar: %s\n", e.what());
        return 1;
    }
    // Finishing is what counts as success: figures marked OUT do not change the exit code.
    return 0;
}
