// Ball arrival: the holds of the restarts, keep or pass, and all passing of the match.
// (The frame paces itself after it: the rules never wait on the clock.)
#include <cstdio>
#include <cstdlib>

#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// A carried ball counts as arrived 15 px short of the dribble target; a ball in
// flight or resting for a restart within 5 px.
bool bola_chegou() {
    const bool conduzida = lancamento == LANCE_CONDUCAO || lancamento == LANCE_DISPUTA;
    return bola_no_alvo(conduzida ? 15.0f : 5.0f);
}

// The restarts wait on their own millisecond counters before the ball is played.
struct espera {
    int estado;
    const int& relogio;
    int limite;  // held while the counter is at most this
};
const espera ESPERAS[] = {
    {LANCE_DISPUTA, roubada, 99},
    {LANCE_BOLA_DO_GOLEIRO, tiro_meta, 2999},
    {LANCE_FALTA, falta, 2999},
    {LANCE_SAIDA, comeco, SEQUENCIA_SAIDA_MS - 1},
    {LANCE_GOL, tempo_gol, 4999},
};

bool segurando() {
    for (const espera& e : ESPERAS)
        if (e.estado == lancamento) return e.relogio <= e.limite;
    return false;
}

void copiar_nome(const char* nome) { std::snprintf(jogadoranterior, sizeof jogadoranterior, "%s", nome); }

// The first team-mate in slot order standing strictly beyond the ball toward the
// goal attacked; with nobody there, one of the forwards (perhaps the passer himself).
int recebedor(int lado, bool direita) {
    for (int i = 0; i < 10; ++i) {
        const float x = lados[lado].jogador[i].x;
        if (direita ? x > x1 : x < x1) return i;
    }
    return 9 - sorteio.abaixo(3);
}

void passar(int ultimolanc) {
    const int lado = time_bola;
    // The goalkeeper plays his goal kick or the ball he caught himself.
    const bool do_goleiro = ultimolanc == LANCE_BOLA_DO_GOLEIRO;
    copiar_nome(do_goleiro ? lados[lado].goleiro[0].nome : lados[lado].jogador[jogador_bola].nome);
    // A ball cut out is lost by him, whether it was a pass or one he played to himself.
    ultimo_passador = do_goleiro ? GOLEIRO_NOS_NUMEROS : jogador_bola;
    const bool direita = ataca_direita(lado);
    jogador_bola = recebedor(lado, direita);
    // The ball goes where it goes either way; only a ball to another man is a pass.
    bola_para_si = jogador_bola == ultimo_passador;
    if (!bola_para_si) ++lados[lado].numeros[ultimo_passador].passes;
    const jogadores& r = lados[lado].jogador[jogador_bola];
    x2 = direita ? r.x + 10 : r.x - 10;  // just in front of him
    y2 = r.y;
    orix = x1;
    oriy = y1;
    altura = largura = 50;

    // Long balls go in the air, and so does every ball played while a cross is
    // called for. The main axis is the longer one; on a tie the horizontal rule
    // holds, so the pass always leaves the state it was played from.
    const int proper1 = std::abs(static_cast<int>(x1 - x2));
    const int proper2 = std::abs(static_cast<int>(y1 - y2));
    const int principal = proper2 > proper1 ? proper2 : proper1;
    if (principal > 200 || lanca) {
        lancamento = LANCE_CRUZAMENTO;
        x2 += direita ? -10 : 10;  // a cross is aimed at the receiver himself
        lanca = false;
    } else {
        lancamento = LANCE_PASSE_RASTEIRO;
    }
    som_passe = !bola_para_si;
}

void decidir() {
    const int ultimolanc = lancamento;
    primeiravez = 1;
    if (segurando()) return;
    switch (lancamento) {
        case LANCE_CONDUCAO:  // carried to the dribble target: always passes
        case LANCE_SAIDA:
            passar(ultimolanc);
            return;
        case LANCE_BOLA_DO_GOLEIRO:
            defendido = false;
            passar(ultimolanc);
            return;
        case LANCE_FALTA:
            impedimento = false;
            passar(ultimolanc);
            return;
        default:  // a received ball, or a tackle or goal whose hold is over
            if (sorteio.abaixo(2) == 1)
                lancamento = LANCE_CONDUCAO;
            else
                passar(ultimolanc);
    }
}

}  // namespace

void rola_bola_e_fps() {
    if (bola_chegou()) decidir();
}

}  // namespace jogo
