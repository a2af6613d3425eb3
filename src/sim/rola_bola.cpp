// Ball arrival: the holds of the restarts, keep or pass, and all passing of the match.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sim/ocasiao.h"
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// A carried ball counts as arrived 15 px short of the dribble target; a ball in
// flight or resting for a restart within 5 px.
bool bola_chegou(const partida& pt) {
    const bool conduzida = pt.lancamento == lance::conducao || pt.lancamento == lance::disputa;
    return bola_no_alvo(pt, conduzida ? 15.0f : 5.0f);
}

// The restarts wait on their own cooldowns before the ball is played.
struct espera {
    lance estado;
    cronometro partida::*relogio;
    int limite;  // held while the counter is at most this
};
const espera ESPERAS[] = {
    {lance::disputa, &partida::roubada, 99}, {lance::bola_do_goleiro, &partida::tiro_meta, 2999},
    {lance::falta, &partida::falta, 2999},   {lance::saida, &partida::comeco, SEQUENCIA_SAIDA_MS - 1},
    {lance::gol, &partida::tempo_gol, 4999},
};

bool segurando(const partida& pt) {
    for (const espera& e : ESPERAS)
        if (e.estado == pt.lancamento) return ms_desde(pt, pt.*e.relogio) <= e.limite;
    return false;
}

void copiar_nome(partida& pt, const char* nome) {
    std::snprintf(pt.jogadoranterior, sizeof pt.jogadoranterior, "%s", nome);
}

// The build-up's short passes: at least a step away, at most a ground pass's length
// (summed on the two axes), and at most this far ahead of the ball.
constexpr float APOIO_MINIMO = 40, APOIO_MAXIMO = 200, APOIO_A_FRENTE = 20;

// The nearest free team-mate of the carrier `passador` beside or behind the ball, within
// a short ground pass, to keep the ball with; -1 when nobody is.
int apoio_livre(const partida& pt, int lado, bool direita, int passador) {
    // Never the man who has just passed him the ball: two men would knock it to each other
    // over and over. With nobody else free he plays it forward.
    const int devolver = quem_passou(pt, lado, passador);
    int melhor = -1;
    float menor = 0;
    for (int i = 0; i < 10; ++i) {
        const jogadores& j = pt.lados[lado].jogador[i];
        if (i == passador || i == devolver || (direita ? j.x > pt.bola.x + APOIO_A_FRENTE : j.x < pt.bola.x - APOIO_A_FRENTE))
            continue;
        const float d = std::fabs(j.x - pt.bola.x) + std::fabs(j.y - pt.bola.y);
        if (d < APOIO_MINIMO || d > APOIO_MAXIMO || marcacao_na_linha(pt, lado, j.x, j.y) < LINHA_LIVRE) continue;
        if (melhor < 0 || d < menor) melhor = i, menor = d;
    }
    return melhor;
}

// The first team-mate in slot order standing strictly beyond the ball toward the
// goal attacked; with nobody there, one of the forwards (perhaps the passer himself).
// In the build-up a good passer may rather keep the ball, played to the nearest free
// team-mate beside or behind him (the rules profile's `posse`).
int recebedor(partida& pt, int lado, bool direita, int passador) {
    // Near goal a team-mate in a clearly better place to score is found (the rules
    // profile's `ocasiao`: never without it).
    if (const int colocado = colega_em_melhor_lugar(pt, lado, passador); colocado >= 0) return colocado;
    if (em_construcao(pt, lado) && mantem_a_posse(pt, lado, passador)) {
        const int apoio = apoio_livre(pt, lado, direita, passador);
        if (apoio >= 0) return apoio;
    }
    // With an eye for chances (the rules profile's `ocasiao`) nobody plays the ball to a
    // team-mate standing offside while another is ahead.
    const unsigned impedidos = peso_de(pt, peso::ocasiao) > 0 ? pt.impedidos[lado] : 0u;
    // A side that keeps the ball (the `posse` weight) plays it back to the man who has just
    // passed it only when nobody else is ahead.
    const int devolver = peso_de(pt, peso::posse) > 0 ? quem_passou(pt, lado, passador) : -1;
    int volta = -1;
    for (int i = 0; i < 10; ++i) {
        const float x = pt.lados[lado].jogador[i].x;
        if (!(direita ? x > pt.bola.x : x < pt.bola.x) || (impedidos >> i & 1u)) continue;
        if (i != devolver) return i;
        volta = i;
    }
    if (volta >= 0) return volta;
    return 9 - pt.sorteio.abaixo(3);
}

