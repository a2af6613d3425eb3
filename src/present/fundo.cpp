// The frame's background, and what is known of the fills drawn over it.
#include "present/fundo.h"

#include <algorithm>
#include <vector>

#include "core/campo.h"
#include "present/buffer.h"
#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "present/textos_topo.h"

namespace jogo {

namespace {

constexpr retangulo NADA{0, 0, 0, 0};

retangulo unir(retangulo a, retangulo b) {
    if (a.w == 0) return b;
    if (b.w == 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

retangulo com_borda(retangulo r) { return {r.x - 1, r.y - 1, r.w + 2, r.h + 2}; }

// The box around the pixels of the seed's colour joined to it, corners included: a
// flood fill from the seed changes nothing outside it, and nothing outside it and its
// one-pixel border can change what the fill reaches.
retangulo regiao(BITMAP* b, ponto_tela semente) {
    if (semente.x < 0 || semente.y < 0 || semente.x >= b->w || semente.y >= b->h) return NADA;
    const int cor = getpixel(b, semente.x, semente.y);
    std::vector<bool> visto(static_cast<std::size_t>(b->w) * b->h);
    std::vector<ponto_tela> pilha{semente};
    visto[semente.y * b->w + semente.x] = true;
    int x0 = semente.x, y0 = semente.y, x1 = semente.x, y1 = semente.y;
    while (!pilha.empty()) {
        const ponto_tela p = pilha.back();
        pilha.pop_back();
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x + dx, y = p.y + dy;
                if (x < 0 || y < 0 || x >= b->w || y >= b->h) continue;
                if (visto[y * b->w + x] || getpixel(b, x, y) != cor) continue;
                visto[y * b->w + x] = true;
                pilha.push_back({x, y});
            }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The widest each text of the top strip drawn before the panels can be.
std::vector<retangulo> textos_do_topo() {
    const int letra = text_length(font, "0"), altura = text_height(font);
    std::vector<retangulo> r;
    for (const texto_topo& t : TEXTOS_DO_TOPO) r.push_back({t.x, t.y, letra * t.caracteres, altura});
    return r;
}

bool algum_cruza(const std::vector<retangulo>& a, retangulo b) {
    return std::any_of(a.begin(), a.end(), [&](retangulo r) { return cruzam(r, b); });
}

// Draws the stadium panel and the club regions into `b` as the frame would, and says
// whether the texts of the top strip could touch any of them.
bool paineis_alcancaveis(janela& jan, const partida& pt, BITMAP* b) {
    const auto topo = textos_do_topo();
    lista_desenho& painel = jan.lista_do_painel;
    painel.limpar();
    painel_estadio(pt, painel);
    desenhar(b, painel);
    bool alcancavel = false;
    for (int i = 0; i < painel.tamanho(); ++i) alcancavel = alcancavel || algum_cruza(topo, painel[i].area);

    const times& home = pt.lados[0].equipe;
    const times& away = pt.lados[1].equipe;
    const struct {
        ponto_tela semente;
        const int (&cor)[3];
    } regioes[] = {{SEMENTE_MOLDURA_HOME, home.cora2},
                   {SEMENTE_INTERIOR_HOME, home.cora1},
                   {SEMENTE_MOLDURA_AWAY, away.cora2},
                   {SEMENTE_INTERIOR_AWAY, away.cora1}};
    for (const auto& r : regioes) {
        const retangulo alcance = regiao(b, r.semente);
        alcancavel = alcancavel || alcance.w == 0 || algum_cruza(topo, com_borda(alcance));
        floodfill(b, r.semente.x, r.semente.y, cor_clube(r.cor));
    }
    return alcancavel;
}

// The two fills of the marker in the colours of one side and blink, on a copy.
retangulo alcance_marcador(janela& jan, partida& pt, BITMAP* copia, int lado, bool trocadas) {
    blit(jan.fundo.figura, copia, 0, 0, 0, 0, copia->w, copia->h);
    const times& clube = clube_do_lado(pt, lado);
    const int cor1 = cor_clube(clube.cora1), cor2 = cor_clube(clube.cora2);
    const retangulo esquerda = regiao(copia, SEMENTE_MARCADOR_ESQUERDA);
    floodfill(copia, SEMENTE_MARCADOR_ESQUERDA.x, SEMENTE_MARCADOR_ESQUERDA.y, trocadas ? cor1 : cor2);
    const retangulo direita = regiao(copia, SEMENTE_MARCADOR_DIREITA);
    if (esquerda.w == 0 || direita.w == 0) return NADA;
    return unir(esquerda, direita);
}

// Every pixel of the buffer is written either by a masked drawing, which never writes
// the mask colour, or in one of these colours: the texts' black and white and the
// clubs' colours of texts, boxes and fills.
bool cores_sem_mascara(janela& jan, partida& pt) {
    const int mascara = bitmap_mask_color(jan.rec.buffer);
    std::vector<int> cores{makecol(0, 0, 0), makecol(255, 255, 255)};
    for (int lado = 0; lado < 2; ++lado) {
        cores.push_back(cor_clube(clube_do_lado(pt, lado).cora1));
        cores.push_back(cor_clube(clube_do_lado(pt, lado).cora2));
    }
    return std::find(cores.begin(), cores.end(), mascara) == cores.end();
}

}  // namespace

void preparar_fundo(janela& jan, partida& pt) {
    liberar_fundo(jan);
    jan.fundo.figura = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    if (!jan.fundo.figura) throw erro_recurso("not enough memory for the frame's background");
    clear_to_color(jan.fundo.figura, makecol(0, 0, 0));
    draw_sprite(jan.fundo.figura, jan.rec.grama, 0, 0);

    BITMAP* copia = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    if (!copia) throw erro_recurso("not enough memory for the frame's background");
    blit(jan.fundo.figura, copia, 0, 0, 0, 0, copia->w, copia->h);
    jan.fundo.com_paineis = !paineis_alcancaveis(jan, pt, copia);
    if (jan.fundo.com_paineis) blit(copia, jan.fundo.figura, 0, 0, 0, 0, copia->w, copia->h);
    for (int lado = 0; lado < 2; ++lado)
        for (int trocadas = 0; trocadas < 2; ++trocadas)
            jan.fundo.marcador[lado][trocadas] =
                jan.fundo.com_paineis ? alcance_marcador(jan, pt, copia, lado, trocadas) : NADA;
    destroy_bitmap(copia);

    jan.fundo.sem_mascara = cores_sem_mascara(jan, pt);
    // The buffer holds nothing yet: the first frame is drawn whole.
    jan.buffer_partida.esquecer();
}

void liberar_fundo(janela& jan) {
    if (jan.fundo.figura) destroy_bitmap(jan.fundo.figura);
    jan.fundo = fundo_partida{};
}

const retangulo* alcance_do_marcador(janela& jan, int lado, bool trocadas) {
    if (!jan.fundo.figura) return nullptr;
    const retangulo& r = jan.fundo.marcador[lado == 0 ? 0 : 1][trocadas ? 1 : 0];
    return r.w > 0 ? &r : nullptr;
}

}  // namespace jogo
