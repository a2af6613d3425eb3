// The scene of a frame: every value the drawing shows, taken from the match state.
#include "quadro/cena.h"

#include <cstring>

#include "core/partida.h"
#include "data/liga.h"
#include "sim/posse.h"

namespace jogo {

// Floats become pixels by truncation toward zero.
static int pixel(float v) { return static_cast<int>(v); }

template <std::size_t N>
static void copiar_texto(char (&destino)[N], const char* origem) {
    const std::size_t n = strnlen(origem, N - 1);
    std::memcpy(destino, origem, n);
    destino[n] = '\0';
}

static void adicionar_bandeira(cena& c, const jogadores& j) {
    c.bandeiras[c.num_bandeiras++] = {pixel(j.x + 25), pixel(j.y)};
}

// The forwards the referee sees offside this frame, each flagged over his head.
static void compor_bandeiras(const partida& pt, cena& c) {
    c.num_bandeiras = 0;
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < 10; ++i)
            if (pt.impedidos[lado] >> i & 1u) adicionar_bandeira(c, pt.lados[lado].jogador[i]);
}

static void compor_estatisticas(const partida& pt, cena& c) {
    percentuais_posse(pt.lados[0].posse, pt.lados[1].posse, c.posse[0], c.posse[1]);
    for (int lado = 0; lado < 2; ++lado) {
        c.placar[lado] = pt.lados[lado].figuras.gols;
        c.chutes[lado] = pt.lados[lado].figuras.chutes;
        c.passes_errados[lado] = pt.lados[lado].figuras.passes_errados;
        c.impedimentos[lado] = pt.lados[lado].figuras.impedimentos;
        c.desarmes[lado] = pt.lados[lado].figuras.desarmes;
    }
}

// The order the players are drawn in swaps every 500 ms of the game's time, so that
// neither side always covers the other.
static void compor_jogadores(const partida& pt, cena& c) {
    c.variacao = ms_de_jogo(pt) / 500 % 2 != 0;
    for (int lado = 0; lado < 2; ++lado) {
        const lado_da_partida& l = pt.lados[lado];
        for (int i = 0; i < 10; ++i) {
            // The man heading the ball rises to it: drawn 55 px wide from his corner.
            const bool cabeceando = em_cabeceio(pt) && lado == pt.time_bola && i == pt.jogador_bola;
            c.corpos[lado][i] = {pixel(l.jogador[i].x), pixel(l.jogador[i].y), cabeceando ? 55 : 50};
        }
        c.goleiro[lado] = {pixel(l.goleiro[0].x), pixel(l.goleiro[0].y)};
    }
}

void compor_cena(const partida& pt, cena& c, int fps) {
    c.fps = fps;
    c.min = pt.min;
    c.seg = pt.seg;
    c.periodo = pt.periodo;
    compor_estatisticas(pt, c);
    compor_bandeiras(pt, c);

    c.lado = pt.time_bola;
    // While a goal is celebrated the colours swap every 200 ms.
    c.trocadas = pt.lancamento == lance::gol && ms_de_jogo(pt) / 200 % 2 == 1;
    const portador p = portador_da_bola(pt, c.lado);
    c.nome_portador_em = {pixel(p.x + 25), pixel(p.y + 40)};
    copiar_texto(c.nome_portador, p.nome);

    compor_jogadores(pt, c);
    c.bola = {pixel(pt.bola.x), pixel(pt.bola.y)};
    // A lofted ball is drawn larger: its radius grows with `largura`, 3 px on the ground.
    c.raio = pixel((pt.bola.largura + 3) - 50);
    compor_narracao(pt, c.narra);
}

}  // namespace jogo
