// The commentary line: which event it tells, in what words.
#include "quadro/narracao.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/campo.h"
#include "core/partida.h"
#include "data/liga.h"
#include "sim/posse.h"

namespace jogo {

template <typename... Partes>
static void juntar(char (&narra)[TAMANHO_NARRACAO], const Partes*... partes) {
    narra[0] = '\0';
    for (const char* p : {partes...}) {
        std::size_t n = std::strlen(narra);
        std::snprintf(narra + n, sizeof narra - n, "%s", p);
    }
}

// The kick-off line holds for this long once the kick-off sequence is over.
constexpr int LINHA_DE_SAIDA_MS = 2000;

// The first rule that holds gives the line. The kick-off line beats everything, the post
// holds its 1.5 s whoever has the ball since (but yields to a goal); the rest follows
// the state of play. The away side's texts differ from the home side's in a capital.
void compor_narracao(const partida& pt, char (&narra)[TAMANHO_NARRACAO]) {
    const bool home = pt.time_bola == 0;
    const char* nome = portador_da_bola(pt, home ? 0 : 1).nome;
    const int inicio = ms_desde(pt, pt.comeco);
    const bool primeiro = primeiro_tempo(pt);

    const int fim_saida = SEQUENCIA_SAIDA_MS + LINHA_DE_SAIDA_MS;
    if (inicio > SEQUENCIA_SAIDA_MS && inicio < fim_saida)
        return juntar(narra, primeiro ? "E Comeca o Jogo!!!" : "E Comeca o Segundo Tempo!!");
    if (ms_desde(pt, pt.traveou) <= 1499 && !pt.golaco && inicio > fim_saida)
        return juntar(narra, pt.jogadorchute, " mandou na Trave!!");

    // A ball a forward plays on to himself is carried, not passed.
    const bool passe = !pt.bola_para_si;
    switch (pt.lancamento) {
        case lance::cruzamento:
            // A long ball from anywhere but a wide area by the goal line is a pass.
            if (passe && pt.cruzado) return juntar(narra, pt.jogadoranterior, " tenta um Cruzamento para ", nome);
            if (passe) return juntar(narra, pt.jogadoranterior, " faz um passe em direcao a ", nome);
            return juntar(narra, nome, " vai Conduzindo a Bola...");
        case lance::passe_rasteiro:
            if (passe) return juntar(narra, pt.jogadoranterior, " faz um passe em direcao a ", nome);
            return juntar(narra, nome, " vai Conduzindo a Bola...");
        case lance::disputa:
            if (pt.narra_drible == 1) return juntar(narra, nome, " dribla o adversario...");
            return juntar(narra, nome, " rouba a bola e sai jogando...");
        case lance::conducao: return juntar(narra, nome, " vai Conduzindo a Bola...");
        case lance::gol: return juntar(narra, nome, " eh Gooooooolllll!!!!!");
        case lance::bola_do_goleiro:
            if (pt.defendido) return juntar(narra, nome, " agarra a Bola!!!");
            if (ms_desde(pt, pt.tiro_meta) <= 1499) return juntar(narra, pt.jogadoranterior, " mandou pra fora...");
            return juntar(narra, nome, home ? " vai repor a bola em jogo..." : " Vai repor a bola em jogo...");
        case lance::falta:
            if (pt.impedimento && ms_desde(pt, pt.falta) <= 1499)
                return juntar(narra, pt.jogadoranterior, " foi Pego em Impedimento!!");
            if (pt.impedimento)
                return juntar(narra, nome, home ? " vai cobrar o Impedimento..." : " Vai cobrar o Impedimento...");
            return juntar(narra, nome, home ? " vai bater a falta..." : " Vai bater a falta...");
        case lance::saida:
            if (inicio < 12000 && primeiro)
                return juntar(narra, "Partida do Dia: ", pt.liga->equipe[pt.lados[0].clube].nome, " Vs ",
                              pt.liga->equipe[pt.lados[1].clube].nome);
            if (inicio < 12000) return juntar(narra, "Os Times voltam para o Segundo Tempo... ");
            return juntar(narra, "O Juiz vai autorizar o inicio da partida...");
        case lance::chute:
            // A header is told as one for its whole flight, not only while its player
            // rises to it (the moment the screen draws him larger).
            if (pt.chute_de_cabeca) return juntar(narra, nome, " cabeceia a bola no gol e...");
            return juntar(narra, nome, home ? " chuta a bola no gol e..." : " Chuta a bola no gol e...");
    }
    juntar(narra, nome);  // no event to tell: just who has the ball
}

}  // namespace jogo
