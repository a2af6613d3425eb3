// The match clock and the possession samples, at their milliseconds of the game's time.
#include "sim/tempo_de_jogo.h"

#include "core/campo.h"
#include "core/partida.h"
#include "data/liga.h"

namespace jogo {

namespace {

// A match second every 50 ms, so a match minute lasts 3 s.
constexpr int MS_DO_SEGUNDO_DE_JOGO = 50;
// Possession is sampled every half second of play.
constexpr int MS_DA_AMOSTRA_DE_POSSE = 500;

// The clock stands still through the kick-off sequence of each half. The kick-off
// sequence's count, as either rule reads it at millisecond `ms`, is the one of the
// millisecond before: each step at `ms` comes before that millisecond's own count.
void passar_segundo(partida& pt, int desde_saida) {
    if (desde_saida > SEQUENCIA_SAIDA_MS) ++pt.seg;
    if (pt.seg == 60) {
        ++pt.min;
        pt.seg = 0;
    }
}

// Under the rules profile's `posse` weight possession is counted as the game's
// statistics count it, the ball in play: not while a keeper holds his ball or a free
// kick waits, which here last a match minute each.
bool conta_na_posse(const partida& pt) {
    if (pt.liga->regras[peso::posse] == 0) return true;
    return pt.lancamento != lance::bola_do_goleiro && pt.lancamento != lance::falta;
}

// Possession leaves out the kick-off sequences and the celebration between a goal and
// its restart.
void amostrar_posse(partida& pt, int desde_saida) {
    if (pt.golaco || desde_saida <= SEQUENCIA_SAIDA_MS || !conta_na_posse(pt)) return;
    if (pt.time_bola == 0 || pt.time_bola == 1) ++pt.lados[pt.time_bola].posse;
}

}  // namespace

void passar_o_tempo(partida& pt) {
    const int antes = ms_de_jogo(pt);
    ++pt.tique;
    for (int ms = antes + 1; ms <= ms_de_jogo(pt); ++ms) {
        const bool segundo = ms % MS_DO_SEGUNDO_DE_JOGO == 0, amostra = ms % MS_DA_AMOSTRA_DE_POSSE == 0;
        if (!segundo && !amostra) continue;
        const int desde_saida = ms - 1 - pt.comeco.desde_ms;
        if (segundo) passar_segundo(pt, desde_saida);
        if (amostra) amostrar_posse(pt, desde_saida);
    }
}

}  // namespace jogo
