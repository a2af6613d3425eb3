// Records a match of the league in the working folder as `partida --sem-tela --gravar`
// does, with pauses in it at the moments a test wants to look at: the screen, played back
// in the window, then holds one known frame under the pause picture until the test has
// looked and pressed C, however busy the machine is. Prints the result line.
//
// usage: gravar_com_pausa ARQ SEMENTE PAUSA MOMENTO...
//   PAUSA    the ticks of real time each pause stands if nobody presses C
//   MOMENTO  a tick; or "saida": each half's kick-off line, a second after it shows;
//            "gols": each goal's line, a second after it shows; "intervalo": 8 s and 12 s
//            after the half-time whistle, within the second half's kick-off sequence
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comum/numero.h"
#include "core/gravacao.h"
#include "core/partida.h"
#include "data/liga.h"
#include "quadro/narracao.h"
#include "quadro/partida_sem_tela.h"

namespace {

// A second of the game's time, for a line just shown to be drawn and read.
constexpr int UM_SEGUNDO = 64;

bool comeca(const char* linha, const char* inicio) { return std::strncmp(linha, inicio, std::strlen(inicio)) == 0; }
bool termina(const std::string& linha, const std::string& fim) {
    return linha.size() >= fim.size() && linha.compare(linha.size() - fim.size(), fim.size(), fim) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    long long semente = 0, pausa = 0;
    if (argc < 5 || !jogo::ler_inteiro(argv[2], 0, 0xFFFFFFFFll, semente) ||
        !jogo::ler_inteiro(argv[3], 1, 1000000000ll, pausa)) {
        std::fprintf(stderr, "usage: gravar_com_pausa ARQ SEMENTE PAUSA (TICK|saida|gols|intervalo)...\n");
        return 2;
    }
    std::set<int> tiques;
    bool saidas = false, gols = false, intervalo = false;
    for (int i = 4; i < argc; ++i) {
        long long t = 0;
        if (std::strcmp(argv[i], "saida") == 0)
            saidas = true;
        else if (std::strcmp(argv[i], "gols") == 0)
            gols = true;
        else if (std::strcmp(argv[i], "intervalo") == 0)
            intervalo = true;
        else if (jogo::ler_inteiro(argv[i], 0, jogo::MAXIMO_TIQUES_GRAVADOS, t))
            tiques.insert(static_cast<int>(t));
        else {
            std::fprintf(stderr, "gravar_com_pausa: '%s' is no moment\n", argv[i]);
            return 2;
        }
    }
    jogo::opcoes_partida o;
    o.semente = static_cast<unsigned>(semente);
    o.assistida = false;
    o.gravar = argv[1];
    o.cabecalho.versao = PARTIDA_VERSAO;
    o.cabecalho.semente = o.semente;
    o.cabecalho.liga = jogo::impressao_da_liga(".");
    try {
        const auto liga = std::make_unique<jogo::liga>();
        const auto partida = std::make_unique<jogo::partida>();
        jogo::partida_sem_tela m(*partida, *liga, o);
        const jogo::partida& pt = m.estado();
        std::string antes;
        do {
            // A line that has just come: the pause falls a second later, while it shows.
            char linha[jogo::TAMANHO_NARRACAO];
            jogo::compor_narracao(pt, linha);
            if (linha != antes && ((saidas && comeca(linha, "E Comeca o ")) ||
                                   (gols && termina(linha, " eh Gooooooolllll!!!!!"))))
                tiques.insert(pt.tique + UM_SEGUNDO);
            antes = linha;
            for (const jogo::ocorrido& e : pt.ocorridos)
                if (intervalo && e.o_que == jogo::ocorrido::tipo::intervalo) {
                    tiques.insert(pt.tique + 8 * UM_SEGUNDO);
                    tiques.insert(pt.tique + 12 * UM_SEGUNDO);
                }
            if (tiques.count(pt.tique)) {
                jogo::registro r;
                r.o_que = jogo::registro::tipo::pausa;
                r.passos = static_cast<int>(pausa);
                m.marcar(r);
            }
        } while (m.jogar_quadro());
        std::printf("%s\n", m.terminar().json.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gravar_com_pausa: %s\n", e.what());
        return 1;
    }
    return 0;
}
