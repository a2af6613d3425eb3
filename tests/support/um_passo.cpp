// One drawing step alone, through the frame's own list of operations.
#include "estado_teste.h"
#include "present/janela.h"
#include "um_passo.h"

#include <functional>

#include "quadro/cena.h"
#include "present/buffer.h"
#include "present/desenho_passos.h"
#include "present/lista.h"
#include "present/recursos.h"

namespace jogo {

// One step alone, drawn at once from the match as it stands. On the buffer it leaves
// a picture the frame did not draw.
static void so_um_passo(BITMAP* b, const std::function<void(lista_desenho&, const cena&)>& passo) {
    static lista_desenho l;
    static cena c;
    vestir_lados();
    compor_cena(pt, c);
    l.limpar();
    passo(l, c);
    desenhar(b, l);
    if (b == jan.rec.buffer) jan.buffer_partida.esquecer();
}

void textos_informativos(BITMAP* b) { so_um_passo(b, [](lista_desenho& l, const cena& c) { textos_informativos(l, c); }); }
void painel_estadio(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena&) { painel_estadio(pt, l); });
}
void regioes_clube(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena&) { regioes_clube(pt, l); });
}
void paineis_estatisticas(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena& c) { paineis_estatisticas(pt, l, c); });
}
void bandeiras_impedimento(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena& c) { bandeiras_impedimento(jan, l, c); });
}
void marcador_posse(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena& c) { marcador_posse(jan, pt, l, c); });
}
void desenhar_jogadores(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena& c) { desenhar_jogadores(jan, l, c); });
}
void desenhar_bola(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena& c) { desenhar_bola(jan, l, c); });
}
void cabecalho_partida(BITMAP* b) {
    so_um_passo(b, [](lista_desenho& l, const cena& c) { cabecalho_partida(jan, pt, l, c); });
}

}  // namespace jogo
