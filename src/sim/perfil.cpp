// The rules profile's effects.
#include "sim/perfil.h"

#include <algorithm>

#include "data/liga.h"

namespace jogo {

namespace {

// The middle of the goal's mouth, in the ball's y on the goal line.
constexpr float MEIO_DO_GOL = (280.0f + 345.0f) / 2;

}  // namespace

double peso_de(const partida& pt, peso p) { return pt.liga->regras[p]; }

double apoio_da_torcida(const partida& pt, int lado) {
    const double w = peso_de(pt, peso::mando);
    if (w == 0 || lado != 0) return 0;
    const liga& lg = *pt.liga;
    const int campo = lg.equipe[pt.lados[0].clube].home;
    const int capacidade = campo >= 0 && campo < MAX_ESTADIOS ? lg.estadio[campo].capacidade : 0;
    if (capacidade <= 0) return 0;
    const double cheio = std::clamp(static_cast<double>(pt.publico) / capacidade, 0.0, 1.0);
    return 10 * w * cheio;
}

float mira_do_chute(const partida& pt, float y, int chute) {
    const double w = peso_de(pt, peso::chute);
    if (w == 0) return y;
    const double habilidade = std::clamp(chute, 0, 100) / 100.0;
    return static_cast<float>(y + w * habilidade * (MEIO_DO_GOL - y));
}

bool chute_vence_goleiro(partida& pt, const goleiros& g, int chute) {
    const double w = peso_de(pt, peso::goleiro);
    if (w == 0) return false;
    const double defesa = (std::clamp(g.defesa, 0, 100) + std::clamp(g.reflexo, 0, 100)) / 2.0;
    // Even ratings: a shot beats the keeper half the times the weight allows; each 10
    // points of difference move that by a tenth.
    const double chance = w * std::clamp(0.5 + (std::clamp(chute, 0, 100) - defesa) / 100.0, 0.0, 1.0);
    return pt.sorteio.abaixo(10000) < chance * 10000;
}

}  // namespace jogo
