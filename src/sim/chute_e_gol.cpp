// chute_e_gol: shots and headers at goal, and the goal line: goal, post, goal kick, restart.
#include <cstring>

#include "core/saida.h"
#include "data/formacao.h"
#include "sim/passos.h"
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

// Shared by both goals: the zone's y, the aim's spread, the mouth and the posts (ball y1).
constexpr float ZONA_Y_MIN = 175, ZONA_Y_MAX = 460;
constexpr int MIRA_Y = 270, MIRA_Y_FAIXA = 140;
constexpr float BOCA_MIN = 280, BOCA_MAX = 345;
constexpr float TRAVE_ALTA_MIN = 275, TRAVE_ALTA_MAX = 279;
constexpr float TRAVE_BAIXA_MIN = 346, TRAVE_BAIXA_MAX = 350;

constexpr int ESPERA_REINICIO_MS = 5000;  // the goal is celebrated before the kick-off
constexpr int ESPERA_TRAVE_MS = 200;      // a ball still on the post is not hit twice

bool alem(const gol& g, float x, float limite) { return g.sentido * x >= g.sentido * limite; }
bool entre(float v, float min, float max) { return v >= min && v <= max; }

// The goal sound: home cheer, away groan.
bool& som_gol_do_lado(int lado) { return lado == 0 ? som_gol : som_golfora; }

// Shot or header: only when the ball is at the carrier's feet or reaches him this frame.
void decide_chute(int lado, const gol& g) {
    const jogadores& p = lados[lado].jogador[jogador_bola];
    if (!alem(g, p.x, g.zona) || !entre(p.y, ZONA_Y_MIN, ZONA_Y_MAX)) return;
    if (lancamento == LANCE_CHUTE || lancamento == LANCE_GOL || lancamento == LANCE_BOLA_DO_GOLEIRO) return;
    if (!bola_no_alvo(5) && lancamento != LANCE_CONDUCAO && lancamento != LANCE_DISPUTA) return;

    const int chute = sorteio.abaixo(4);
    const bool pelo_alto = lancamento == LANCE_CRUZAMENTO || largura > 50;
    if (chute != 2 && !alem(g, p.x, g.certeza) && !pelo_alto) return;

    if (pelo_alto) {
        cabecada = 0;
        cabeceio = true;
    }
    lancamento = LANCE_CHUTE;
    ++lados[lado].chutes;
    ++lados[lado].numeros[jogador_bola].chutes;
    x2 = g.mira;
    y2 = MIRA_Y + sorteio.abaixo(MIRA_Y_FAIXA);
    som_chute = true;
    std::strcpy(jogadorchute, p.nome);
}

void marca_gol(int lado, const gol& g) {
    roubada = 0;
    golaco = true;
    som_gol_do_lado(lado) = true;
    som_rede = true;
    tempo_gol = 0;
    ++lados[lado].gols;
    ++lados[lado].numeros[jogador_bola].gols;  // the player the side's ball was with
    lancamento = LANCE_GOL;
    x1 += 5 * g.sentido;  // the ball rests in the net
    // Each player of the scoring side draws one celebration point for this goal.
    for (lado_da_partida& l : lados)
        for (int& novo : l.novo_alvo_festa) novo = 1;
}

// Outfield bodies of `lado` onto their formation entries (1..10 from the left,
// 12..21 from the right); the scorers, who do not kick off, step back.
void alinha_lado(int lado, bool marcou) {
    const bool da_esquerda = ataca_direita(lado);
    const int base = da_esquerda ? 1 : 12;
    const int para_casa = da_esquerda ? -1 : +1;  // x direction of its own goal
    const int tatica = lados[lado].formacao;
    for (int i = 0; i < 10; ++i) {
        lados[lado].jogador[i].x = static_cast<float>(posicoes[tatica][base + i][0]);
        lados[lado].jogador[i].y = static_cast<float>(posicoes[tatica][base + i][1]);
    }
    if (!marcou) return;
    for (const recuo_saida& r : RECUOS_SAIDA) {
        lados[lado].jogador[r.jogador].x += static_cast<float>(r.x * para_casa);
        lados[lado].jogador[r.jogador].y += static_cast<float>(r.y);
    }
}

// The side that conceded kicks off from the centre with its slot 8; keepers stay put.
void reinicia(int lado) {
    fazreplay = true;
    time_bola = 1 - lado;
    jogador_bola = 8;
    bola_no_centro();
    alinha_lado(lado, true);
    alinha_lado(1 - lado, false);
    replanejar_todos();
    golaco = false;
}

// Off the post the ball falls to either side: an attacking forward or a defender.
void bate_na_trave(int lado) {
    lancamento = LANCE_CONDUCAO;
    std::strcpy(jogadoranterior, lados[lado].jogador[jogador_bola].nome);
    time_bola = sorteio.abaixo(2);
    jogador_bola = time_bola == lado ? 7 + sorteio.abaixo(3) : sorteio.abaixo(3);
    x2 = x1;
    y2 = y1;
    replanejar_todos();
    som_trave = true;
    traveou = 0;
}

// Wide: the defenders' keeper takes the ball on his spot, the ball beside him on the pitch side.
void tiro_de_meta(int lado, const gol& g) {
    lancamento = LANCE_BOLA_DO_GOLEIRO;
    std::strcpy(jogadoranterior, lados[lado].jogador[jogador_bola].nome);
    time_bola = 1 - lado;
    goleiros& goleiro = lados[1 - lado].goleiro[0];
    goleiro.x = g.meta_x;
    goleiro.y = g.meta_y;
    x1 = x2 = goleiro.x - 15 * g.sentido;
    y1 = y2 = goleiro.y;
    replanejar_todos();
    tiro_meta = 0;
}

// One side's check: its shot, then at most one event at the goal it attacks.
void verifica_lado(int lado) {
    if (time_bola != lado) return;
    const gol& g = ataca_direita(lado) ? GOL_DIREITO : GOL_ESQUERDO;
    decide_chute(lado, g);

    const bool na_linha = alem(g, x1, g.linha);
    const bool na_trave = alem(g, x1, g.trave) &&
                          (entre(y1, TRAVE_ALTA_MIN, TRAVE_ALTA_MAX) || entre(y1, TRAVE_BAIXA_MIN, TRAVE_BAIXA_MAX));
    if (na_linha && entre(y1, BOCA_MIN, BOCA_MAX) && !golaco)
        marca_gol(lado, g);
    else if (golaco && tempo_gol > ESPERA_REINICIO_MS)
        reinicia(lado);
    else if (na_trave && !golaco && traveou > ESPERA_TRAVE_MS)
        bate_na_trave(lado);
    else if (na_linha && !golaco)
        tiro_de_meta(lado, g);
}

}  // namespace

// The side attacking the right goal is checked first; a check that hands the ball
// over lets the other side's check run in the same frame.
void chute_e_gol() {
    const int primeiro = primeiro_tempo() ? 0 : 1;
    verifica_lado(primeiro);
    verifica_lado(1 - primeiro);
}

}  // namespace jogo
