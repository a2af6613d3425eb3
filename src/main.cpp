// The match engine: start-up, then one frame after another until Escape or full time.
// At full time one JSON line with the result goes to standard output.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>

#include "core/plataforma.h"
#include "lugar_da_liga.h"
#include "partida_sem_tela.h"
#include "sumula.h"
#include "present/arranque.h"
#include "present/iniciar.h"
#include "present/plataforma_allegro.h"
#include "quadro.h"

namespace {

const char USO[] =
    "usage: partida [-C DIR] [--sem-tela] [--semente N]\n"
    "Plays the day's match of the league in data/config/ and prints the result\n"
    "as one JSON line at full time. The league is read from data/ in the working\n"
    "directory or, where there is none, from the default league installed with\n"
    "the program (<prefix>/share/partida/data for <prefix>/bin/partida).\n"
    "  -C DIR        play as if started in DIR: read the league from DIR/data\n"
    "                (crest paths in the club file are relative to DIR)\n"
    "  --sem-tela    play without a window, as fast as the machine goes\n"
    "  --semente N   seed of the match's random draws (headless, the same seed\n"
    "                and data give the same match)\n"
    "  --help        this text\n"
    "Keys: Escape ends the program; keypad + / - fast mode on / off; P pauses\n"
    "and C resumes; R replays the last attack (Enter or Escape ends the replay).\n"
    "Exit status: 0 at full time or on Escape, 1 on broken data or when the\n"
    "window, sound or timers cannot be set up, 2 on a wrong command line.\n";

struct opcoes {
    std::string pasta;  // -C
    bool sem_tela = false;
    bool tem_semente = false;
    unsigned semente = 0;
};

// False (after saying why) when the command line is not understood.
bool ler_opcoes(int argc, char** argv, opcoes& o, bool& ajuda) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            ajuda = true;
        } else if (std::strcmp(argv[i], "-C") == 0) {
            if (i + 1 >= argc || !*argv[i + 1]) {
                std::fprintf(stderr, "partida: -C takes a folder\n");
                return false;
            }
            o.pasta = argv[++i];
        } else if (std::strcmp(argv[i], "--sem-tela") == 0) {
            o.sem_tela = true;
        } else if (std::strcmp(argv[i], "--semente") == 0 && i + 1 < argc) {
            char* fim = nullptr;
            errno = 0;
            const unsigned long n = std::strtoul(argv[++i], &fim, 10);
            if (errno || *fim || !*argv[i] || argv[i][0] == '-' || n > 0xFFFFFFFFul) {
                std::fprintf(stderr, "partida: --semente takes a whole number from 0 to 4294967295, not '%s'\n",
                             argv[i]);
                return false;
            }
            o.tem_semente = true;
            o.semente = static_cast<unsigned>(n);
        } else {
            std::fprintf(stderr, "partida: unknown option '%s'\n", argv[i]);
            return false;
        }
    }
    return true;
}

int com_janela(const opcoes& o) {
    jogo::plataforma_allegro programa(jogo::init());
    jogo::plat = &programa;
    if (o.tem_semente) std::srand(o.semente);
    jogo::preparar_partida();
    jogo::anotador a;
    a.comecar();
    while (jogo::quadro()) a.observar();
    if (jogo::apito_final) std::printf("%s\n", jogo::sumula_json(a.folha()).c_str());
    return 0;
}

int sem_tela(const opcoes& o) {
    jogo::opcoes_partida p;
    p.semente = o.tem_semente ? o.semente : static_cast<unsigned>(std::time(nullptr));
    const jogo::resultado_partida r = jogo::jogar_sem_tela(p);
    std::printf("%s\n", r.json.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    opcoes o;
    bool ajuda = false;
    if (!ler_opcoes(argc, argv, o, ajuda)) {
        std::fputs(USO, stderr);
        return 2;
    }
    if (ajuda) {
        std::fputs(USO, stdout);
        return 0;
    }
    try {
        jogo::ir_para_a_liga(o.pasta, jogo::executavel_atual());
        return o.sem_tela ? sem_tela(o) : com_janela(o);
    } catch (const std::exception& e) {
        // Close the window first, so the message is the last thing the user sees.
        allegro_exit();
        std::fprintf(stderr, "partida: %s\n", e.what());
        return 1;
    }
}
END_OF_MAIN()
