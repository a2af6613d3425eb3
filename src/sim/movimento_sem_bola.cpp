// Off-ball movement: every player not on the ball walks to a target drawn around his
// formation spot, the keepers wander in front of their goals, and scorers celebrate.
#include <algorithm>

#include "data/formacao.h"
#include "sim/conduzir.h"
#include "sim/ocasiao.h"
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {

namespace {

constexpr float VELOCIDADE_SEM_BOLA = -200.0f;
constexpr float VELOCIDADE_GOLEIRO = -500.0f;
constexpr float VELOCIDADE_FESTA = -100.0f;
// The furthest (on either axis) the nearest man is from the carrier when he goes to close him down.
constexpr float ALCANCE_DA_PRESSAO = 200;

// A side takes its anchors from the end it plays from this half.
const int* ancora(partida& pt, int lado, int slot, bool da_esquerda) {
    return pt.liga->posicoes[pt.lados[lado].formacao][(da_esquerda ? 1 : 12) + slot];
}

// A new target around the anchor: pushed forward when the side has the ball (most for
// forwards, widest for midfielders), held back at the side's own set pieces for
// defenders, and dropped deep when the opponents' forwards carry the ball.
void sortear_alvo(partida& pt, int lado, int i, bool da_esquerda) {
    const jogadores& j = pt.lados[lado].jogador[i];
    const bool tem_bola = pt.time_bola == lado;
    int impulso = tem_bola ? 200 : 0;
    int espalhamento = 20;
    if (tem_bola && j.posicao == 2) {
        espalhamento = 80;
        impulso += 40;
    } else if (tem_bola && j.posicao == 1) {
        espalhamento = 120;
        // With the ball near goal midfielders run on to the edge of the area (the rules
        // profile's `ocasiao`: not without it).
        impulso += chegada_ao_ataque(pt, lado);
    }
    int recuo = 0;
    if (!tem_bola && pt.jogador_bola >= 7 && pt.jogador_bola <= 9)
        recuo = 65;
    else if (j.posicao == 0 && (pt.lancamento == lance::bola_do_goleiro || pt.lancamento == lance::falta) && tem_bola)
        recuo = 200;

    const int* a = ancora(pt, lado, i, da_esquerda);
    const int avanco = impulso + pt.sorteio.abaixo(espalhamento + 100) - recuo - 50;
    int x = da_esquerda ? a[0] + avanco : a[0] - avanco;
    if (x > 755) x = 755;
    if (x < 0) x = 0;
    int y = pt.sorteio.abaixo(180) + a[1] - 90;
    if (y > 550) y = 550;
    if (y <= 84) y = 85;
    pt.lados[lado].alvo[i][0] = x;
    pt.lados[lado].alvo[i][1] = y;
}

bool dentro_da_janela(float pos, int alvo) { return pos > alvo - 20 && pos < alvo + 20; }

// dentro_da_janela on both axes, the target's coordinates as floats (whole numbers of the
// pitch, so a float holds them and their sums with 20 exactly: the same comparisons). The
// four are made whole, without a branch each: whether a walker has arrived changes from
// frame to frame as no branch predictor guesses.
bool chegou(float x, float y, float alvo_x, float alvo_y) {
    return (x > alvo_x - 20) & (x < alvo_x + 20) & (y > alvo_y - 20) & (y < alvo_y + 20);
}

// The walkers of a frame, gathered for one batched step: the outfielders, then the keepers.
struct caminhantes {
    int n = 0;
    float *destino_x[24], *destino_y[24];  // where each one's position goes back to
    float x[24], y[24], alvo_x[24], alvo_y[24], velocidade[24];
    float vago[2] = {0, 0};  // a body standing on his target, to fill the last four
    void juntar(float& px, float& py, float ax, float ay, float v) {
        destino_x[n] = &px;
        destino_y[n] = &py;
        x[n] = px;
        y[n] = py;
        alvo_x[n] = ax;
        alvo_y[n] = ay;
        velocidade[n] = v;
        ++n;
    }
    // Up to a multiple of four, so that every body walks in the vector step.
    void completar() {
        while (n % 4 != 0) juntar(vago[0], vago[1], 0, 0, VELOCIDADE_SEM_BOLA);
    }
};

// The man of `lado` who closes the carrier down, and his pace; slot -1 for none.
struct marcador {
    int slot = -1;
    float ritmo = VELOCIDADE_SEM_BOLA;
};
marcador quem_pressiona(const partida& pt, int lado) {
    marcador m;
    const double w = peso_de(pt, peso::pressao);
    if (w == 0 || pt.time_bola == lado) return m;
    if (pt.lancamento != lance::conducao && pt.lancamento != lance::disputa) return m;
    // A side presses in its own half: beyond it, it holds its shape.
    if (ataca_direita(pt, lado) ? pt.bola.x > BOLA_CENTRO_X : pt.bola.x < BOLA_CENTRO_X) return m;
    float distancia = 0;
    const int perto = mais_perto(pt, lado, pt.bola.x, pt.bola.y, distancia);
    if (!(distancia < ALCANCE_DA_PRESSAO)) return m;
    m.slot = perto;
    // His own pace as the weight lets him run it, as a tired man has it.
    const jogadores& j = pt.lados[lado].jogador[m.slot];
    const double propria = nota_com_folego(pt, lado, m.slot, j.velocidade);
    m.ritmo = static_cast<float>(VELOCIDADE_SEM_BOLA + w * (propria - VELOCIDADE_SEM_BOLA));
    return m;
}

// A side's plan for this frame: a new target for each walker who asked for one, and a
// request for the next from each who reaches his. Nothing here reads another body's
// position, so every draw is made in the same order as walking each in turn, and the
// walking is done after. Nobody re-plans before the kick-off sequence is over: they hold
// their spots (`replaneja` false).
void planejar_lado(partida& pt, int lado, bool da_esquerda, bool replaneja, caminhantes& c) {
    lado_da_partida& l = pt.lados[lado];
    // The carrier is moved with the ball, except while a keeper's ball or a kick-off
    // is being taken, when he walks like everybody else.
    const int com_a_bola = pt.time_bola == lado && pt.lancamento != lance::bola_do_goleiro &&
                                   pt.lancamento != lance::saida
                               ? pt.jogador_bola
                               : -1;
    // The man who closes the carrier down (the rules profile's `pressao`): he runs at the
    // ball, and draws a new target of his own once he stops.
    const marcador m = quem_pressiona(pt, lado);
    for (int i = 0; i < 10; ++i) {
        if (i == com_a_bola) continue;
        jogadores& j = l.jogador[i];
        if (i == m.slot) {
            l.novo_alvo[i] = 1;
            c.juntar(j.x, j.y, pt.bola.x, pt.bola.y, m.ritmo);
            continue;
        }
        if (l.novo_alvo[i] == 1) {
            sortear_alvo(pt, lado, i, da_esquerda);
            l.novo_alvo[i] = 0;
        }
        const float alvo_x = static_cast<float>(l.alvo[i][0]), alvo_y = static_cast<float>(l.alvo[i][1]);
        l.novo_alvo[i] = replaneja & chegou(j.x, j.y, alvo_x, alvo_y) ? 1 : l.novo_alvo[i];
        c.juntar(j.x, j.y, alvo_x, alvo_y, VELOCIDADE_SEM_BOLA);
    }
}

// A keeper's target: a little up or down in front of his goal, toward his own line.
void sortear_goleiro(partida& pt, int lado, bool da_esquerda, int& alvo_x, int& alvo_y) {
    const int* a = pt.liga->posicoes[pt.lados[lado].formacao][da_esquerda ? 0 : 11];
    alvo_y = pt.sorteio.abaixo(100) + a[1] - 60;
    alvo_x = da_esquerda ? pt.sorteio.abaixo(20) + a[0] - 30 : pt.sorteio.abaixo(20) + a[0] + 10;
}

// Keepers wander on y alone, at any time of the half; the one whose side has a
// goalkeeper's ball stands still holding it. The home keeper steps along x first, the
// away keeper along y first: his step is the x-first step of his axes swapped. Like the
// outfielders', his plan reads no other body, and he walks with them.
void planejar_goleiro(partida& pt, int lado, bool da_esquerda, caminhantes& c) {
    lado_da_partida& l = pt.lados[lado];
    goleiros& g = l.goleiro[0];
    if (l.novo_alvo_goleiro == 1) {
        sortear_goleiro(pt, lado, da_esquerda, l.alvo_goleiro[0], l.alvo_goleiro[1]);
        l.novo_alvo_goleiro = 0;
    }
    // Without a branch, as an outfielder's arrival (chegou).
    l.novo_alvo_goleiro = dentro_da_janela(g.y, l.alvo_goleiro[1]) ? 1 : l.novo_alvo_goleiro;
    if (pt.lancamento == lance::bola_do_goleiro && pt.time_bola == lado) return;
    const float alvo_x = static_cast<float>(l.alvo_goleiro[0]), alvo_y = static_cast<float>(l.alvo_goleiro[1]);
    if (lado == 0)
        c.juntar(g.x, g.y, alvo_x, alvo_y, VELOCIDADE_GOLEIRO);
    else
        c.juntar(g.y, g.x, alvo_y, alvo_x, VELOCIDADE_GOLEIRO);
}

// The scorer runs to the top of the pitch at his own x; his team-mates to points
// around him, on the pitch. Nobody else moves until the restart.
void comemorar(partida& pt) {
    const int lado = pt.time_bola;
    const int s = pt.jogador_bola;
    const jogadores& autor = pt.lados[lado].jogador[s];
    int(&flag)[10] = pt.lados[lado].novo_alvo_festa;
    int(&alvo)[10][2] = pt.lados[lado].alvo;
    for (int i = 0; i < 10; ++i) {
        if (flag[i] == 1) {
            if (flag[s] == 1) {
                alvo[s][0] = static_cast<int>(autor.x);
                alvo[s][1] = 80;
                flag[s] = 0;
            }
            // Within the pitch, as every target of open play: a goal scored from the
            // goal line would otherwise send team-mates off the screen beside the goal.
            alvo[i][0] = std::clamp(static_cast<int>(pt.sorteio.abaixo(150) + autor.x - 75), 0, 755);
            alvo[i][1] = pt.sorteio.abaixo(100) + 80;
            flag[i] = 0;
        }
        jogadores& j = pt.lados[lado].jogador[i];
        passo_x_depois_y(j.x, j.y, alvo[i][0], alvo[i][1], VELOCIDADE_FESTA);
    }
}

}  // namespace

void movimento_sem_bola(partida& pt) {
    if (pt.golaco) {
        comemorar(pt);
        return;
    }
    // The side playing from the left is updated first.
    const bool home_da_esquerda = primeiro_tempo(pt);
    const int primeiro = home_da_esquerda ? 0 : 1;
    const bool replaneja = ms_desde(pt, pt.comeco) > SEQUENCIA_SAIDA_MS;
    caminhantes c;
    planejar_lado(pt, primeiro, true, replaneja, c);
    planejar_lado(pt, 1 - primeiro, false, replaneja, c);
    // Both keepers' draws come after the outfielders', the home keeper's first.
    planejar_goleiro(pt, 0, home_da_esquerda, c);
    planejar_goleiro(pt, 1, !home_da_esquerda, c);
    c.completar();
    passos_x_depois_y(c.x, c.y, c.alvo_x, c.alvo_y, c.velocidade, c.n);
    for (int k = 0; k < c.n; ++k) {
        *c.destino_x[k] = c.x[k];
        *c.destino_y[k] = c.y[k];
    }
}

}  // namespace jogo
