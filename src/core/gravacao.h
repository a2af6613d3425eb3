// A match on record. A match is a function of its seed, its league and the commands it
// was given, tick by tick (comando.h): so a recording keeps what came in and when, and a
// match played from it is the same match, in the window or headless. It keeps too what
// the viewer did that changes no play (a pause, a replay asked for or cut short, fast
// mode), so the window shows it again as it was seen.
//
// The file is gzip: a text header, then one line a record, "<tick> <what> [numbers]", the
// ticks never going back, then "fim <ticks>" with the count of ticks the match played. It
// is flushed every few seconds as the match goes, each flush noting the ticks played so far
// ("<tick> ate"), so a program stopped by force leaves a file that plays up to there (the
// temporary <name>.gravando-XXXXXX that arquivo_gravacao renames when it is whole).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/comando.h"

namespace jogo {

struct liga;

// 5: commands by tick. Format 4 held the answers to the window's key questions, 3 those of
// a window that asked fewer, 2 the seeds of another random source.
constexpr int FORMATO_GRAVACAO = 5;

// No match plays this many ticks (about 96 000 at most, with a long stoppage): a record
// past it is no record of a match.
constexpr int MAXIMO_TIQUES_GRAVADOS = 2000000;

// One thing a recording holds, at the tick it came in: before the tick that makes the
// match's `tique` count go from `tique` to `tique + 1`.
struct registro {
    enum class tipo {
        ordem,     // a manager's order (`ordem`), played in that tick
        encerrar,  // the viewer left the match there, before full time
        pausa,     // play stood still `passos` ticks of real time before that tick
        replay,    // a replay was shown before that tick: asked for (`pedido`, the R key) or a
                   // goal's, cut after `passos` pictures (-1: shown whole)
        rapido,    // fast mode switched on (`ligado`) or off
    };
    int tique = 0;
    tipo o_que = tipo::ordem;
    ordem do_tecnico;
    int passos = 0;
    bool pedido = false;
    bool ligado = false;
};

bool operator==(const registro& a, const registro& b);

// A record's line, without its newline, as the reader takes it back.
std::string texto_do_registro(const registro& r);

// A recording that cannot be written, or read and played: the message says which and
// why (no such file, not a recording, another format or version, another league,
// corrupt, naming the field).
struct erro_gravacao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What makes the same match start.
struct cabecalho_gravacao {
    int formato = FORMATO_GRAVACAO;
    std::string versao;       // the program's version
    std::uint32_t semente = 0;
    std::string liga;         // impressao_da_liga of the league played
    int mandante = 0, visitante = 0;  // club codes (cod) of a pairing asked for; 0: the day's fixture
    int formacoes[2] = {-1, -1};      // the formations asked for; -1: the fixture's
};

// The header as it is written: the text the reader takes back.
std::string texto_cabecalho(const cabecalho_gravacao& c);

// A recording read whole: its header and its records.
struct gravacao {
    std::string arquivo;  // its file's name, as given, for messages
    cabecalho_gravacao cabecalho;
    std::vector<registro> registros;
    // The ticks its match played, to full time or to the viewer's leaving it.
    int tiques = 0;
    // False for a file its program never finished (stopped by force): it holds the
    // records up to its last flush, and the match it plays stops at `tiques`, the last
    // tick that flush noted.
    bool completa = true;

    // Reads a recording file, as untrusted input: only a regular file, decompressed
    // within a cap, every header field checked. Throws erro_gravacao saying why not.
    static gravacao ler(const std::string& arquivo);
    // The same, from its decompressed bytes; `cortada`: the compressed data ended
    // before their end (no gzip trailer). `nome` names it in messages.
    static gravacao interpretar(const std::string& bytes, bool cortada, const std::string& nome);
};

// A recording plays only where it was made: this program's version and the league files
// whose digest is `impressao`. Throws erro_gravacao saying which differs (`arquivo` names it).
void conferir_origem(const cabecalho_gravacao& h, const std::string& arquivo, const std::string& impressao);

// The place in the club table of the club a recording's header names by its code in field
// `campo`; a code the league does not hold makes the header corrupt (erro_gravacao).
int clube_gravado(const liga& lg, const std::string& arquivo, int cod, const char* campo);

// Far above a whole match's records (a few kilobytes, with a pause a flush):
// a file that decompresses past it is refused, not allocated.
constexpr std::size_t MAXIMO_DESCOMPRIMIDO = 32u << 20;

// The league files under `raiz` (the six and the rules profile), which a recording must
// never be written over.
std::vector<std::string> arquivos_da_liga(const std::string& raiz);

// A digest of the six league files under `raiz` (and so of the fixture) and of its rules
// profile when it has one, as 16 hex digits.
std::string impressao_da_liga(const std::string& raiz);

// Why the last system call failed, as the system says it (errno).
std::string motivo_do_sistema();

}  // namespace jogo
