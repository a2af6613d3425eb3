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

// A tick is shorter than either period: at most one step of each falls in it, the match
// clock's first where both fall on one millisecond.
static_assert(TIQUE_US < MS_DO_SEGUNDO_DE_JOGO * 1000, "a match second's step per tick at most");

void passar_o_tempo(partida& pt) {
    const int antes = ms_de_jogo(pt);
    ++pt.tique;
    const int agora = ms_de_jogo(pt);
    const int segundo = agora / MS_DO_SEGUNDO_DE_JOGO * MS_DO_SEGUNDO_DE_JOGO;
    if (segundo > antes) passar_segundo(pt, segundo - 1 - pt.comeco.desde_ms);
    const int amostra = agora / MS_DA_AMOSTRA_DE_POSSE * MS_DA_AMOSTRA_DE_POSSE;
    if (amostra > antes) amostrar_posse(pt, amostra - 1 - pt.comeco.desde_ms);
}

}  // namespace jogo
