// The chance of a shot, and the carrier's choice to take it.
#include "sim/ocasiao.h"

#include <algorithm>
#include <cmath>

#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {

namespace {

constexpr double GOL_X_M = COMPRIMENTO_M, GOL_Y_M = LARGURA_M / 2;
constexpr double MEIA_BOCA_M = 7.32 / 2;

// The chance's curve: a logistic of the angle and the distance, fitted by eye to the
// chance real open-play shots score with (a quarter from 11 m, a tenth from 16.5 m, three
// in a hundred from 25 m, one in a hundred from 35 m).
constexpr double CURVA_BASE = -2.2, CURVA_ANGULO = 3.0, CURVA_DISTANCIA = -0.08;

// Nobody shoots from further out than this.
constexpr double DISTANCIA_MAXIMA_M = 40;
// A man in the way of a shot may block it: each one cuts the chance by this share.
constexpr double POR_HOMEM_NO_CAMINHO = 0.75;
// A body blocks a ball passing within this many metres of his middle (his box and the
// ball's, 17.5 px, on the match's pitch).
constexpr double LARGURA_DO_CORPO_M = 2.4;
// A header scores less often than a shot from the same place.
constexpr double PESO_DA_CABECADA = 0.55;
// The least chance a lofted ball is headed at goal with; under it he brings it down.
constexpr double CABECADA_MINIMA = 0.04;
// The least chance a ground ball reaching him is hit first time with.
constexpr double PRIMEIRA_MINIMA = 0.07;
// A team-mate is passed to for his place when his chance is at least this, and this many
// times the ball's (and he is free: LINHA_LIVRE).
constexpr double CHANCE_PARA_PASSAR = 0.08, MELHOR_QUE_A_BOLA = 1.5;
// A frame's draw to shoot: this times the square of the chance, at the weight 1. The
// square holds him from trying his luck from range, and makes him shoot soon once in the
// area: over the frames he carries the ball in, most shots come from near the area.
constexpr double POR_QUADRO = 2;

// The aim, about the mouth's middle (MEIO_DA_BOCA): the half width of the spread of aims
// for a middling shooter, this many px, and this many more a metre out.
constexpr double ESPALHAMENTO_BASE = 40, ESPALHAMENTO_POR_M = 3.2;

// A man who receives the ball where his chance is at least this keeps it to shoot.
constexpr double CHANCE_PARA_FICAR = 0.04;
// How often a shot a keeper gets a hand to beats him, by the metres it was struck from:
// three times in four from 8 m, once in ten from 25 m, at even ratings (each 10 points of
// the shooter's over the keeper's saving adds a twentieth of that).
constexpr double VENCE_BASE = 1.1, VENCE_POR_M = 0.04, VENCE_MINIMO = 0.03, VENCE_MAXIMO = 0.9;
// How often a keeper parries a shot he stops, loose: less often the better he is (about a
// third of them at 60).
constexpr double ESPALMA_BASE = 0.55, ESPALMA_POR_NOTA = 0.35;
// How far toward the middle of the goal a carrier near it turns his dribble.
constexpr float RUMO_AO_GOL = 0.7f;

// How far further forward midfielders run when their side has the ball near goal, px.
constexpr int CHEGADA_DO_MEIO = 220;

// A keeper's reach for a shot: px for a keeper of 100, and px a metre the shot was struck from.
constexpr double ALCANCE_DO_GOLEIRO = 4, ALCANCE_POR_M = 0.2;

// A rating's weight in the chance: 0.8 to 1.2 for 0 to 100, a middling 50 at 1.
double fator_da_nota(int nota) { return 0.8 + 0.4 * std::clamp(nota, 0, 100) / 100.0; }

lugar_m lugar_da_bola(const partida& pt, int lado) { return em_metros(pt.bola.x, pt.bola.y, ataca_direita(pt, lado)); }

// (A square root, not std::hypot: it guards against overflow nothing on a pitch comes near,
// and costs several times as much, every frame a carrier is near goal.)
double distancia_ao_gol(const lugar_m& m) {
    const double dx = GOL_X_M - m.x, dy = GOL_Y_M - m.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The ball near enough the goal `lado` attacks for a shot (DISTANCIA_MAXIMA_M).
bool perto_do_gol(const partida& pt, int lado) { return distancia_ao_gol(lugar_da_bola(pt, lado)) <= DISTANCIA_MAXIMA_M; }

}  // namespace

double angulo_do_gol(const lugar_m& m) {
    const double dx = GOL_X_M - m.x, dy = m.y - GOL_Y_M;
    return std::atan2(2 * MEIA_BOCA_M * dx, dx * dx + dy * dy - MEIA_BOCA_M * MEIA_BOCA_M);
}

double chance_do_lugar(const lugar_m& m) {
    const double logit = CURVA_BASE + CURVA_ANGULO * angulo_do_gol(m) + CURVA_DISTANCIA * distancia_ao_gol(m);
    return 1 / (1 + std::exp(-logit));
}

namespace {

// Calls `cada(slot)` for each outfielder of the other side between `b` and the goal `lado`
// attacks.
template <class F>
void no_caminho(const partida& pt, int lado, const lugar_m& b, F cada) {
    const bool direita = ataca_direita(pt, lado);
    for (int i = 0; i < 10; ++i) {
        const jogadores& o = pt.lados[1 - lado].jogador[i];
        const lugar_m c = em_metros(o.x, o.y, direita);
        if (c.x <= b.x || b.x >= GOL_X_M) continue;
        const double t = (c.x - b.x) / (GOL_X_M - b.x);
        const double baixo = b.y + t * (GOL_Y_M - MEIA_BOCA_M - b.y) - LARGURA_DO_CORPO_M;
        const double alto = b.y + t * (GOL_Y_M + MEIA_BOCA_M - b.y) + LARGURA_DO_CORPO_M;
        if (c.y >= baixo && c.y <= alto) cada(i);
    }
}

// The share of the chance the men in the way leave: each cuts it by a quarter, a tired one
// (the `resistencia` weight) by less, as his legs have it.
double fator_do_caminho(const partida& pt, int lado, const lugar_m& b) {
    double f = 1;
    no_caminho(pt, lado, b, [&](int i) { f *= 1 - (1 - POR_HOMEM_NO_CAMINHO) * pt.lados[1 - lado].folego[i]; });
    return f;
}

}  // namespace

int homens_no_caminho(const partida& pt, int lado, const lugar_m& b) {
    int n = 0;
    no_caminho(pt, lado, b, [&](int) { ++n; });
    return n;
}

namespace {

// chance_do_chute with the ball at `b`, worked out once by the caller.
double chance_em(const partida& pt, int lado, int slot, bool de_cabeca, const lugar_m& b) {
    const jogadores& j = pt.lados[lado].jogador[slot];
    double q = chance_do_lugar(b) * fator_da_nota(nota_do_chute(j, de_cabeca)) * animo(pt, lado);
    if (de_cabeca) q *= PESO_DA_CABECADA;
    return q * fator_do_caminho(pt, lado, b);
}

}  // namespace

double chance_do_chute(const partida& pt, int lado, int slot, bool de_cabeca) {
    return chance_em(pt, lado, slot, de_cabeca, lugar_da_bola(pt, lado));
}

double chance_de_quem_esta(const partida& pt, int lado, float corpo_x, float corpo_y) {
    const lugar_m m = em_metros(corpo_x, corpo_y, ataca_direita(pt, lado));
    return chance_do_lugar(m) * fator_do_caminho(pt, lado, m);
}

int colega_em_melhor_lugar(const partida& pt, int lado, int passador) {
    if (peso_de(pt, peso::ocasiao) == 0 || passador < 0 || passador >= 10) return -1;
    if (!perto_do_gol(pt, lado)) return -1;
    double melhor_q = std::max(CHANCE_PARA_PASSAR, MELHOR_QUE_A_BOLA * chance_de_quem_esta(pt, lado, pt.bola.x, pt.bola.y));
    int melhor = -1;
    for (int i = 0; i < 10; ++i) {
        // A man standing offside is no option: the pass to him is a free kick to them. Nor
        // the man who has just passed him the ball: he gives it back only as any pass does.
        if (i == passador || (pt.impedidos[lado] >> i & 1u)) continue;
        if (i == quem_passou(pt, lado, passador)) continue;
        const jogadores& j = pt.lados[lado].jogador[i];
        const double q = chance_de_quem_esta(pt, lado, j.x, j.y);
        if (q <= melhor_q || marcacao_na_linha(pt, lado, j.x, j.y) < LINHA_LIVRE) continue;
        melhor_q = q, melhor = i;
    }
    return melhor;
}

bool quer_chutar(partida& pt, int lado, int slot, bool de_cabeca) {
    const double w = peso_de(pt, peso::ocasiao);
    if (w == 0) return false;
    const lugar_m b = lugar_da_bola(pt, lado);
    const double d = distancia_ao_gol(b);
    if (d > DISTANCIA_MAXIMA_M) return false;
    const double q = chance_em(pt, lado, slot, de_cabeca, b);
    // The ball in the air does not wait: he heads it now or brings it down. A ball along
    // the ground reaching him in a good place he hits first time.
    if (de_cabeca) return q >= CABECADA_MINIMA;
    if (pt.lancamento != lance::conducao && pt.lancamento != lance::disputa && q >= PRIMEIRA_MINIMA) return true;
    // A powerful shooter (the `potencia` weight) rates his chance from range higher than it is.
    const double confianca = 1 + peso_de(pt, peso::potencia) * std::clamp(pt.lados[lado].jogador[slot].chute, 0, 100) /
                                     100.0 * std::clamp((d - AREA_PROFUNDIDADE_M) / 10, 0.0, 1.0);
    const double vista = q * confianca;
    return pt.sorteio.abaixo(10000) < std::min(1.0, w * POR_QUADRO * vista * vista) * 10000;
}

float mira_da_ocasiao(partida& pt, int lado, int slot, bool de_cabeca) {
    const double d = distancia_ao_gol(lugar_da_bola(pt, lado));
    const int nota = std::clamp(nota_do_chute(pt.lados[lado].jogador[slot], de_cabeca), 0, 100);
    const double espalhamento =
        (ESPALHAMENTO_BASE + ESPALHAMENTO_POR_M * d) * (1.15 - 0.3 * nota / 100.0) / animo(pt, lado);
    const double u = pt.sorteio.abaixo(2001) / 1000.0 - 1;
    return static_cast<float>(MEIO_DA_BOCA + u * espalhamento);
}

bool fica_com_a_bola(const partida& pt, int lado, int slot) {
    if (peso_de(pt, peso::ocasiao) == 0) return false;
    const lugar_m b = lugar_da_bola(pt, lado);
    return distancia_ao_gol(b) <= DISTANCIA_MAXIMA_M && chance_em(pt, lado, slot, false, b) >= CHANCE_PARA_FICAR;
}

double chance_de_vencer_o_goleiro(const partida& pt, int lado_goleiro, int chute) {
    if (peso_de(pt, peso::ocasiao) == 0) return 0;
    const goleiros& g = pt.lados[lado_goleiro].goleiro[0];
    const double defesa = defesa_do_goleiro(g) * animo(pt, lado_goleiro);
    const lugar_m origem = em_metros(pt.chute_x, pt.chute_y, ataca_direita(pt, 1 - lado_goleiro));
    const double perto = std::clamp(VENCE_BASE - VENCE_POR_M * distancia_ao_gol(origem), VENCE_MINIMO, VENCE_MAXIMO);
    return std::clamp(perto * (1 + (std::clamp(chute, 0, 100) - defesa) / 200.0), 0.0, 1.0);
}

bool espalma(partida& pt, int lado_goleiro) {
    if (peso_de(pt, peso::ocasiao) == 0) return false;
    const goleiros& g = pt.lados[lado_goleiro].goleiro[0];
    const double nota = defesa_do_goleiro(g) / 100 * animo(pt, lado_goleiro);
    const double chance = std::clamp(ESPALMA_BASE - ESPALMA_POR_NOTA * nota, 0.0, 1.0);
    return pt.sorteio.abaixo(10000) < chance * 10000;
}

float rumo_ao_gol(const partida& pt, int lado, float y) {
    if (peso_de(pt, peso::ocasiao) == 0 || !perto_do_gol(pt, lado)) return y;
    return y + RUMO_AO_GOL * (MEIO_DA_BOCA - y);
}

int chegada_ao_ataque(const partida& pt, int lado) {
    if (peso_de(pt, peso::ocasiao) == 0 || !perto_do_gol(pt, lado)) return 0;
    return CHEGADA_DO_MEIO;
}

float alcance_do_goleiro(const partida& pt, int lado_goleiro) {
    if (peso_de(pt, peso::ocasiao) == 0 || pt.lancamento != lance::chute || pt.time_bola != 1 - lado_goleiro) return 0;
    const goleiros& g = pt.lados[lado_goleiro].goleiro[0];
    const double nota = defesa_do_goleiro(g) / 100;
    const lugar_m origem = em_metros(pt.chute_x, pt.chute_y, ataca_direita(pt, 1 - lado_goleiro));
    return static_cast<float>(ALCANCE_DO_GOLEIRO * nota + ALCANCE_POR_M * distancia_ao_gol(origem));
}

}  // namespace jogo
