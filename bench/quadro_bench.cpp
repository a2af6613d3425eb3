// Speed and memory of the frame, measured on the virtual platform with the real
// data tree (run from the project root: make bench). The screen is a memory bitmap
// that receives the program's own screen copy, so a whole frame costs what it costs
// in the program minus the X server's share.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/estado.h"
#include "core/ritmo.h"
#include "core/temporizadores.h"
#include "partida_virtual.h"
#include "present/arranque.h"
#include "present/desenho.h"
#include "present/recursos.h"
#include "present/replay.h"
#include "quadro.h"
#include "sim/passos.h"

namespace jogo {
namespace {

long rss_maximo_kb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// The virtual clock with a memory screen that takes the frame as the program's does.
struct plataforma_bench : plataforma_teste {
    BITMAP* tela = nullptr;
    void mostrar(BITMAP* quadro) override {
        draw_sprite(tela, quadro, 0, 0);
        plataforma_teste::mostrar(quadro);
    }
};

// The match of seed 1 in open play: 20 s after start-up the kick-off sequence is over
// and the replay ring has gone round at least once.
constexpr int QUADROS_AQUECIMENTO = 20 * 64;

struct partida_bench {
    plataforma_bench p;
    explicit partida_bench(bool aquecer = true) {
        montar_partida(p, 1);
        p.tela = create_bitmap(LARGURA_TELA, ALTURA_TELA);
        clear_to_color(p.tela, makecol(0, 0, 0));
        for (int i = 0; aquecer && i < QUADROS_AQUECIMENTO; ++i) quadro();
        acelerado = true;  // frames back to back: the work of a frame, no waiting
    }
    ~partida_bench() {
        destroy_bitmap(p.tela);
        desmontar_partida();
    }
    // One frame of play; a goal's replay is left out, it is measured on its own.
    bool jogar() {
        fazreplay = false;
        p.avancar_us(TIQUE_US);
        return quadro();
    }
};

// A whole frame: keys, simulation, drawing, the screen copy and the replay recording.
void BM_Quadro(benchmark::State& estado) {
    partida_bench partida;
    for (auto _ : estado) benchmark::DoNotOptimize(partida.jogar());
    estado.counters["rss_max_MB"] = rss_maximo_kb() / 1024.0;
}
BENCHMARK(BM_Quadro)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The simulation steps of a frame, in the frame's order, with the clock moved on by a
// tick before them (the timers fire on the way, as they would on the timer thread).
void BM_PassosDaSimulacao(benchmark::State& estado) {
    partida_bench partida;
    for (auto _ : estado) {
        fazreplay = false;
        partida.p.avancar_us(TIQUE_US);
        movimento_sem_bola();
        acoes_de_jogo();
        roubada_de_bola();
        chute_e_gol();
        tamanho_cabeceio();
        defesas_goleiro();
        impedimento_existe();
        fim_tempo();
        necessidade_lancamento();
        rola_bola_e_fps();
    }
}
BENCHMARK(BM_PassosDaSimulacao)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// What the clock's tick alone costs in the line above: the timers of 15.6 ms.
void BM_TiqueDoRelogio(benchmark::State& estado) {
    partida_bench partida(false);
    for (auto _ : estado) partida.p.avancar_us(TIQUE_US);
}
BENCHMARK(BM_TiqueDoRelogio)->Unit(benchmark::kMicrosecond);

// The drawing of one frame into the buffer; the match moves on between two drawings
// (outside the measure), so each drawing has a new frame to draw.
void BM_DesenharQuadro(benchmark::State& estado) {
    partida_bench partida;
    for (auto _ : estado) {
        estado.PauseTiming();
        quadro_desenha = false;
        partida.jogar();
        quadro_desenha = true;
        estado.ResumeTiming();
        desenhar_quadro();
    }
}
BENCHMARK(BM_DesenharQuadro)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The finished buffer onto the screen.
void BM_MostrarNaTela(benchmark::State& estado) {
    partida_bench partida;
    desenhar_quadro();
    for (auto _ : estado) partida.p.mostrar(rec.buffer);
}
BENCHMARK(BM_MostrarNaTela)->Unit(benchmark::kMicrosecond);

double anel_mb() {
    return QUADROS_REPLAY * double(LARGURA_TELA) * ALTURA_TELA * bitmap_color_depth(rec.buffer) / 8 /
           (1024 * 1024);
}

// Recording of one replay frame (the recorder keeps every second frame, so each
// measured call is a pair of frames: one kept, one passed over).
void BM_GravarReplay(benchmark::State& estado) {
    partida_bench partida;
    for (auto _ : estado) {
        replay_gravar();
        replay_gravar();
    }
    estado.counters["anel_MB"] = anel_mb();
}
BENCHMARK(BM_GravarReplay)->Unit(benchmark::kMicrosecond);

// Playback of the whole ring: 320 recorded frames, each drawn into the buffer, put on
// the screen and paced by two ticks of the virtual clock; the time per frame shown
// is the counter seg_por_quadro.
void BM_TocarReplay(benchmark::State& estado) {
    partida_bench partida;
    contareplay = QUADROS_REPLAY;
    const int antes = partida.p.quadros_mostrados;
    for (auto _ : estado) {
        fazreplay = true;
        replay_tocar();
    }
    const double mostrados = partida.p.quadros_mostrados - antes;
    estado.counters["seg_por_quadro"] =
        benchmark::Counter(mostrados, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    estado.counters["anel_MB"] = anel_mb();
}
BENCHMARK(BM_TocarReplay)->Unit(benchmark::kMillisecond);

// The 1 ms callback runs a thousand times a second on the timer thread.
void BM_Roubar(benchmark::State& estado) {
    estado_inicial();
    for (auto _ : estado) roubar();
}
BENCHMARK(BM_Roubar);

// Start-up of a match on the virtual platform: data, pictures, sounds, shirts, the
// buffer and the replay ring, the line-up and the timers.
void BM_ArranqueDaPartida(benchmark::State& estado) {
    plataforma_teste p;
    for (auto _ : estado) {
        montar_partida(p, 1);
        estado.PauseTiming();
        desmontar_partida();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ArranqueDaPartida)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace jogo

BENCHMARK_MAIN();
