// The timer callbacks. The platform fires them from its clock readings, on the
// frame's own thread, as the game's time passes.
#include "core/temporizadores.h"

#include "core/campo.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "data/liga.h"

namespace jogo {

const temporizador temporizadores[5] = {
    {conta_fps, 1000, nullptr}, {tempo_jogo, 50, nullptr}, {variar, 500, nullptr},
    {roubar, 1, roubar_vezes},  {variar2, 200, nullptr},
};

void instalar_temporizadores(partida& pt, plataforma& plat) {
    for (const temporizador& t : temporizadores) {
        std::function<void(int)> varias;
        if (t.varias) varias = [&pt, v = t.varias](int vezes) { v(pt, vezes); };
        plat.instalar_temporizador([&pt, f = t.funcao] { f(pt); }, t.periodo_ms, varias);
    }
}

void conta_fps(partida& pt) {
    pt.mostrafps = pt.fps;
    pt.fps = 0;
    ++pt.segundos_em_jogo;
}

// One match second every 50 ms, so a match minute lasts 3 s. The clock stands
// still through the kick-off sequence of each half.
void tempo_jogo(partida& pt) {
    if (pt.comeco > SEQUENCIA_SAIDA_MS) ++pt.seg;
    if (pt.seg == 60) {
        ++pt.min;
        pt.seg = 0;
    }
}

namespace {

// Under the rules profile's `posse` weight possession is counted as the game's
// statistics count it, the ball in play: not while a keeper holds his ball or a free
// kick waits, which here last a match minute each.
bool conta_na_posse(const partida& pt) {
    if (pt.liga->regras[peso::posse] == 0) return true;
    return pt.lancamento != lance::bola_do_goleiro && pt.lancamento != lance::falta;
}

}  // namespace

// Possession is counted in half-second samples of play, leaving out the kick-off
// sequences and the celebration between a goal and its restart.
void variar(partida& pt) {
    pt.variacao = pt.variacao == 0 ? 1 : 0;
    if (pt.golaco || pt.comeco <= SEQUENCIA_SAIDA_MS || !conta_na_posse(pt)) return;
    if (pt.time_bola == 0 || pt.time_bola == 1) ++pt.lados[pt.time_bola].posse;
}

void roubar(partida& pt) { roubar_vezes(pt, 1); }

void roubar_vezes(partida& pt, int vezes) {
    pt.roubada += vezes;
    pt.tiro_meta += vezes;
    pt.tempo_gol += vezes;
    pt.falta += vezes;
    pt.cabecada += vezes;
    pt.comeco += vezes;
    pt.traveou += vezes;
}

void variar2(partida& pt) { pt.variacao2 = pt.variacao2 == 0 ? 1 : 0; }

}  // namespace jogo
