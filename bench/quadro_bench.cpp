// Speed and memory of the frame, measured on the virtual platform with the real
// data tree (run from the project root: make bench). The screen is a memory bitmap
// that receives the program's own screen copy, so a whole frame costs what it costs
// in the program minus the X server's share.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "estado_teste.h"
#include "core/partida.h"
#include "partida_em_curso.h"
#include "plataforma_com_tela.h"
#include "present/arranque.h"
#include "quadro/visor.h"
#include "present/desenho.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "quadro/parado.h"
#include "quadro/replay.h"
#include "quadro/quadro.h"
#include "sim/tique.h"

namespace jogo {
namespace {

long rss_maximo_kb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// The match of seed 1 in open play: 20 s after start-up the kick-off sequence is over
// and the replay ring has gone round at least once.
constexpr int QUADROS_AQUECIMENTO = 20 * 64;

// A match in open play, begun again from the same seed when it ends, so that every
// measured frame is a frame of play. The frames run back to back: fast mode, and the
// game's time moving a tick with each.
class partida_bench {
public:
    explicit partida_bench(benchmark::State& estado, bool aquecer = true) : estado_(estado), aquecer_(aquecer) {
        comecar();
    }
    ~partida_bench() { terminar(); }

    plataforma_com_tela& p() { return *p_; }

    // One frame of play; a goal's replay is left out (it is measured on its own).
    // `medindo`: the time is being measured, so a new match is begun outside the measure.
    void jogar(bool medindo = true) {
        vis.replay_pedido = false;
        if (!partida_.jogar_quadro() || pt.min > 90) recomecar(medindo);
    }

    void recomecar(bool medindo = true) {
        if (medindo) estado_.PauseTiming();
        terminar();
        comecar();
        if (medindo) estado_.ResumeTiming();
    }

private:
    void comecar() {
        p_ = std::make_unique<plataforma_com_tela>();
        partida_.montar(*p_, 1);
        p_->tela = create_bitmap(LARGURA_TELA, ALTURA_TELA);
        clear_to_color(p_->tela, makecol(0, 0, 0));
        if (aquecer_) partida_.jogar_quadros(QUADROS_AQUECIMENTO);
        vis.acelerado = true;
    }
    void terminar() {
        destroy_bitmap(p_->tela);
        partida_.desmontar();
        p_.reset();
    }

    benchmark::State& estado_;
    bool aquecer_;
    std::unique_ptr<plataforma_com_tela> p_;
    partida_em_curso partida_;
};

// A whole frame: keys, simulation, drawing, the screen copy and the replay recording.
void BM_Quadro(benchmark::State& estado) {
    partida_bench partida(estado);
    for (auto _ : estado) partida.jogar();
    estado.counters["rss_max_MB"] = rss_maximo_kb() / 1024.0;
}
BENCHMARK(BM_Quadro)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The engine's tick alone: every rule in its order, then the tick's time (the match
// clock and the possession samples), with no viewer.
void BM_TiqueDoMotor(benchmark::State& estado) {
    partida_bench partida(estado);
    for (auto _ : estado) {
        if (!jogar_tique(pt) || pt.min > 90) partida.recomecar();
    }
}
BENCHMARK(BM_TiqueDoMotor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The match moves on by a frame without drawing it, outside the measure.
void jogar_sem_medir(benchmark::State& estado, partida_bench& partida) {
    estado.PauseTiming();
    vis.desenha = false;
    partida.jogar(false);
    vis.desenha = true;
    estado.ResumeTiming();
}

// The drawing of one frame into the buffer, each drawing a new frame of play.
void BM_DesenharQuadro(benchmark::State& estado) {
    partida_bench partida(estado);
    for (auto _ : estado) {
        jogar_sem_medir(estado, partida);
        desenhar_quadro(jan, pt);
    }
}
BENCHMARK(BM_DesenharQuadro)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The copy of a newly drawn frame onto the screen.
void BM_MostrarNaTela(benchmark::State& estado) {
    partida_bench partida(estado);
    for (auto _ : estado) {
        jogar_sem_medir(estado, partida);
        estado.PauseTiming();
        desenhar_quadro(jan, pt);
        estado.ResumeTiming();
        partida.p().mostrar(jan.rec.buffer);
    }
}
BENCHMARK(BM_MostrarNaTela)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The replay ring's memory.
double anel_mb() { return QUADROS_REPLAY * double(sizeof *jan.rec.replay) / (1024 * 1024); }

// Recording of one replay frame (the recorder keeps every second frame, so each
// measured call is a pair of frames: one kept, one passed over).
void BM_GravarReplay(benchmark::State& estado) {
    partida_bench partida(estado);
    for (auto _ : estado) {
        replay_gravar(vis);
        replay_gravar(vis);
    }
    estado.counters["anel_MB"] = anel_mb();
}
BENCHMARK(BM_GravarReplay)->Unit(benchmark::kMicrosecond);

// Playback of the whole ring: 320 recorded frames, each drawn into the buffer, put on
// the screen and paced by two ticks of the virtual clock; the time per frame shown
// is the counter seg_por_quadro.
void BM_TocarReplay(benchmark::State& estado) {
    partida_bench partida(estado);
    vis.contareplay = QUADROS_REPLAY;
    const int antes = partida.p().quadros_mostrados;
    for (auto _ : estado) {
        comecar_replay(vis, pt, true);
        while (vis.estado == estado_do_visor::replay) passo_replay(vis, pt);
    }
    const double mostrados = partida.p().quadros_mostrados - antes;
    estado.counters["seg_por_quadro"] =
        benchmark::Counter(mostrados, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    estado.counters["anel_MB"] = anel_mb();
}
BENCHMARK(BM_TocarReplay)->Unit(benchmark::kMillisecond);

// Start-up of a match on the virtual platform: data, pictures, sounds, shirts, the
// buffer and the replay ring, the line-up.
void BM_ArranqueDaPartida(benchmark::State& estado) {
    plataforma_teste p;
    for (auto _ : estado) {
        montar_partida(pt, vis, lg, p, 1);
        estado.PauseTiming();
        desmontar_partida(pt, vis);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ArranqueDaPartida)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace jogo

BENCHMARK_MAIN();
