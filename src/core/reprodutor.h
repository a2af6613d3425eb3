// Playing a recording: its records given back at their ticks.
#pragma once

#include "core/gravacao.h"

namespace jogo {

// A cursor over a recording's records. Whoever plays the match asks, at each tick, for the
// records due then, in their order; the match is the recorded one only if every record is
// taken at its tick and the match ends where the recording says (erro_gravacao otherwise:
// a recording made by other rules, or corrupt).
class reprodutor {
public:
    explicit reprodutor(const gravacao& g) : g_(g) {}

    // The next record due at tick `tique`, or none; taken. A record left behind at an
    // earlier tick (one the match never asked for) throws.
    const registro* proximo(int tique);
    // The match, at tick `tique`, goes on: false where a recording its program never
    // finished stops (passou_do_fim then tells).
    bool segue(int tique);
    // The match has ended at tick `tique`: at full time (`apito_final`), throws when the
    // recording says otherwise.
    void conferir_fim(int tique, bool apito_final) const;

    bool passou_do_fim() const { return passou_do_fim_; }
    // Every record has been taken.
    bool terminou() const { return pos_ >= g_.registros.size(); }
    const gravacao& gravada() const { return g_; }

private:
    [[noreturn]] void outras_regras(const char* o_que) const;

    const gravacao& g_;
    std::size_t pos_ = 0;
    bool passou_do_fim_ = false;
};

}  // namespace jogo
