// impedimento_existe: offside, judged as a pass reaches its receiver.
#include <cstring>

#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// A pass is under way while a cross or a ground pass flies, or while a cross is
// being prepared at the carrier's feet.
bool passe_em_curso() {
    return lancamento == LANCE_CRUZAMENTO || lancamento == LANCE_PASSE_RASTEIRO ||
           (lancamento == LANCE_CONDUCAO && lanca);
}

// The rearmost outfield defender of `defesa`, whose goal lies to the right when
// `gol_direita`. The keeper never counts; only a strictly deeper x replaces the
// line, so among defenders level on it the first slot sets it.
int defensor_da_linha(int defesa, bool gol_direita, float& linha) {
    linha = gol_direita ? 0.0f : 780.0f;
    int condicao = 0;
    for (int i = 0; i < 10; ++i) {
        const float x = lados[defesa].jogador[i].x;
        if (gol_direita ? x > linha : x < linha) {
            linha = x;
            condicao = i;
        }
    }
    return condicao;
}

// Offside free kick: the defender who set the line gets the ball 15 px in front
// of him, toward half-way, and everyone re-plans around the stopped play.
void marcar_impedimento(int ataque, int defesa, int condicao, bool gol_direita) {
    lancamento = LANCE_FALTA;
    impedimento = true;
    som_falta = true;
    ++(lados[ataque].impedimentos);
    ++lados[ataque].numeros[jogador_bola].impedimentos;
    std::strcpy(jogadoranterior, lados[ataque].jogador[jogador_bola].nome);

    time_bola = defesa;
    jogador_bola = condicao;
    const jogadores& defensor = lados[defesa].jogador[condicao];
    x1 = x2 = defensor.x + (gol_direita ? -15 : 15);
    y1 = y2 = defensor.y;
    largura = altura = 50;
    falta = 0;
    replanejar_todos();
}

// The check for side `ataque`: its receiver is offside when, as the ball comes
// within 15 px of its target, he stands beyond both the offside line and the
// point the ball was played from.
void checar(int ataque) {
    if (time_bola != ataque || !passe_em_curso()) return;
    const int defesa = 1 - ataque;
    const bool direita = ataca_direita(ataque);
    float linha;
    const int condicao = defensor_da_linha(defesa, direita, linha);
    const float x = lados[ataque].jogador[jogador_bola].x;
    const bool adiantado = direita ? x > linha && x > orix : x < linha && x < orix;
    if (!adiantado || !bola_no_alvo(15)) return;
    marcar_impedimento(ataque, defesa, condicao, direita);
}

}  // namespace

// The side that kicked off this half is checked first. The second check cannot fire
// after the first: the free kick has left the pass.
void impedimento_existe() {
    const int primeiro = primeiro_tempo() ? 0 : 1;
    checar(primeiro);
    checar(1 - primeiro);
}

}  // namespace jogo
