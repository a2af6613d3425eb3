// Records the day's match of the league in the working folder headless, as
// `partida --sem-tela --gravar` does, with a pause in it: P at the first frame at or
// past tick TIQUE, C after PAUSA ticks of the paused picture. Played back in the window
// at the recorded pace, the screen then holds one known frame, under the pause picture,
// for PAUSA ticks of real time however busy the machine is. Prints the result line.
//
// usage: gravar_com_pausa ARQ SEMENTE TIQUE PAUSA
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/gravacao.h"
#include "data/liga.h"
#include "present/janela.h"
#include "present/tela_janela.h"
#include "quadro/partida_sem_tela.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: gravar_com_pausa ARQ SEMENTE TIQUE PAUSA\n");
        return 2;
    }
    jogo::opcoes_partida o;
    o.semente = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    const long long tique = std::atoll(argv[3]), pausa = std::atoll(argv[4]);
    // The pause picture is shown only where the match draws: on memory bitmaps.
    o.desenhar = true;
    const auto jan = std::make_unique<jogo::janela>();
    jogo::tela_janela tela(*jan, true);
    jogo::visor v;
    v.tela = &tela;
    o.vendo = &v;
    o.gravar = argv[1];
    o.cabecalho.versao = PARTIDA_VERSAO;
    o.cabecalho.semente = o.semente;
    o.cabecalho.liga = jogo::impressao_da_liga(".");

    jogo::plataforma_virtual* p = nullptr;
    o.ao_montar = [&](jogo::plataforma_virtual& v) { p = &v; };
    // P is held for the frame that pauses; each pause picture then takes a tick, and
    // C is held from the last one until the frame after the pause.
    enum { antes, em_pausa, depois } fase = antes;
    long long pausados = 0;
    o.apos_quadro = [&] {
        if (fase == antes && p->tempo_de_jogo_us() >= tique * jogo::TIQUE_US) {
            p->apertar(jogo::tecla::p);
            fase = em_pausa;
        } else if (fase == depois) {
            p->apertar(jogo::tecla::c, false);
        }
    };
    o.ao_mostrar = [&] {
        if (fase != em_pausa) return;
        p->apertar(jogo::tecla::p, false);
        if (++pausados >= pausa) {
            p->apertar(jogo::tecla::c);
            fase = depois;
        }
    };
    try {
        const auto liga = std::make_unique<jogo::liga>();
        const auto partida = std::make_unique<jogo::partida>();
        const jogo::resultado_partida r = jogo::jogar_sem_tela(*partida, *liga, o);
        std::printf("%s\n", r.json.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gravar_com_pausa: %s\n", e.what());
        return 1;
    }
    return 0;
}
