// impedimento_existe: offside, judged as a pass reaches its receiver.
#include <cstring>

#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// A pass is under way while a cross or a ground pass flies, or while a cross is
// being prepared at the carrier's feet.
bool passe_em_curso(const partida& pt) {
    return pt.lancamento == lance::cruzamento || pt.lancamento == lance::passe_rasteiro ||
           (pt.lancamento == lance::conducao && pt.lanca);
}

// The rearmost outfield defender of `defesa`, whose goal lies to the right when
// `gol_direita`. The keeper never counts; only a strictly deeper x replaces the
// line, so among defenders level on it the first slot sets it.
// Judged every tick for both sides, without a branch for each man: x is mirrored
// (negated, which is exact) for a goal on the left, so that deeper is always larger,
// and which man is deeper changes from tick to tick as no branch predictor guesses.
int defensor_da_linha(const partida& pt, int defesa, bool gol_direita, float& linha) {
    const float sentido = gol_direita ? 1.0f : -1.0f;
    float fundo = gol_direita ? 0.0f : -780.0f;
    int condicao = 0;
    for (int i = 0; i < 10; ++i) {
        const float x = sentido * pt.lados[defesa].jogador[i].x;
        const bool mais_fundo = x > fundo;
        fundo = mais_fundo ? x : fundo;
        condicao = mais_fundo ? i : condicao;
    }
    linha = sentido * fundo;
    return condicao;
}

// Offside free kick: the defender who set the line gets the ball 15 px in front
// of him, toward half-way, and everyone re-plans around the stopped play.
void marcar_impedimento(partida& pt, int ataque, int defesa, int condicao, bool gol_direita) {
    pt.lancamento = lance::falta;
    pt.impedimento = true;
    ocorreu(pt, ocorrido::tipo::impedimento, ataque, pt.jogador_bola);
    std::strcpy(pt.jogadoranterior, pt.lados[ataque].jogador[pt.jogador_bola].nome);

    pt.time_bola = defesa;
    pt.jogador_bola = condicao;
    const jogadores& defensor = pt.lados[defesa].jogador[condicao];
    pt.bola.x = pt.bola.alvo_x = defensor.x + (gol_direita ? -15 : 15);
    pt.bola.y = pt.bola.alvo_y = defensor.y;
    pt.bola.largura = pt.bola.altura = 50;
    reiniciar(pt, pt.falta);
    replanejar_todos(pt);
}

// Who of side `ataque` stands offside: beyond the offside line and beyond the ball,
// where the ball was played from while a pass is under way. The screen flags them.
// Mirrored as the line is, and without a branch for each man.
unsigned impedidos(const partida& pt, int ataque, float linha) {
    const float sentido = ataca_direita(pt, ataque) ? 1.0f : -1.0f;
    const float alem_da_linha = sentido * linha;
    const float alem_da_bola = sentido * (passe_em_curso(pt) ? pt.bola.origem_x : pt.bola.x);
    unsigned quem = 0;
    for (int i = 0; i < 10; ++i) {
        const float x = sentido * pt.lados[ataque].jogador[i].x;
        quem |= static_cast<unsigned>((x > alem_da_linha) & (x > alem_da_bola)) << i;
    }
    return quem;
}

// The check for side `ataque`: its receiver is offside when, as the ball comes
// within 15 px of its target, he stands offside.
void julgar_impedimento(partida& pt, int ataque) {
    const bool julga = pt.time_bola == ataque && passe_em_curso(pt);
    const int defesa = 1 - ataque;
    const bool direita = ataca_direita(pt, ataque);
    float linha;
    const int condicao = defensor_da_linha(pt, defesa, direita, linha);
    pt.impedidos[ataque] = impedidos(pt, ataque, linha);
    if (!julga) return;
    const bool adiantado = pt.impedidos[ataque] >> pt.jogador_bola & 1u;
    if (!adiantado || !bola_no_alvo(pt, 15)) return;
    marcar_impedimento(pt, ataque, defesa, condicao, direita);
}

}  // namespace

// The side that kicked off this half is checked first. The second check cannot fire
// after the first: the free kick has left the pass. No one is offside while a goal is
// celebrated.
void impedimento_existe(partida& pt) {
    const int primeiro = primeiro_tempo(pt) ? 0 : 1;
    julgar_impedimento(pt, primeiro);
    julgar_impedimento(pt, 1 - primeiro);
    if (pt.golaco) pt.impedidos[0] = pt.impedidos[1] = 0;
}

}  // namespace jogo
