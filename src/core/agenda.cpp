// The agenda's firing in time order.
#include "core/agenda.h"

#include <algorithm>
#include <climits>

namespace jogo {

void agenda::instalar(void (*funcao)(), long long periodo_us, long long agora_us) {
    marcados_.push_back({funcao, periodo_us, agora_us + periodo_us});
}

void agenda::disparar_ate(long long ate_us) {
    for (;;) {
        long long proximo = LLONG_MAX;
        for (const marcado& m : marcados_) proximo = std::min(proximo, m.proximo_us);
        if (proximo > ate_us) return;
        for (marcado& m : marcados_) {
            if (m.proximo_us != proximo) continue;
            m.funcao();
            m.proximo_us += m.periodo_us;
        }
    }
}

}  // namespace jogo
