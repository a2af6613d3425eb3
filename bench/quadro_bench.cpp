// Speed and memory of the frame, measured on the virtual platform with the real
// data tree (run from the project root: make bench).
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/estado.h"
#include "quadro.h"
#include "core/temporizadores.h"
#include "partida_virtual.h"
#include "present/desenho.h"
#include "present/recursos.h"
#include "present/replay.h"

namespace jogo {
namespace {

long rss_maximo_kb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

struct partida_bench {
    plataforma_teste p;
    partida_bench() {
        montar_partida(p, 1);
        acelerado = true;  // frames back to back: the work of a frame, no waiting
    }
    ~partida_bench() { desmontar_partida(); }
};

// A whole frame: simulation, drawing, the screen copy and the replay recording.
void BM_Quadro(benchmark::State& estado) {
    partida_bench partida;
    for (auto _ : estado) {
        partida.p.avancar_us(TIQUE_US);
        benchmark::DoNotOptimize(quadro());
    }
    estado.counters["rss_max_MB"] = rss_maximo_kb() / 1024.0;
}
BENCHMARK(BM_Quadro)->Unit(benchmark::kMicrosecond);

void BM_DesenharQuadro(benchmark::State& estado) {
    partida_bench partida;
    for (auto _ : estado) desenhar_quadro();
}
BENCHMARK(BM_DesenharQuadro)->Unit(benchmark::kMicrosecond);

void BM_GravarReplay(benchmark::State& estado) {
    partida_bench partida;
    for (auto _ : estado) replay_gravar();
    estado.counters["anel_MB"] = QUADROS_REPLAY * double(LARGURA_TELA) * ALTURA_TELA *
                                 bitmap_color_depth(rec.buffer) / 8 / (1024 * 1024);
}
BENCHMARK(BM_GravarReplay)->Unit(benchmark::kMicrosecond);

// The 1 ms callback runs a thousand times a second on the timer thread.
void BM_Roubar(benchmark::State& estado) {
    estado_inicial();
    for (auto _ : estado) roubar();
}
BENCHMARK(BM_Roubar);

void BM_ArranqueDaPartida(benchmark::State& estado) {
    for (auto _ : estado) {
        partida_bench partida;
    }
}
BENCHMARK(BM_ArranqueDaPartida)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace jogo

BENCHMARK_MAIN();
