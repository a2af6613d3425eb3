// The rules profile's effects.
#include "sim/perfil.h"

#include <algorithm>

#include "core/campo.h"
#include "data/liga.h"
#include "sim/ocasiao.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// How far a rating of 0 or of 100 moves a defender's reach for a ground pass, by each of
// the passer's passing and his own interception: about a body's width.
constexpr double ALCANCE_MAXIMO = 30;
// However well a pass is played, a defender standing in its path still cuts it out: his
// touch shrinks by at most this much on each side, of the 35 px his box and the ball's
// overlap across.
constexpr double ALCANCE_MINIMO = -15;

// How far beyond the half-way line the build-up reaches.
constexpr float CONSTRUCAO_ALEM_DO_MEIO = 120;

// The lift a full ground gives the home side at the `mando` weight 1.
constexpr double ANIMO_POR_PESO = 0.025;

// The furthest before the shooting zone a shooter of 100 tries his luck from.
constexpr double ALCANCE_DO_CHUTE = 100;

}  // namespace

double peso_de(const partida& pt, peso p) { return pt.liga->regras[p]; }

double animo(const partida& pt, int lado) {
    const double w = peso_de(pt, peso::mando);
    if (w == 0 || lado != 0) return 1;
    const liga& lg = *pt.liga;
    const int campo = lg.equipe[pt.lados[0].clube].home;
    const int capacidade = campo >= 0 && campo < MAX_ESTADIOS ? lg.estadio[campo].capacidade : 0;
    if (capacidade <= 0) return 1;
    const double cheio = std::clamp(static_cast<double>(pt.publico) / capacidade, 0.0, 1.0);
    return 1 + ANIMO_POR_PESO * w * cheio;
}

float alcance_do_chute(const partida& pt, const jogadores& chutador) {
    const double w = peso_de(pt, peso::potencia);
    if (w == 0) return 0;
    return static_cast<float>(ALCANCE_DO_CHUTE * w * std::clamp(chutador.chute, 0, 100) / 100.0);
}

bool em_construcao(const partida& pt, int lado) {
    return ataca_direita(pt, lado) ? pt.bola.x < BOLA_CENTRO_X + CONSTRUCAO_ALEM_DO_MEIO
                                   : pt.bola.x > BOLA_CENTRO_X - CONSTRUCAO_ALEM_DO_MEIO;
}

bool mantem_a_posse(partida& pt, int lado, int passador) {
    const double w = peso_de(pt, peso::posse);
    if (w == 0 || lado < 0 || lado > 1 || passador < 0 || passador >= 10) return false;
    const double margem = std::clamp((pt.lados[lado].jogador[passador].passe - 50) / 40.0, 0.0, 1.0);
    const double chance = std::min(1.0, w * margem);
    return pt.sorteio.abaixo(10000) < chance * 10000;
}

double forca_no_duelo(const partida& pt, const jogadores& j) {
    const double w = peso_de(pt, peso::forca);
    if (w == 0) return 0;
    return 10 * w * std::clamp(j.forca, 0, 100) / 100.0;
}

int nota_do_chute(const jogadores& chutador, bool de_cabeca) { return de_cabeca ? chutador.cabeceio : chutador.chute; }

double defesa_do_goleiro(const goleiros& g) { return (std::clamp(g.defesa, 0, 100) + std::clamp(g.reflexo, 0, 100)) / 2.0; }

float mira_do_chute(const partida& pt, float y, int lado, int chutador, bool de_cabeca, int cruzador) {
    const jogadores& c = pt.lados[lado].jogador[chutador];
    double puxao = peso_de(pt, de_cabeca ? peso::cabeceio : peso::chute) *
                   std::clamp(nota_do_chute(c, de_cabeca), 0, 100) / 100.0;
    const double wc = peso_de(pt, peso::cruzamento);
    if (de_cabeca && wc != 0 && cruzador >= 0 && cruzador < 10 && cruzador != chutador)
        puxao += wc * std::clamp(pt.lados[lado].jogador[cruzador].cruzamento, 0, 100) / 100.0;
    if (puxao == 0) return y;
    return static_cast<float>(y + std::min(puxao, 1.0) * (MEIO_DA_BOCA - y));
}

