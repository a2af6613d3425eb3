// make stats: plays N matches of the day's fixture from consecutive seeds, headless at
// the program's tick (1/64 s), and prints how they look in numbers, each figure under the
// name the result line gives it. Given the two sides' formations (0..5, -1 for the
// fixture's), it shows how that pairing of formations plays. The league is opened through
// libpartida's C interface and every match played by the runner its matches play on.
//   estatisticas [N] [first seed] [home formation away formation]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "biblioteca/jogo.h"
#include "comum/numero.h"
#include "core/contagem.h"
#include "data/carregar.h"
#include "data/formacao.h"
#include "data/formato.h"

namespace {

// A figure per match, named as the result line (docs/resultado.md) names it: a panel's
// figure both sides together, an event by its kind.
struct medida {
    const char* nome;
    const char* o_que;
    int (*ler)(const jogo::resultado_partida&);
};

// Both sides' figures together.
jogo::figuras_lado ambos(const jogo::resultado_partida& r) { return jogo::somadas(r.figuras[0], r.figuras[1]); }

const medida MEDIDAS[] = {
    {"gols", "goals", [](const jogo::resultado_partida& r) { return r.placar[0] + r.placar[1]; }},
    {"chutes", "shots", [](const jogo::resultado_partida& r) { return ambos(r).chutes; }},
    {"passes", "passes and crosses played",
     [](const jogo::resultado_partida& r) { return ambos(r).passes + ambos(r).cruzamentos; }},
    {"passes_errados", "balls lost to an interception",
     [](const jogo::resultado_partida& r) { return ambos(r).passes_cortados; }},
    {"desarmes", "tackles won", [](const jogo::resultado_partida& r) { return ambos(r).desarmes; }},
    {"impedimentos", "offsides", [](const jogo::resultado_partida& r) { return ambos(r).impedimentos; }},
    {"chute_fora", "shots wide, goal kicks", [](const jogo::resultado_partida& r) { return ambos(r).chutes_fora; }},
    {"trave", "shots on the post", [](const jogo::resultado_partida& r) { return ambos(r).traves; }},
    {"defesas", "balls the keepers caught", [](const jogo::resultado_partida& r) { return ambos(r).defesas; }},
    {"posse", "the home side's share, %", [](const jogo::resultado_partida& r) { return r.painel[0].posse; }},
    {"quadros", "frames (not in the result line)", [](const jogo::resultado_partida& r) { return r.quadros; }},
};

void tabela(const std::string& titulo, const std::vector<jogo::resultado_partida>& rs) {
    std::printf("\n%s, %zu matches\n", titulo.c_str(), rs.size());
    std::printf("  %-16s %10s %8s %8s\n", "per match", "mean", "min", "max");
    for (const medida& m : MEDIDAS) {
        long long soma = 0;
        int menor = m.ler(rs.front()), maior = menor;
        for (const auto& r : rs) {
            const int v = m.ler(r);
            soma += v;
            menor = std::min(menor, v);
            maior = std::max(maior, v);
        }
        std::printf("  %-16s %10.2f %8d %8d   %s\n", m.nome, static_cast<double>(soma) / rs.size(), menor, maior,
                    m.o_que);
    }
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
    auto nome = [](long long f) {
        return f < 0 ? std::string("the fixture's formation") : jogo::nome_da_formacao(static_cast<int>(f));
    };
    const std::string titulo =
        (com_formacoes ? "home " + nome(formacoes[0]) + " against away " + nome(formacoes[1]) : "the day's fixture") +
        ", 1/64 s frames (the program's tick)";
    const bool terminal = isatty(STDERR_FILENO);
    try {
        // The league is read once, its warnings said once, and every match plays over it.
        partida_erro erro;
        partida_erro_iniciar(&erro);
        partida_liga* aberta = nullptr;
        if (partida_liga_abrir(".", &aberta, &erro) != PARTIDA_OK) {
            const std::string mensagem = erro.mensagem;
            partida_erro_liberar(&erro);
            throw std::runtime_error(mensagem);
        }
        const std::unique_ptr<partida_liga, void (*)(partida_liga*)> liga(aberta, partida_liga_fechar);
        std::istringstream avisos(partida_liga_avisos(liga.get()));
        for (std::string aviso; std::getline(avisos, aviso);) std::fprintf(stderr, "estatisticas: %s\n", aviso.c_str());
        const jogo::partida_do_dia dia = jogo::ler_partida_do_dia(".");
        const int pedidas[2] = {static_cast<int>(formacoes[0]), static_cast<int>(formacoes[1])};
        std::vector<jogo::resultado_partida> rs;
        for (long long i = 0; i < n; ++i) {
            // The count on a terminal only: carriage returns would fill a log.
            if (terminal) std::fprintf(stderr, "\r%s: match %lld of %lld", titulo.c_str(), i + 1, n);
            // Set up and played as partida_jogar plays a match (the engine alone), its
            // figures read from the runner's own account of it.
            const std::unique_ptr<partida_jogo> partida =
                jogo::biblioteca::abrir_jogo(*liga, dia, static_cast<unsigned>(primeira + i), pedidas);
            partida_resultado r;
            partida_resultado_iniciar(&r);
            rs.push_back(jogo::biblioteca::jogar_ate_o_fim(*partida, r));
            partida_resultado_liberar(&r);
        }
        if (terminal) std::fprintf(stderr, "\n");
        tabela(titulo, rs);
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\nestatisticas: %s\n", e.what());
        return 1;
    }
    return 0;
}
