// The old drawing, kept unchanged as the reference the faster one must match.
#include "desenho_antigo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/campo.h"
#include "core/estado.h"
#include "data/tabelas.h"
#include "present/narracao.h"
#include "present/recursos.h"
#include "sim/posse.h"

namespace jogo::antigo {
namespace {

int cor_clube(const int (&c)[3]) { return makecol(c[0], c[1], c[2]); }
// Repaints the connected area that shares the seed pixel's present colour, so the result depends
// on what is already drawn there: text or a sprite over the area would split it or change what the
// seed finds.
void preencher(BITMAP* b, ponto_tela semente, int cor) { floodfill(b, semente.x, semente.y, cor); }
// Side 0 is the home club; any other value gives the away club.
const times& clube_do_lado(int lado) { return equipe[lado == 0 ? cod_home : cod_away]; }

// Pads to two digits: 7 gives "07" and 45 gives "45". The buffer holds three characters and the
// terminator, and snprintf cuts anything longer instead of writing past it.
void campo_relogio(char (&campo)[4], int valor) {
    std::snprintf(campo, sizeof campo, valor <= 9 ? "0%d" : "%d", valor);
}

void textos_informativos(BITMAP* b) {
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    textprintf_ex(b, font, 730, 15, branco, preto, "FPS: %d", mostrafps.load());
    char minu[4], segu[4];
    campo_relogio(minu, min);
    campo_relogio(segu, seg);
    textprintf_ex(b, font, 620, 50, branco, preto, "Tempo de Jogo: %s:%s", minu, segu);
    textprintf_ex(b, font, 645, 65, branco, preto, "%s", periodo);
}

void painel_estadio(BITMAP* b) {
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    // The ground shown is the one the home club's own record points to, so the away club has no
    // part in this panel.
    const estadios& e = estadio[equipe[cod_home].home];
    textprintf_ex(b, font, 15, 15, branco, preto, "Estadio: %s", e.nome);
    textprintf_ex(b, font, 15, 30, branco, preto, "Local: %s", e.local);
    textprintf_ex(b, font, 15, 45, branco, preto, "Publico: %d Pagantes", publico);
    textprintf_ex(b, font, 15, 60, branco, preto, "Renda: R$ %.2f", renda);
}

// Each fill works on what the one before left. Two touching areas given the same colour become one
// area for any later fill, so the order of these calls is part of the picture.
void regioes_clube(BITMAP* b) {
    const times& home = equipe[cod_home];
    const times& away = equipe[cod_away];
    preencher(b, SEMENTE_MOLDURA_HOME, cor_clube(home.cora2));
    preencher(b, SEMENTE_INTERIOR_HOME, cor_clube(home.cora1));
    preencher(b, SEMENTE_MOLDURA_AWAY, cor_clube(away.cora2));
    preencher(b, SEMENTE_INTERIOR_AWAY, cor_clube(away.cora1));
}

void painel_lado(BITMAP* b, int x, const times& clube, int posse, int chutes, int passes, int impedimentos,
                 int desarmes) {
    // Text in cora2 over cora1, the same cora1 that regioes_clube pours at the interior seed.
    const int texto = cor_clube(clube.cora2);
    const int fundo = cor_clube(clube.cora1);
    textprintf_ex(b, font, x, 618, texto, fundo, "Posse de Bola...%d%%", posse);
    textprintf_ex(b, font, x, 633, texto, fundo, "Chutes a Gol....%d", chutes);
    textprintf_ex(b, font, x, 648, texto, fundo, "Passes Errados..%d", passes);
    textprintf_ex(b, font, x, 663, texto, fundo, "Impedimentos....%d", impedimentos);
    textprintf_ex(b, font, x, 678, texto, fundo, "Desarmes........%d", desarmes);
}

void paineis_estatisticas(BITMAP* b) {
    // Both are without a value until percentuais_posse fills them, so that call has to come before
    // the panels.
    int posse1, posse2;
    percentuais_posse(possedebola_home, possedebola_away, posse1, posse2);
    painel_lado(b, 20, equipe[cod_home], posse1, chutes_home, passeserrados_home, impedimentos_home,
                desarmes_home);
    painel_lado(b, 628, equipe[cod_away], posse2, chutes_away, passeserrados_away, impedimentos_away,
                desarmes_away);
}

void bandeira(BITMAP* b, const jogadores& j) {
    draw_sprite(b, rec.flag_impedido, static_cast<int>(j.x + 25), static_cast<int>(j.y));
}

// Flags the outfield players of each side who are past both the ball and the other side's last
// outfield player; the keepers are not counted. With para_esquerda's highest x at 500 and the ball
// at 450, a para_direita player at 520 gets a flag and one at 500 does not, since both tests are
// strict.
void bandeiras_lado(BITMAP* b, const jogadores* para_direita, const jogadores* para_esquerda) {
    float maior = 0;
    for (int i = 0; i < 10; ++i)
        if (para_esquerda[i].x > maior) maior = para_esquerda[i].x;
    for (int i = 0; i < 10; ++i)
        if (para_direita[i].x > maior && para_direita[i].x > x1) bandeira(b, para_direita[i]);
    // From here maior holds the lowest x of para_direita, capped at 780, and the test is mirrored
    // for the side attacking to the left.
    maior = 780;
    for (int i = 0; i < 10; ++i)
        if (para_direita[i].x < maior) maior = para_direita[i].x;
    for (int i = 0; i < 10; ++i)
        if (para_esquerda[i].x < maior && para_esquerda[i].x < x1) bandeira(b, para_esquerda[i]);
}

void bandeiras_impedimento(BITMAP* b) {
    if (golaco) return;
    // The home side attacks to the right in the first half and the two swap afterwards; the first
    // array passed must be the side going right.
    if (primeiro_tempo())
        bandeiras_lado(b, jogadorhome, jogadoraway);
    else
        bandeiras_lado(b, jogadoraway, jogadorhome);
}

void marcador_posse(BITMAP* b) {
    const int lado = time_bola;
    const times& clube = clube_do_lado(lado);
    int cor1 = cor_clube(clube.cora1);
    int cor2 = cor_clube(clube.cora2);
    // Only the two marker areas trade colours, on a goal while variacao2 is 1; the name under the
    // ball's holder stays cor2 on cor1.
    const bool trocadas = lancamento == LANCE_GOL && variacao2 == 1;
    preencher(b, SEMENTE_MARCADOR_ESQUERDA, trocadas ? cor1 : cor2);
    preencher(b, SEMENTE_MARCADOR_DIREITA, trocadas ? cor2 : cor1);
    const portador p = portador_da_bola(lado);
    textprintf_centre_ex(b, font, static_cast<int>(p.x + 25), static_cast<int>(p.y + 40), cor2, cor1, "%s", p.nome);
}

void linha(BITMAP* b, BITMAP* camisa, const jogadores& j, int largura_jogador) {
    // The picture is scaled to a square from its top-left corner, so a larger width grows it to
    // the right and down.
    stretch_sprite(b, camisa, static_cast<int>(j.x), static_cast<int>(j.y), largura_jogador, largura_jogador);
}

void goleiro_em(BITMAP* b, BITMAP* camisa, const goleiros& g) {
    draw_sprite(b, camisa, static_cast<int>(g.x), static_cast<int>(g.y));
}

void desenhar_jogadores(BITMAP* b) {
    // variacao decides who covers whom where bodies overlap. At 0 the keepers are drawn last and
    // lie on top; otherwise they go beneath and the outfield order is reversed, which leaves home
    // player 0 uppermost.
    if (variacao == 0) {
        for (int i = 0; i < 10; ++i) linha(b, rec.jogador_home[i], jogadorhome[i], homelargura[i]);
        for (int i = 0; i < 10; ++i) linha(b, rec.jogador_away[i], jogadoraway[i], awaylargura[i]);
        goleiro_em(b, rec.goleiro_home[0], goleirohome[0]);
        goleiro_em(b, rec.goleiro_away[0], goleiroaway[0]);
    } else {
        goleiro_em(b, rec.goleiro_home[0], goleirohome[0]);
        goleiro_em(b, rec.goleiro_away[0], goleiroaway[0]);
        for (int i = 9; i >= 0; --i) linha(b, rec.jogador_away[i], jogadoraway[i], awaylargura[i]);
        for (int i = 9; i >= 0; --i) linha(b, rec.jogador_home[i], jogadorhome[i], homelargura[i]);
    }
}

// Its own ball picture: the program's is repainted by the program's drawing.
void desenhar_bola(BITMAP* b) {
    static BITMAP* bola = nullptr;
    // The scratch picture is kept between calls and made again only when rec.bola3 changes size.
    if (!bola || bola->w != rec.bola3->w || bola->h != rec.bola3->h) {
        if (bola) destroy_bitmap(bola);
        bola = create_bitmap(rec.bola3->w, rec.bola3->h);
    }
    blit(rec.bola3, bola, 0, 0, 0, 0, bola->w, bola->h);
    // A largura of 60 gives a radius of 13. Up to 72, a radius of 25, the disc fits inside the 51
    // x 51 square cleared below.
    const int raio = static_cast<int>((largura + 3) - 50);
    // Magenta is the mask colour in true-colour modes, so draw_sprite leaves out the square around
    // the disc.
    rectfill(bola, 0, 0, 50, 50, makecol(255, 0, 255));
    circlefill(bola, 25, 25, raio, makecol(200, 200, 0));
    circle(bola, 25, 25, raio, makecol(0, 0, 0));
    draw_sprite(b, bola, static_cast<int>(x1), static_cast<int>(y1));
}

void desenhar_narracao(BITMAP* b) {
    char narra[TAMANHO_NARRACAO];
    compor_narracao(narra);
    const times& clube = clube_do_lado(time_bola);
    const int cor1 = cor_clube(clube.cora1);
    const int cor2 = cor_clube(clube.cora2);
    // The same condition as in marcador_posse, but here it swaps the text with its background.
    const bool trocadas = lancamento == LANCE_GOL && variacao2 == 1;
    textprintf_centre_ex(b, font, 400, 650, trocadas ? cor1 : cor2, trocadas ? cor2 : cor1, "%s", narra);
}

void digito(BITMAP* b, int gols, int x) {
    // The range test keeps the index within the ten digits; a score of 10 or more draws nothing in
    // its place.
    if (gols >= 0 && gols <= 9) draw_sprite(b, rec.placar[gols], x, 0);
}

void cabecalho_partida(BITMAP* b) {
    draw_sprite(b, rec.escudo_home, 230, 5);
    draw_sprite(b, rec.escudo_away, 525, 5);
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    textprintf_centre_ex(b, font, 260, 70, branco, preto, "%s", equipe[cod_home].nome);
    textprintf_centre_ex(b, font, 555, 70, branco, preto, "%s", equipe[cod_away].nome);
    digito(b, score1, 310);
    digito(b, score2, 435);
}

}  // namespace

// Later calls paint over earlier ones. The flood fills of regioes_clube must precede the
// statistics written on those panels, and those of marcador_posse must precede the players and
// ball, whose pixels could break up the areas.
void desenhar_quadro(BITMAP* b) {
    clear_to_color(b, makecol(0, 0, 0));
    draw_sprite(b, rec.grama, 0, 0);
    textos_informativos(b);
    painel_estadio(b);
    regioes_clube(b);
    paineis_estatisticas(b);
    bandeiras_impedimento(b);
    marcador_posse(b);
    desenhar_jogadores(b);
    desenhar_bola(b);
    desenhar_narracao(b);
    cabecalho_partida(b);
}

void copiar_mascarado(BITMAP* destino, BITMAP* quadro) { draw_sprite(destino, quadro, 0, 0); }

// The slot wraps round twelve pictures, so 14 shows picture 2. It must not be negative, as % would
// keep the sign.
void carimbar_replay(BITMAP* quadro, int slot) { draw_sprite(quadro, rec.r[slot % 12], 40, 100); }

// Memory bitmaps: each row's pixels lie together at b->line[y].
static int bytes_da_linha(BITMAP* b) { return b->w * ((bitmap_color_depth(b) + 7) / 8); }

// Only pixel bytes enter the value, not width, height or depth, so two values are worth comparing
// only for bitmaps of the same shape.
std::uint64_t impressao(BITMAP* b) {
    std::uint64_t h = 1469598103934665603ull;
    const int n = bytes_da_linha(b);
    for (int y = 0; y < b->h; ++y) {
        const unsigned char* p = b->line[y];
        for (int i = 0; i < n; i += 8) {
            // Zeroed for each step because the last one of a row may be short: a 30-byte row ends
            // with 6 bytes, and the other two must be fixed.
            std::uint64_t palavra = 0;
            std::memcpy(&palavra, p + i, std::min(8, n - i));
            h = (h ^ palavra) * 1099511628211ull;
            // Multiplication carries changes only towards the high bits; this brings them back
            // down before the next word.
            h ^= h >> 29;
        }
    }
    return h;
}

long pixels_de_mascara(BITMAP* b) {
    const int mascara = bitmap_mask_color(b);
    long n = 0;
    for (int y = 0; y < b->h; ++y) {
        // At 32 bits a pixel is one whole word, so the row can be counted directly; other depths
        // go through getpixel.
        if (bitmap_color_depth(b) == 32) {
            const auto* linha = reinterpret_cast<const std::uint32_t*>(b->line[y]);
            n += std::count(linha, linha + b->w, static_cast<std::uint32_t>(mascara));
            continue;
        }
        for (int x = 0; x < b->w; ++x) n += getpixel(b, x, y) == mascara;
    }
    return n;
}

// Both bitmaps must have the same size and depth, as a's measures are used to read b.
diferenca comparar(BITMAP* a, BITMAP* b) {
    diferenca d;
    const int n = bytes_da_linha(a);
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(a->line[y], b->line[y], n) == 0) continue;
        // Reached only for rows whose bytes differ. Rows run from the top and pixels from the
        // left, so x and y keep the first difference while pixels counts them all.
        for (int x = 0; x < a->w; ++x)
            if (getpixel(a, x, y) != getpixel(b, x, y) && d.pixels++ == 0) d.x = x, d.y = y;
    }
    return d;
}

}  // namespace jogo::antigo
