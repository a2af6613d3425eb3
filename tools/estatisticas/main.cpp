// make stats: plays N matches from consecutive seeds at three frame durations and
// prints, for each, how the matches look in numbers. It shows why the frame clock
// ticks at 1/64 s: the rules move bodies a fixed step a frame while their holds and
// the match clock run in milliseconds, so shorter frames play faster football.
// Given the two sides' formations (0..5, -1 for the fixture's), it shows how that
// pairing plays, at the program's tick only.
//   estatisticas [N] [first seed] [home formation away formation]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comum/numero.h"
#include "core/plataforma.h"
#include "data/formacao.h"
#include "quadro/partida_sem_tela.h"

namespace {

struct medida {
    const char* nome;
    int (*ler)(const jogo::resultado_partida&);
};

const medida MEDIDAS[] = {
    {"goals", [](const jogo::resultado_partida& r) { return r.score1 + r.score2; }},
    {"shots", [](const jogo::resultado_partida& r) { return r.folha.chutes; }},
    {"passes", [](const jogo::resultado_partida& r) { return r.folha.passes + r.folha.cruzamentos; }},
    {"misplaced passes", [](const jogo::resultado_partida& r) { return r.folha.passes_errados; }},
    {"tackles won", [](const jogo::resultado_partida& r) { return r.folha.desarmes; }},
    {"offsides", [](const jogo::resultado_partida& r) { return r.folha.impedimentos; }},
    {"goal kicks", [](const jogo::resultado_partida& r) { return r.folha.tiros_de_meta; }},
    {"posts", [](const jogo::resultado_partida& r) { return r.folha.traves; }},
    {"catches", [](const jogo::resultado_partida& r) { return r.folha.defesas; }},
    {"frames", [](const jogo::resultado_partida& r) { return r.quadros; }},
};

void tabela(const char* titulo, const std::vector<jogo::resultado_partida>& rs) {
    std::printf("\n%s, %zu matches\n", titulo, rs.size());
    std::printf("  %-18s %10s %8s %8s\n", "per match", "mean", "min", "max");
    for (const medida& m : MEDIDAS) {
        long long soma = 0;
        int menor = m.ler(rs.front()), maior = menor;
        for (const auto& r : rs) {
            const int v = m.ler(r);
            soma += v;
            menor = std::min(menor, v);
            maior = std::max(maior, v);
        }
        std::printf("  %-18s %10.2f %8d %8d\n", m.nome, static_cast<double>(soma) / rs.size(), menor, maior);
    }
    const auto dez = std::count_if(rs.begin(), rs.end(), [](const auto& r) { return r.score1 + r.score2 >= 10; });
    std::printf("  %-18s %9.1f%%\n", "10 or more goals", 100.0 * dez / rs.size());
}

}  // namespace

int main(int argc, char** argv) {
    long long n = 100, primeira = 1, formacoes[2] = {-1, -1};
    const bool com_formacoes = argc == 5;
    // Matches > 0, the first seed, formations -1 (the fixture's) to 5.
    const bool certo = (argc <= 1 || jogo::ler_inteiro(argv[1], 1, 1000000000, n)) &&
                       (argc <= 2 || jogo::ler_inteiro(argv[2], 0, 0xFFFFFFFFll, primeira)) &&
                       (argc <= 3 || (com_formacoes && jogo::ler_inteiro(argv[3], -1, jogo::NUM_FORMACOES - 1, formacoes[0]) &&
                                      jogo::ler_inteiro(argv[4], -1, jogo::NUM_FORMACOES - 1, formacoes[1])));
    if (!certo) {
        std::fprintf(stderr,
                     "usage: estatisticas [matches > 0] [first seed] [home formation away formation]\n"
                     "       formations: 0 3-4-3, 1 4-4-2, 2 4-3-3, 3 3-5-2, 4 5-3-2, 5 4-5-1, -1 the fixture's\n");
        return 2;
    }
    struct duracao {
        std::string nome;
        int tique_us;
    };
    std::vector<duracao> duracoes = {{"1/64 s frames (the program's tick)", jogo::TIQUE_US}, {"4 ms frames", 4000}, {"1 ms frames", 1000}};
    if (com_formacoes) {
        auto nome = [](long long f) { return f < 0 ? std::string("the fixture's formation") : jogo::nome_da_formacao(static_cast<int>(f)); };
        duracoes = {{"home " + nome(formacoes[0]) + " against away " + nome(formacoes[1]) + ", 1/64 s frames",
                     jogo::TIQUE_US}};
    }
    const bool terminal = isatty(STDERR_FILENO);
    try {
        for (const duracao& d : duracoes) {
            std::vector<jogo::resultado_partida> rs;
            for (long long i = 0; i < n; ++i) {
                // The count on a terminal only: carriage returns would fill a log.
                if (terminal) std::fprintf(stderr, "\r%s: match %lld of %lld", d.nome.c_str(), i + 1, n);
                jogo::opcoes_partida o;
                o.semente = static_cast<unsigned>(primeira + i);
                o.tique_us = d.tique_us;
                o.formacoes[0] = static_cast<int>(formacoes[0]);
                o.formacoes[1] = static_cast<int>(formacoes[1]);
                rs.push_back(jogo::jogar_sem_tela(o));
            }
            if (terminal) std::fprintf(stderr, "\n");
            tabela(d.nome.c_str(), rs);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\nestatisticas: %s\n", e.what());
        return 1;
    }
    return 0;
}
