// The agenda's firing in time order.
#include "core/agenda.h"

#include <algorithm>
#include <climits>

namespace jogo {

void agenda::instalar(std::function<void()> funcao, long long periodo_us, long long agora_us,
                      std::function<void(int)> varias) {
    marcados_.push_back({funcao, varias, periodo_us, agora_us + periodo_us});
}

void agenda::disparar_ate(long long ate_us) {
    for (;;) {
        long long proximo = LLONG_MAX;
        for (const marcado& m : marcados_) proximo = std::min(proximo, m.proximo_us);
        if (proximo > ate_us) return;
        for (marcado& m : marcados_) {
            if (m.proximo_us != proximo) continue;
            if (!m.varias) {
                m.funcao();
                m.proximo_us += m.periodo_us;
                continue;
            }
            // Its calls before the next instant anything else falls due (or is still to
            // fire at this one) go at once: no other callback runs between them. The 1 ms
            // counters are most of a headless match's calls.
            long long limite = ate_us + 1;
            for (const marcado& outro : marcados_)
                if (&outro != &m) limite = std::min(limite, outro.proximo_us);
            const long long vezes = std::max(1LL, (limite - proximo + m.periodo_us - 1) / m.periodo_us);
            m.varias(static_cast<int>(vezes));
            m.proximo_us += vezes * m.periodo_us;
        }
    }
}

}  // namespace jogo
