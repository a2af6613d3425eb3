// A recording's records given back to the match at their ticks.
#include "core/reprodutor.h"

namespace jogo {

void reprodutor::outras_regras(const char* o_que) const {
    throw erro_gravacao("the recording " + g_.arquivo + " " + o_que + " (it was made by other rules, or is corrupt)");
}

const registro* reprodutor::proximo(int tique) {
    if (pos_ >= g_.registros.size()) return nullptr;
    const registro& r = g_.registros[pos_];
    if (r.tique < tique) outras_regras("holds a record for a tick the match did not stop at");
    if (r.tique > tique) return nullptr;
    ++pos_;
    return &r;
}

bool reprodutor::segue(int tique) {
    if (g_.completa) {
        if (tique > g_.tiques) outras_regras("ends before the match does");
        return true;
    }
    // Its program was stopped here: the match ends with what was flushed.
    if (tique < g_.tiques) return true;
    passou_do_fim_ = true;
    return false;
}

// A match left before full time (its viewer's Escape) ends where it was left.
void reprodutor::conferir_fim(int tique, bool apito_final) const {
    if (!apito_final) return;
    if (pos_ < g_.registros.size() || (g_.completa && tique != g_.tiques))
        outras_regras("holds more than the match asked for");
}

}  // namespace jogo