bool chute_vence_goleiro(partida& pt, int lado_goleiro, int chute) {
    const double w = peso_de(pt, peso::goleiro);
    const double de_perto = chance_de_vencer_o_goleiro(pt, lado_goleiro, chute);
    if (w == 0 && de_perto == 0) return false;
    const double defesa = defesa_do_goleiro(pt.lados[lado_goleiro].goleiro[0]);
    // Even ratings: a shot beats the keeper half the times the weight allows; each 10
    // points of difference move that by a tenth. Under `ocasiao` a shot from near beats
    // him more often.
    const double chance = std::max(w * std::clamp(0.5 + (std::clamp(chute, 0, 100) - defesa) / 100.0, 0.0, 1.0),
                                   de_perto);
    return pt.sorteio.abaixo(10000) < chance * 10000;
}

corte_do_passe preparar_corte(const partida& pt, int lado) {
    corte_do_passe c;
    c.wi = peso_de(pt, peso::intercep);
    const double wp = peso_de(pt, peso::passe);
    c.algum = (wp != 0 || c.wi != 0) && pt.lancamento == lance::passe_rasteiro;
    if (!c.algum) return c;
    // The keeper's own kicks are weighed as a middling passer's.
    const int passador = pt.ultimo_passador;
    const int passe = passador >= 0 && passador < 10 ? pt.lados[1 - lado].jogador[passador].passe : 50;
    c.do_passador = ALCANCE_MAXIMO * wp * (50 - std::clamp(passe, 0, 100)) / 50.0;
    c.animo = animo(pt, lado);
    return c;
}

float alcance_do_corte(const partida& pt, const corte_do_passe& c, int lado, int slot) {
    if (!c.algum) return 0;
    // As his legs and his crowd have it (nota_com_folego, the side's lift taken once for
    // all its men): a tired man reads the game worse.
    const double intercep = std::clamp(pt.lados[lado].jogador[slot].intercep, 0, 100) *
                            static_cast<double>(pt.lados[lado].folego[slot]) * c.animo;
    const double alcance = c.do_passador + ALCANCE_MAXIMO * c.wi * (intercep - 50) / 50.0;
    return static_cast<float>(std::max(ALCANCE_MINIMO, alcance));
}

float alcance_do_corte(const partida& pt, int lado, int slot) {
    return alcance_do_corte(pt, preparar_corte(pt, lado), lado, slot);
}

namespace {

// What an outfielder of stamina 50 loses a match minute with the weight at 1: about half
// of his legs by full time; nobody falls below the floor.
constexpr double CANSACO_POR_MINUTO = 0.004;
constexpr float FOLEGO_MINIMO = 0.3f;

// An outfielder's weakness by his stamina 0..100: 1.5 less a hundredth of it. Worked out
// once for every rating, by the same operations (a constant expression is rounded as the
// running program rounds it), instead of by a division for each of twenty men every
// second of the match.
struct fraquezas {
    double de[101];
    constexpr fraquezas() : de() {
        for (int r = 0; r <= 100; ++r) de[r] = 1.5 - r / 100.0;
    }
};
constexpr fraquezas FRAQUEZA;

}  // namespace

void cansar(partida& pt) {
    const double w = peso_de(pt, peso::resistencia);
    const int agora = pt.min * 60 + pt.seg;
    if (w == 0 || agora == pt.segundo_cansado) return;
    pt.segundo_cansado = agora;
    const double fim_de_jogo = pt.min >= 60 ? 2 : 1;
    for (lado_da_partida& l : pt.lados)
        for (int i = 0; i < 10; ++i) {
            const double fraqueza = FRAQUEZA.de[std::clamp(l.jogador[i].resistencia, 0, 100)];
            const double perda = w * CANSACO_POR_MINUTO / 60 * fraqueza * fim_de_jogo;
            l.folego[i] = std::max(FOLEGO_MINIMO, static_cast<float>(l.folego[i] - perda));
        }
}

double nota_com_folego(const partida& pt, int lado, int slot, int nota) {
    return nota * static_cast<double>(pt.lados[lado].folego[slot]) * animo(pt, lado);
}

}  // namespace jogo
