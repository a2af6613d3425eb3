// The match engine: start-up, then one frame after another until Escape or full time.
// At full time one JSON line with the result goes to standard output. A season of a
// division plays headless, match after match, in worker processes.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <memory>
#include <random>
#include <string>

#include "core/acrescimo.h"
#include "core/gravacao.h"
#include "data/achar_clube.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formacao.h"
#include "data/latin1.h"
#include "data/liga.h"
#include "data/lugar_da_liga.h"
#include "quadro/partida_sem_tela.h"
#include "quadro/sumula.h"
#include "quadro/narracao.h"
#include "comum/escrita.h"
#include "comum/numero.h"
#include "temporada/projecao.h"
#include "programa/janela.h"
#include "programa/temporadas.h"
#include "temporada/temporada.h"

namespace {

const char USO[] =
    "usage: partida [-C DIR] [--sem-tela [--narracao]] [--semente N]\n"
    "               [--mandante CLUBE --visitante CLUBE] [--formacoes F,G]\n"
    "               [--gravar ARQ] [--rapido] [--do-menu]\n"
    "       partida [-C DIR] [--sem-tela] --rever ARQ [--rapido | --vezes N]\n"
    "       partida [-C DIR] --temporada [--divisao D] [--semente N] [-j N]\n"
    "               [--processos]\n"
    "       partida [-C DIR] --temporadas K [--divisao D] [--semente N] [-j N]\n"
    "               [--processos]\n"
    "       partida --juntar < projections\n"
    "Plays the day's match of the league in data/config/ and prints the result\n"
    "as one JSON line at full time. The league is read from data/ in the working\n"
    "directory or, where there is none, from the default league installed with\n"
    "the program (<prefix>/share/partida/data for <prefix>/games/partida).\n"
    "  -C DIR        read the league from DIR/data (crest paths in the club file\n"
    "                are relative to DIR); files named on the command line stay\n"
    "                relative to the working directory\n"
    "  --sem-tela    play without a window, as fast as the machine goes\n"
    "  --narracao    with --sem-tela: the commentary line on stderr, with the\n"
    "                match clock (45+2:10 in stoppage time), each time it changes\n"
    "  --semente N   seed of the match's random draws: the same seed and data give\n"
    "                the same match, in the window, headless or recorded; the\n"
    "                result line tells the seed played, also when none was given\n"
    "                (then drawn from the system's random source)\n"
    "  --mandante CLUBE  --visitante CLUBE\n"
    "                play these two clubs (home, away) instead of the day's\n"
    "                fixture, each with its best eleven for its formation; a\n"
    "                club by its code, abbreviation or name (accents and case\n"
    "                ignored) or a part of its name. lista.txt is not written\n"
    "  --formacoes F,G  the home and away formations, 0..5 (0 3-4-3, 1 4-4-2,\n"
    "                2 4-3-3, 3 3-5-2, 4 5-3-2, 5 4-5-1); with --mandante 0,0\n"
    "                when left out, else the day's fixture's sides lined up\n"
    "                again for these shapes\n"
    "  --gravar ARQ  record the match to ARQ as it plays: every key it asks about\n"
    "                (a whole match is a few kilobytes), flushed every two seconds\n"
    "                to ARQ.gravando-XXXXXX, which takes the name ARQ when the\n"
    "                match ends (a program killed leaves it, playable that far);\n"
    "                never written over a league file or a file that is not a\n"
    "                recording\n"
    "  --rever ARQ   play recording ARQ again: the same match, frame for frame,\n"
    "                with the same pictures, sounds, boxes and result line, at\n"
    "                the recorded pace (keypad + full speed, keypad - the\n"
    "                recorded pace again, Escape ends it); headless, it prints\n"
    "                the result line at once. A recording of another league or\n"
    "                program version, or a truncated or corrupt one, is refused\n"
    "  --rapido      start in fast mode (with --rever: at full speed)\n"
    "  --vezes N     with --rever: N times the recorded pace (1..64)\n"
    "  --do-menu     started from the desktop's menu entry, which passes it: there\n"
    "                is no terminal to read standard error, so a refusal at\n"
    "                start-up is also shown in a message box. Without it no box\n"
    "                waits on a refusal, for a script or a game that starts the\n"
    "                window\n"
    "  --temporada   play division D's season headless: a double round robin,\n"
    "                every club at home and away to every other, the second half\n"
    "                the first with home and away swapped; each club fields its\n"
    "                best eleven for formation 0, as the day's fixture does. Prints\n"
    "                each match's result line in the order played, with\n"
    "                \"rodada\" (round) and \"semente\" (that match's seed, which\n"
    "                --sem-tela --semente plays again) first, then one line\n"
    "                {\"tabela\":[...]}: per club posicao, cod, nome (as the league\n"
    "                spells it), jogos, vitorias, empates, derrotas, gols_pro,\n"
    "                gols_contra, saldo, pontos.\n"
    "                Three points a win, one a draw; ordered by points, then goal\n"
    "                difference, then goals scored, then name. The table is\n"
    "                also shown as text on stderr, with a progress bar on a\n"
    "                terminal. The same seed gives the same output for any -j.\n"
    "  --temporadas K  K seasons from seeds N, N+1, ...: each season's table line\n"
    "                (no match lines), then one line {\"projecao\":...}: per club\n"
    "                titles, top four, bottom four, sums of points and positions\n"
    "                over the seasons, with the shares and means they give\n"
    "  --divisao D   the division played (field divisao of times.txt), default 1\n"
    "  -j N          matches played at once, on threads of this process\n"
    "                (default: the number of processors)\n"
    "  --processos   each match in a process of its own instead: a match that\n"
    "                crashes or hangs (5 minutes) is stopped and named; a little\n"
    "                slower\n"
    "  --juntar      read projection lines on stdin (season tables and blank\n"
    "                lines are passed over) and print their sum as one line\n"
    "  -h, --help    this text\n"
    "  --version     the program's version\n"
    "An option's value may follow it as the next argument or, for the long ones,\n"
    "after '=' (--semente=6).\n"
    "Keys: Escape ends the program; keypad + / - fast mode (the game's time\n"
    "eight times real time: the same match, sooner) on / off; P pauses\n"
    "and C resumes; R replays the last attack (Enter or Escape ends the replay).\n"
    "The managers' orders: F1 to F6 change the home side's formation to 0..5\n"
    "(3-4-3, 4-4-2, 4-3-3, 3-5-2, 5-3-2, 4-5-1) from the next frame, its ten taking\n"
    "the new slots by their lines; F7 brings a fresh man of the bench on for the\n"
    "outfielder with least left to run on (one of his line where the bench has one),\n"
    "F8 the bench's keeper for the keeper (five changes a side, a man off cannot\n"
    "come back); with Shift held, the away side's. A recording holds every order at\n"
    "its tick: played back, the match changes where it did.\n"
    "SIGTERM, SIGINT and SIGHUP end a window match as Escape does. A match left\n"
    "before full time prints its line too, with\n"
    "\"fim\":{\"motivo\":\"interrompida\",...}.\n"
    "Exit status: 0 at full time or on Escape, 1 on broken data or when the\n"
    "window, sound or timers cannot be set up, 2 on a wrong command line, 3 when a\n"
    "recording played back does not reach full time (left, or cut short). A season\n"
    "ends with status 1 when a match's process fails, and --juntar on input that is\n"
    "no projection.\n";

struct opcoes {
    std::string pasta;  // -C
    std::string raiz;   // the league's folder: -C's, the working directory (".") or the installed one
    bool sem_tela = false;
    bool tem_semente = false;
    unsigned semente = 0;
    bool temporada = false;
    int temporadas = 0;  // --temporadas K
    bool juntar = false;
    int divisao = 1;
    int processos = 0;  // -j; 0 is one per processor
    bool em_processos = false;  // --processos
    bool tem_divisao = false;
    std::string mandante, visitante;  // --mandante, --visitante: clubs as typed
    int formacoes[2] = {-1, -1};      // --formacoes; -1 keeps the fixture's
    bool narracao = false;            // --narracao
    std::string gravar, rever;        // --gravar ARQ, --rever ARQ
    bool rapido = false;              // --rapido
    int vezes = 1;                    // --vezes N: a recording N times its pace
    bool do_menu = false;             // --do-menu: a refusal in a message box too
};

// Says what is wrong with the command line; false, for the caller to return.
bool errado(const char* formato, ...) __attribute__((format(printf, 1, 2)));
bool errado(const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    std::fputs("partida: ", stderr);
    std::vfprintf(stderr, formato, args);
    std::fputc('\n', stderr);
    va_end(args);
    return false;
}

// "F,G": two formations 0..5 for --formacoes.
bool ler_formacoes(const char* texto, int (&f)[2]) {
    int lidos = 0;
    char resto = 0;
    if (std::sscanf(texto, "%1d,%1d%n%c", &f[0], &f[1], &lidos, &resto) != 2 || lidos != 3 || f[0] < 0 ||
        f[0] >= jogo::NUM_FORMACOES || f[1] < 0 || f[1] >= jogo::NUM_FORMACOES)
        return errado("--formacoes takes two formations 0..5 as F,G (e.g. 1,0), not '%s'", texto);
    return true;
}

// One argument of the command line and its value, as GNU programs take them: a long
// option's value after '=' (--semente=6) or in the next argument.
class argumento {
public:
    argumento(int argc, char** argv, int& i) : argc_(argc), argv_(argv), i_(i), nome(argv[i]) {
        const std::size_t igual = nome.find('=');
        if (nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            embutido_ = argv[i] + igual + 1;
            nome.resize(igual);
        }
    }
    // The value, or false after saying it is missing.
    bool valor(const char*& v) {
        if (embutido_) {
            v = embutido_;
        } else if (i_ + 1 < argc_) {
            v = argv_[++i_];
        } else {
            return errado("option '%s' needs a value", nome.c_str());
        }
        return true;
    }
    // A value that is not empty: a folder, a file, a club.
    bool palavra(std::string& destino, const char* o_que) {
        const char* v = nullptr;
        if (!valor(v)) return false;
        if (!*v) return errado("%s takes %s", nome.c_str(), o_que);
        destino = v;
        return true;
    }
    bool inteiro(long long minimo, long long maximo, long long& n) {
        const char* v = nullptr;
        if (!valor(v)) return false;
        if (jogo::ler_inteiro(v, minimo, maximo, n)) return true;
        return errado("%s takes a whole number from %lld to %lld, not '%s'", nome.c_str(), minimo, maximo, v);
    }
    // An option without a value, which may not be given one after '='.
    bool sinal(bool& destino) {
        if (embutido_) return errado("option '%s' takes no value", nome.c_str());
        destino = true;
        return true;
    }

private:
    int argc_;
    char** argv_;
    int& i_;
    const char* embutido_ = nullptr;

public:
    std::string nome;
};

// False (after saying why) when the command line is not understood.
bool ler_opcoes(int argc, char** argv, opcoes& o, bool& ajuda, bool& versao) {
    for (int i = 1; i < argc; ++i) {
        argumento a(argc, argv, i);
        const std::string& nome = a.nome;
        long long n = 0;
        const char* v = nullptr;
        bool certo = true;
        if (nome == "--help" || nome == "-h") {
            certo = a.sinal(ajuda);
        } else if (nome == "--version") {
            certo = a.sinal(versao);
        } else if (nome == "-C") {
            certo = a.palavra(o.pasta, "a folder");
        } else if (nome == "--sem-tela") {
            certo = a.sinal(o.sem_tela);
        } else if (nome == "--semente") {
            certo = a.inteiro(0, 0xFFFFFFFFll, n);
            o.semente = static_cast<unsigned>(n);
            o.tem_semente = true;
        } else if (nome == "--temporada") {
            certo = a.sinal(o.temporada);
        } else if (nome == "--temporadas") {
            certo = a.inteiro(1, 1000000, n);
            o.temporadas = static_cast<int>(n);
        } else if (nome == "--divisao") {
            certo = a.inteiro(0, 2147483647ll, n);
            o.divisao = static_cast<int>(n);
            o.tem_divisao = true;
        } else if (nome == "-j") {
            certo = a.inteiro(1, 1024, n);
            o.processos = static_cast<int>(n);
        } else if (nome == "--processos") {
            certo = a.sinal(o.em_processos);
        } else if (nome == "--mandante" || nome == "--visitante") {
            certo = a.palavra(nome == "--mandante" ? o.mandante : o.visitante, "a club (code, abbreviation or name)");
        } else if (nome == "--formacoes") {
            certo = a.valor(v) && ler_formacoes(v, o.formacoes);
        } else if (nome == "--gravar" || nome == "--rever") {
            certo = a.palavra(nome == "--gravar" ? o.gravar : o.rever, "a file");
        } else if (nome == "--vezes") {
            certo = a.inteiro(1, 64, n);
            o.vezes = static_cast<int>(n);
        } else if (nome == "--rapido") {
            certo = a.sinal(o.rapido);
        } else if (nome == "--narracao") {
            certo = a.sinal(o.narracao);
        } else if (nome == "--do-menu") {
            certo = a.sinal(o.do_menu);
        } else if (nome == "--juntar") {
            certo = a.sinal(o.juntar);
        } else {
            certo = errado("unknown option '%s'", argv[i]);
        }
        if (!certo) return false;
    }
    if (ajuda || versao) return true;
    const bool temporada = o.temporada || o.temporadas > 0;
    if (o.juntar && (temporada || o.sem_tela || o.tem_semente || !o.pasta.empty())) {
        std::fprintf(stderr, "partida: --juntar takes no other option\n");
        return false;
    }
    const bool confronto = !o.mandante.empty() || !o.visitante.empty() || o.formacoes[0] >= 0;
    if (o.mandante.empty() != o.visitante.empty()) {
        std::fprintf(stderr, "partida: --mandante and --visitante go together\n");
        return false;
    }
    if (confronto && (temporada || o.juntar)) {
        std::fprintf(stderr, "partida: --mandante, --visitante and --formacoes are for one match, not a season\n");
        return false;
    }
    if (o.vezes > 1 && o.rever.empty()) {
        std::fprintf(stderr, "partida: --vezes goes with --rever\n");
        return false;
    }
    if ((!o.gravar.empty() || !o.rever.empty() || o.rapido) && (temporada || o.juntar)) {
        std::fprintf(stderr, "partida: --gravar, --rever and --rapido are for one match, not a season\n");
        return false;
    }
    if (!o.rever.empty() && (!o.gravar.empty() || o.tem_semente || confronto)) {
        std::fprintf(stderr, "partida: --rever plays the recording's own match: no --gravar, --semente, --mandante, "
                             "--visitante or --formacoes with it\n");
        return false;
    }
    if (o.narracao && (!o.sem_tela || temporada || o.juntar)) {
        std::fprintf(stderr, "partida: --narracao goes with --sem-tela (one match)\n");
        return false;
    }
    if (o.do_menu && (o.sem_tela || temporada || o.juntar)) {
        std::fprintf(stderr, "partida: --do-menu goes with the match in the window, as the menu entry starts it\n");
        return false;
    }
    if (!temporada && (o.tem_divisao || o.processos || o.em_processos)) {
        std::fprintf(stderr, "partida: --divisao, -j and --processos go with --temporada or --temporadas\n");
        return false;
    }
    return true;
}

// A seed not given comes from the system's random source: two runs started in the same
// second play two matches.
unsigned semente_sorteada() { return std::random_device{}(); }

// Exit status of a recording played back that does not reach full time (its viewer's
// Escape, or a file its program never finished): the line it prints is no result.
constexpr int STATUS_INTERROMPIDA = 3;

int temporada(const opcoes& o) {
    jogo::opcoes_temporada t;
    t.divisao = o.divisao;
    t.semente = o.tem_semente ? o.semente : semente_sorteada();
    if (!o.tem_semente) std::fprintf(stderr, "partida: seed %u (--semente %u plays it again)\n", t.semente, t.semente);
    t.temporadas = std::max(1, o.temporadas);
    t.projetar = o.temporadas > 0;
    const long processadores = sysconf(_SC_NPROCESSORS_ONLN);
    t.processos = o.processos ? o.processos : static_cast<int>(std::max(1L, processadores));
    t.em_processos = o.em_processos;
    t.raiz = o.raiz;
    return jogo::jogar_temporadas_do_programa(t, stdout, stderr);
}

// A league's slips that play on all the same, said on standard error as its refusals are.
void dizer_avisos(const jogo::avisos_dados& avisos) {
    for (const std::string& a : avisos) std::fprintf(stderr, "partida: %s\n", a.c_str());
}

// The match to play: the league, read here once (the match then plays over it, and its
// warnings are said before the window opens), and the fixture: a pairing asked for on the
// command line, each eleven picked for its formation, or the day's in lista.txt.
struct confronto_pedido {
    bool pedido = false;  // a pairing of the command line, not the day's fixture
    jogo::partida_do_dia dia{};
};

// The club a pairing names: as typed on the command line (jogo::erro_clube when the league
// does not hold it: a wrong command line), or by the code a recording's header holds (a
// club the league it was made with does not hold is a corrupt header).
int clube_pedido(jogo::liga& lg, const opcoes& o, const std::string& clube, const char* campo) {
    if (o.rever.empty()) return jogo::achar_clube(lg, clube);
    return jogo::clube_gravado(lg, o.rever, std::stoi(clube), campo);
}

// Throws jogo::erro_clube for a club the league does not hold (a wrong command line),
// jogo::erro_dados for broken data.
confronto_pedido montar_confronto(jogo::liga& lg, const opcoes& o) {
    confronto_pedido c;
    dizer_avisos(jogo::ler_liga(lg, o.raiz));
    if (o.mandante.empty()) {
        c.dia = jogo::ler_partida_do_dia(o.raiz);
        return c;
    }
    const int casa = clube_pedido(lg, o, o.mandante, "mandante"), fora = clube_pedido(lg, o, o.visitante, "visitante");
    if (casa == fora)
        throw jogo::erro_clube("--mandante and --visitante name the same club: " +
                               jogo::latin1_para_utf8(lg.equipe[casa].nome));
    const int f_casa = std::max(0, o.formacoes[0]), f_fora = std::max(0, o.formacoes[1]);
    c.dia = jogo::dia_dos_melhores(lg, casa, fora, f_casa, f_fora);
    c.pedido = true;
    return c;
}

// --rever: the recording read and checked against this program and league; the match
// it holds starts from its own seed and pairing. `o` takes them on.
std::unique_ptr<jogo::gravacao> rever(opcoes& o) {
    auto g = std::make_unique<jogo::gravacao>(jogo::gravacao::ler(o.rever));
    const jogo::cabecalho_gravacao& h = g->cabecalho;
    jogo::conferir_origem(h, o.rever, jogo::impressao_da_liga(o.raiz));
    o.tem_semente = true;
    o.semente = h.semente;
    if (h.mandante) {
        o.mandante = std::to_string(h.mandante);
        o.visitante = std::to_string(h.visitante);
    }
    std::copy(h.formacoes, h.formacoes + 2, o.formacoes);
    return g;
}

// What a recording of this match says of its start.
jogo::cabecalho_gravacao cabecalho(jogo::liga& lg, const opcoes& o, const confronto_pedido& c) {
    jogo::cabecalho_gravacao h;
    h.versao = PARTIDA_VERSAO;
    h.semente = o.semente;
    h.liga = jogo::impressao_da_liga(o.raiz);
    if (c.pedido) {
        h.mandante = lg.equipe[c.dia.lados[0].clube].cod;
        h.visitante = lg.equipe[c.dia.lados[1].clube].cod;
    }
    std::copy(o.formacoes, o.formacoes + 2, h.formacoes);
    return h;
}

// What a match played from a recording that did not reach full time says of it.
void dizer_interrompida(const std::string& arquivo, bool passou_do_fim, int minuto, int segundo) {
    if (passou_do_fim)
        std::fprintf(stderr,
                     "partida: the recording %s stops at %02d:%02d: the program that made it was stopped there before "
                     "closing it\n",
                     arquivo.c_str(), minuto, segundo);
    else
        std::fprintf(stderr, "partida: the match in %s was left at %02d:%02d, before full time\n", arquivo.c_str(),
                     minuto, segundo);
}

// What a match's runner is asked for by the command line: the fixture, the seed, a
// recording to make or to play.
jogo::opcoes_partida opcoes_do_runner(jogo::liga& lg, const opcoes& o, const confronto_pedido& c,
                                      const jogo::gravacao* revista) {
    jogo::opcoes_partida p;
    p.semente = o.semente;
    p.partida = &c.dia;
    if (!c.pedido) std::copy(o.formacoes, o.formacoes + 2, p.formacoes);
    p.rever = revista;
    if (!revista && !o.gravar.empty()) {
        p.gravar = o.gravar;
        p.cabecalho = cabecalho(lg, o, c);
    }
    p.rapido = o.rapido;
    p.vezes = o.vezes;
    return p;
}

// The line of the match as it ended, and its status: a recording played back that does
// not reach full time (its viewer's Escape, or a file its program never finished) says so.
int dizer_resultado(const opcoes& o, const jogo::resultado_partida& r, const jogo::gravacao* revista) {
    if (!r.gravacao_divergente.empty()) throw jogo::erro_gravacao(r.gravacao_divergente);
    // Said, not hidden: a user who missed the goals' replays knows why.
    if (r.replays_desligados)
        std::fputs("partida: replays were switched off: this machine drew fewer than 40 frames a second of play\n",
                   stderr);
    // Left before full time, the line still tells the match as far as it went.
    std::printf("%s\n", r.json.c_str());
    if (revista && !r.ate_o_fim) {
        dizer_interrompida(o.rever, r.passou_do_fim, r.minuto_final, r.segundo_final);
        return STATUS_INTERROMPIDA;
    }
    return 0;
}

// The match in the window, played by the window module (loaded only now).
int com_janela(jogo::partida& pt, jogo::liga& lg, const opcoes& o, const confronto_pedido& c,
               const jogo::gravacao* revista) {
    const jogo::opcoes_partida p = opcoes_do_runner(lg, o, c, revista);
    jogo::fim_da_janela fim;
    jogo::jogar_na_janela()(pt, lg, p, fim);
    if (fim.status != 0) throw std::runtime_error(fim.erro);
    return dizer_resultado(o, fim.resultado, revista);
}

// --narracao: the commentary line with the match clock, each time it changes, as a
// text-based manager shows a live match. Stoppage time reads 45+2:10, so that the first
// half's last minutes are not taken for the second half's first (which start at 45:00).
class narrador {
public:
    explicit narrador(const jogo::partida& pt) : pt(pt) {}
    void operator()() {
        char linha[jogo::TAMANHO_NARRACAO];
        jogo::compor_narracao(pt, linha);
        if (anterior_ == linha) return;
        anterior_ = linha;
        if (*linha)
            std::fprintf(stderr, "%s %s\n", jogo::relogio_do_jogo(pt.periodo, pt.min, pt.seg).c_str(),
                         jogo::latin1_para_utf8(linha).c_str());
    }

private:
    const jogo::partida& pt;
    std::string anterior_;
};

int sem_tela(jogo::partida& pt, jogo::liga& lg, const opcoes& o, const confronto_pedido& c,
             const jogo::gravacao* revista) {
    // A match whose seed was drawn says it at once, as a season does: the result line,
    // which tells it too, comes only at full time.
    if (!o.tem_semente) std::fprintf(stderr, "partida: seed %u (--semente %u plays it again)\n", o.semente, o.semente);
    jogo::opcoes_partida p = opcoes_do_runner(lg, o, c, revista);
    // Nobody watches: the engine alone.
    p.assistida = false;
    narrador narrar(pt);
    if (o.narracao) p.apos_quadro = [&] { narrar(); };
    return dizer_resultado(o, jogo::jogar_sem_tela(pt, lg, p), revista);
}

// Started from the menu entry (--do-menu), the program has no terminal for its standard
// error: a refusal is shown in the library's message box too, where there is a display to
// show it on. Started any other way, nobody may be there to close a box: a script or a
// game starting the window reads the refusal and the status, and would wait on it.
void mostrar_na_tela(const opcoes& o, const std::string& mensagem) {
    if (!o.do_menu || !std::getenv("DISPLAY")) return;
    if (const jogo::mostrar_mensagem_t mostrar = jogo::mostrar_mensagem()) mostrar(mensagem.c_str());
}

int principal(int argc, char** argv) {
    opcoes o;
    bool ajuda = false, versao = false;
    if (!ler_opcoes(argc, argv, o, ajuda, versao)) {
        std::fputs("Try 'partida --help' for more information.\n", stderr);
        return 2;
    }
    if (ajuda) {
        std::fputs(USO, stdout);
        return 0;
    }
    if (versao) {
        std::printf("partida %s\n", PARTIDA_VERSAO);
        return 0;
    }
    if (o.juntar) {
        // Typed at a terminal, the program would seem to hang: say what it waits for.
        if (isatty(STDIN_FILENO))
            std::fputs("partida --juntar: reading projection lines from standard input (Ctrl-D ends them)\n", stderr);
        return jogo::juntar_projecoes(stdin, stdout, stderr);
    }
    try {
        o.raiz = jogo::achar_liga(o.pasta, jogo::executavel_atual());
        if (o.temporada || o.temporadas > 0) return temporada(o);
        std::unique_ptr<jogo::gravacao> revista;
        if (!o.rever.empty()) revista = rever(o);
        // A match's seed is chosen once, here, so the recording, the draws and the result
        // line all tell the one played, also when none was asked for.
        if (!o.tem_semente) o.semente = semente_sorteada();
        // The league and the match are large: on the heap.
        const auto liga = std::make_unique<jogo::liga>();
        const auto partida = std::make_unique<jogo::partida>();
        jogo::liga& lg = *liga;
        jogo::partida& pt = *partida;
        confronto_pedido c;
        try {
            c = montar_confronto(lg, o);
        } catch (const jogo::erro_clube& e) {
            std::fprintf(stderr, "partida: %s\n", e.what());
            return 2;
        }
        return o.sem_tela ? sem_tela(pt, lg, o, c, revista.get()) : com_janela(pt, lg, o, c, revista.get());
    } catch (const std::exception& e) {
        // Close the window first, so the message is the last thing the user sees.
        jogo::fechar_janela();
        std::fprintf(stderr, "partida: %s\n", e.what());
        mostrar_na_tela(o, std::string("partida: ") + e.what());
        return 1;
    }
}

}  // namespace

// Output that could not be written is a failure, whatever else went well: a full disk
// or a closed pipe must not look like a finished run to whoever reads the status.
int main(int argc, char** argv) {
    // Buffered beyond the longest thing written at once (a result line, the usage), so a
    // failed write shows at the flush that follows it, with its reason.
    static char buffer[1 << 16];
    if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    const int status = principal(argc, argv);
    const std::string erro = jogo::erro_de_escrita(stdout);
    // A run that failed has said why already (a season stopped by its output too).
    if (erro.empty() || status != 0) return status;
    std::fprintf(stderr, "partida: standard output: %s\n", erro.c_str());
    return 1;
}
