// The recording's orders, checked as every caller's are.
#include "quadro/ordem_gravada.h"

#include "core/reprodutor.h"
#include "sim/ordens.h"

namespace jogo {

ordem ordem_gravada(const reprodutor& r, const partida& pt, const ordem& ja, const ordem& gravada) {
    // An empty reason means the order can be played; `ja` is tested first, so ordem_invalida
    // judges `gravada` only when the tick has no order yet.
    const std::string motivo = ja.o_que != ordem::tipo::nenhuma ? "two orders in one tick" : ordem_invalida(pt, gravada);
    if (!motivo.empty())
        throw erro_gravacao("the recording " + r.gravada().arquivo + " gives an order the match cannot play (" + motivo +
                            "): it was made by other rules, or is corrupt");
    // `ja` is left as it was: a second order is caught only if the caller passes this one back as
    // `ja`.
    return gravada;
}

}  // namespace jogo
