// chute_e_gol: shots and headers at goal, and the goal line: goal, post, goal kick, restart.
#include <cstring>

#include "core/saida.h"
#include "data/formacao.h"
#include "sim/ocasiao.h"
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {
namespace {

// One goal's geometry, in ball and carrier x. `sentido` points from the pitch into
// the goal, so "at or beyond a line" is one inclusive test for both ends.
struct gol {
    int sentido;       // +1 the right goal (large x), -1 the left goal
    float zona;        // carrier's x from which he may shoot
    float certeza;     // carrier's x from which he always shoots
    float mira;        // x2 of a shot
    float linha;       // ball x1 on the goal line
    float trave;       // ball x1 at the posts
    float meta_x, meta_y;  // goalkeeper's spot for a goal kick
};

constexpr gol GOL_DIREITO{+1, 620, 720, 785, 780 - 15, 775 - 15, 735, 390};
constexpr gol GOL_ESQUERDO{-1, 150, 60, -20, -15, -10, 20, 383};

// Shared by both goals: the zone's y, the aim's spread and the posts (ball y1); the mouth
// is BOCA_MIN..BOCA_MAX (sim/regras.h).
constexpr float ZONA_Y_MIN = 175, ZONA_Y_MAX = 460;
constexpr int MIRA_Y = 270, MIRA_Y_FAIXA = 140;
constexpr float TRAVE_ALTA_MIN = 275, TRAVE_ALTA_MAX = 279;
constexpr float TRAVE_BAIXA_MIN = 346, TRAVE_BAIXA_MAX = 350;

constexpr int ESPERA_REINICIO_MS = 5000;  // the goal is celebrated before the kick-off
constexpr int ESPERA_TRAVE_MS = 200;      // a ball still on the post is not hit twice

// The end of the ball's way at a goal, told where it began: where the shot was struck,
// when it was one (a goal, a ball wide or off the post); else where the ball is.
ocorrido fim_do_lance(const partida& pt, ocorrido::tipo o_que, int lado, int slot) {
    ocorrido o{o_que, lado, slot};
    if (pt.lancamento == lance::chute) {
        o.lugar_x = pt.chute_x;
        o.lugar_y = pt.chute_y;
        o.tem_lugar = true;
    }
    return o;
}

bool alem(const gol& g, float x, float limite) { return g.sentido * x >= g.sentido * limite; }
bool entre(float v, float min, float max) { return v >= min && v <= max; }

// The shot itself: the ball flies from where it is to the goal, told, at `mira_y`.
void chutar(partida& pt, int lado, const gol& g, bool pelo_alto, float mira_y) {
    const jogadores& p = pt.lados[lado].jogador[pt.jogador_bola];
    if (pelo_alto) reiniciar(pt, pt.cabecada);
    pt.lancamento = lance::chute;
    pt.chute_x = pt.bola.x;
    pt.chute_y = pt.bola.y;
    ocorrido chutou{ocorrido::tipo::chute, lado, pt.jogador_bola};
    chutou.de_cabeca = pelo_alto;
    ocorreu(pt, chutou);
    pt.bola.alvo_x = g.mira;
    pt.bola.alvo_y = mira_y;
    pt.chute_vencido = false;
    pt.chute_de_cabeca = pelo_alto;
    std::strcpy(pt.jogadorchute, p.nome);
}

// Shot or header: only when the ball is at the carrier's feet or reaches him this frame.
void decide_chute(partida& pt, int lado, const gol& g) {
    const jogadores& p = pt.lados[lado].jogador[pt.jogador_bola];
    if (pt.lancamento == lance::chute || pt.lancamento == lance::gol || pt.lancamento == lance::bola_do_goleiro) return;
    if (!bola_no_alvo(pt, 5) && pt.lancamento != lance::conducao && pt.lancamento != lance::disputa) return;
    const bool pelo_alto = pt.lancamento == lance::cruzamento || pt.bola.largura > 50;
    // A cross arriving was played by his side's last passer.
    const int cruzador = pt.lancamento == lance::cruzamento && pt.cruzado ? pt.ultimo_passador : -1;

    // Under the rules profile's `ocasiao` he weighs the chance where he stands, anywhere
    // near goal; the shot flies wider the further out and the poorer the shooter.
    if (peso_de(pt, peso::ocasiao) > 0) {
        if (!quer_chutar(pt, lado, pt.jogador_bola, pelo_alto)) return;
        const float mira = mira_da_ocasiao(pt, lado, pt.jogador_bola, pelo_alto);
        chutar(pt, lado, g, pelo_alto, mira_do_chute(pt, mira, lado, pt.jogador_bola, pelo_alto, cruzador));
        return;
    }

    if (!entre(p.y, ZONA_Y_MIN, ZONA_Y_MAX)) return;
    // A powerful shooter's zone starts further out (the rules profile's `potencia`): asked
    // last, as it is the dearest of these checks.
    const float zona = g.zona - g.sentido * alcance_do_chute(pt, p);
    if (!alem(g, p.x, zona)) return;

    const int chute = pt.sorteio.abaixo(4);
    if (chute != 2 && !alem(g, p.x, g.certeza) && !pelo_alto) return;
    const float mira = static_cast<float>(MIRA_Y + pt.sorteio.abaixo(MIRA_Y_FAIXA));
    chutar(pt, lado, g, pelo_alto, mira_do_chute(pt, mira, lado, pt.jogador_bola, pelo_alto, cruzador));
}

void marca_gol(partida& pt, int lado, const gol& g) {
    reiniciar(pt, pt.roubada);
    pt.golaco = true;
    reiniciar(pt, pt.tempo_gol);
    ocorreu(pt, fim_do_lance(pt, ocorrido::tipo::gol, lado, pt.jogador_bola));  // the player the side's ball was with
    pt.lancamento = lance::gol;
    pt.bola.x += 5 * g.sentido;  // the ball rests in the net
    // Each player of the scoring side draws one celebration point for this goal.
    for (lado_da_partida& l : pt.lados)
        for (int& novo : l.novo_alvo_festa) novo = 1;
}

// Outfield bodies of `lado` onto their formation entries (1..10 from the left,
// 12..21 from the right); the scorers, who do not kick off, step back.
void alinha_lado(partida& pt, int lado, bool marcou) {
    const bool da_esquerda = ataca_direita(pt, lado);
    const int base = da_esquerda ? 1 : 12;
    const int para_casa = da_esquerda ? -1 : +1;  // x direction of its own goal
    const int tatica = pt.lados[lado].formacao;
    for (int i = 0; i < 10; ++i) {
        pt.lados[lado].jogador[i].x = static_cast<float>(pt.liga->posicoes[tatica][base + i][0]);
        pt.lados[lado].jogador[i].y = static_cast<float>(pt.liga->posicoes[tatica][base + i][1]);
    }
    if (!marcou) return;
    for (const recuo_saida& r : RECUOS_SAIDA) {
        pt.lados[lado].jogador[r.jogador].x += static_cast<float>(r.x * para_casa);
        pt.lados[lado].jogador[r.jogador].y += static_cast<float>(r.y);
    }
}

// The side that conceded kicks off from the centre with its slot 8; keepers stay put.
void reinicia(partida& pt, int lado) {
    ocorreu(pt, ocorrido::tipo::reinicio, lado);
    pt.time_bola = 1 - lado;
    pt.jogador_bola = 8;
    bola_no_centro(pt);
    alinha_lado(pt, lado, true);
    alinha_lado(pt, 1 - lado, false);
    replanejar_todos(pt);
    pt.golaco = false;
}

// Off the post the ball falls to either side: an attacking forward or a defender.
void bate_na_trave(partida& pt, int lado) {
    ocorreu(pt, fim_do_lance(pt, ocorrido::tipo::trave, lado, pt.jogador_bola));
    pt.lancamento = lance::conducao;
    std::strcpy(pt.jogadoranterior, pt.lados[lado].jogador[pt.jogador_bola].nome);
    pt.time_bola = pt.sorteio.abaixo(2);
    pt.jogador_bola = pt.time_bola == lado ? 7 + pt.sorteio.abaixo(3) : pt.sorteio.abaixo(3);
    pt.bola.alvo_x = pt.bola.x;
    pt.bola.alvo_y = pt.bola.y;
    replanejar_todos(pt);
    reiniciar(pt, pt.traveou);
}

// Wide: the defenders' keeper takes the ball on his spot, the ball beside him on the pitch side.
void tiro_de_meta(partida& pt, int lado, const gol& g) {
    ocorreu(pt, fim_do_lance(pt, ocorrido::tipo::chute_fora, lado, pt.jogador_bola));
    pt.lancamento = lance::bola_do_goleiro;
    std::strcpy(pt.jogadoranterior, pt.lados[lado].jogador[pt.jogador_bola].nome);
    pt.time_bola = 1 - lado;
    goleiros& goleiro = pt.lados[1 - lado].goleiro[0];
    goleiro.x = g.meta_x;
    goleiro.y = g.meta_y;
    pt.bola.x = pt.bola.alvo_x = goleiro.x - 15 * g.sentido;
    pt.bola.y = pt.bola.alvo_y = goleiro.y;
    replanejar_todos(pt);
    reiniciar(pt, pt.tiro_meta);
}

// One side's check: its shot, then at most one event at the goal it attacks.
void verifica_lado(partida& pt, int lado) {
    if (pt.time_bola != lado) return;
    const gol& g = ataca_direita(pt, lado) ? GOL_DIREITO : GOL_ESQUERDO;
    decide_chute(pt, lado, g);

    const bool na_linha = alem(g, pt.bola.x, g.linha);
    const bool na_trave = alem(g, pt.bola.x, g.trave) && (entre(pt.bola.y, TRAVE_ALTA_MIN, TRAVE_ALTA_MAX) ||
                                                          entre(pt.bola.y, TRAVE_BAIXA_MIN, TRAVE_BAIXA_MAX));
    if (na_linha && entre(pt.bola.y, BOCA_MIN, BOCA_MAX) && !pt.golaco)
        marca_gol(pt, lado, g);
    else if (pt.golaco && ms_desde(pt, pt.tempo_gol) > ESPERA_REINICIO_MS)
        reinicia(pt, lado);
    else if (na_trave && !pt.golaco && ms_desde(pt, pt.traveou) > ESPERA_TRAVE_MS)
        bate_na_trave(pt, lado);
    else if (na_linha && !pt.golaco)
        tiro_de_meta(pt, lado, g);
}

}  // namespace

// The side attacking the right goal is checked first; a check that hands the ball
// over lets the other side's check run in the same frame.
void chute_e_gol(partida& pt) {
    const int primeiro = primeiro_tempo(pt) ? 0 : 1;
    verifica_lado(pt, primeiro);
    verifica_lado(pt, 1 - primeiro);
}

}  // namespace jogo