void passar(partida& pt, lance ultimolanc) {
    const int lado = pt.time_bola;
    // The goalkeeper plays his goal kick or the ball he caught himself.
    const bool do_goleiro = ultimolanc == lance::bola_do_goleiro;
    copiar_nome(pt, do_goleiro ? pt.lados[lado].goleiro[0].nome : pt.lados[lado].jogador[pt.jogador_bola].nome);
    // A ball cut out is lost by him, whether it was a pass or one he played to himself.
    pt.ultimo_passador = do_goleiro ? GOLEIRO_NOS_NUMEROS : pt.jogador_bola;
    const bool direita = ataca_direita(pt, lado);
    pt.jogador_bola = recebedor(pt, lado, direita, do_goleiro ? GOLEIRO_NOS_NUMEROS : pt.jogador_bola);
    // The ball goes where it goes either way; only a ball to another man is a pass.
    pt.bola_para_si = pt.jogador_bola == pt.ultimo_passador;
    pt.ultimo_passe = {lado, pt.ultimo_passador, pt.bola_para_si ? -1 : pt.jogador_bola};
    const jogadores& r = pt.lados[lado].jogador[pt.jogador_bola];
    pt.bola.alvo_x = direita ? r.x + 10 : r.x - 10;  // just in front of him
    pt.bola.alvo_y = r.y;
    pt.bola.origem_x = pt.bola.x;
    pt.bola.origem_y = pt.bola.y;
    pt.bola.altura = pt.bola.largura = 50;

    // Long balls go in the air, and so does every ball played while a cross is
    // called for. The main axis is the longer one; on a tie the horizontal rule
    // holds, so the pass always leaves the state it was played from.
    const int distancia_x = std::abs(static_cast<int>(pt.bola.x - pt.bola.alvo_x));
    const int distancia_y = std::abs(static_cast<int>(pt.bola.y - pt.bola.alvo_y));
    const int principal = distancia_y > distancia_x ? distancia_y : distancia_x;
    if (principal > 200 || pt.lanca) {
        pt.lancamento = lance::cruzamento;
        pt.bola.alvo_x += direita ? -10 : 10;  // a cross is aimed at the receiver himself
        pt.cruzado = pt.lanca || peso_de(pt, peso::cruzamento) == 0;
        pt.lanca = false;
    } else {
        pt.lancamento = lance::passe_rasteiro;
        pt.cruzado = false;
    }
    if (!pt.bola_para_si)
        ocorreu(pt, pt.cruzado ? ocorrido::tipo::cruzamento : ocorrido::tipo::passe, lado, pt.ultimo_passador,
                pt.jogador_bola);
}

void decidir(partida& pt) {
    const lance ultimolanc = pt.lancamento;
    pt.espalmada = false;  // a parried ball has reached its man
    pt.bola.novo_drible = 1;
    if (segurando(pt)) return;
    switch (pt.lancamento) {
        case lance::conducao:  // carried to the dribble target: always passes
        case lance::saida: passar(pt, ultimolanc); return;
        case lance::bola_do_goleiro:
            pt.defendido = false;
            passar(pt, ultimolanc);
            return;
        case lance::falta:
            pt.impedimento = false;
            passar(pt, ultimolanc);
            return;
        default:  // a received ball, or a tackle or goal whose hold is over
            // In the build-up a good passer rather passes than runs with it (the rules
            // profile's `posse`); otherwise it is even.
            if (em_construcao(pt, pt.time_bola) && mantem_a_posse(pt, pt.time_bola, pt.jogador_bola))
                passar(pt, ultimolanc);
            else if (fica_com_a_bola(pt, pt.time_bola, pt.jogador_bola))  // near goal, to shoot
                pt.lancamento = lance::conducao;
            else if (pt.sorteio.abaixo(2) == 1)
                pt.lancamento = lance::conducao;
            else
                passar(pt, ultimolanc);
    }
}

}  // namespace

void rola_bola(partida& pt) {
    if (bola_chegou(pt)) decidir(pt);
}

}  // namespace jogo
