// A match on record. The match is a function of its seed, its league and each key it
// asks about (the game's time moves one tick a frame, whatever the pace): so a
// recording keeps the answers, in the order asked, and a match played from it is the
// same match, frame for frame, picture for picture, in the window or headless.
//
// The file is gzip: a text header, then one byte an answer (0x80 | key << 1 | held),
// then an end mark and the count of answers. It is flushed every few seconds as the
// match goes, so a program stopped by force leaves a file that plays up to there (the
// temporary <name>.gravando-XXXXXX that arquivo_gravacao renames when it is whole).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/plataforma.h"

namespace jogo {

struct liga;

// 4: the window asks the managers' keys (F1..F6, Shift) too; a recording of format 3 holds
// the answers of a window that asked fewer, and of format 2 the seeds of another random source.
constexpr int FORMATO_GRAVACAO = 4;

// An answer's byte: a key asked about and whether it was held. The end mark is no answer.
constexpr unsigned char FIM_DAS_RESPOSTAS = 0xFF;
inline unsigned char byte_da_resposta(tecla t, bool apertada) {
    return static_cast<unsigned char>(0x80 | static_cast<int>(t) << 1 | (apertada ? 1 : 0));
}
// The key a byte answers about, or -1 for a byte that is no answer.
inline int tecla_da_resposta(unsigned char b) {
    const int t = (b >> 1) & 0x3F;
    return b >= 0x80 && b != FIM_DAS_RESPOSTAS && t < NUM_TECLAS ? t : -1;
}

// A recording that cannot be written, or read and played: the message says which and
// why (no such file, not a recording, another format or version, another league,
// corrupt, naming the field).
struct erro_gravacao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a recording holds besides the answers: what makes the same match start.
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

// A recording read whole: its header and its answers.
struct gravacao {
    cabecalho_gravacao cabecalho;
    std::vector<unsigned char> respostas;
    // False for a file its program never finished (stopped by force): it holds the
    // answers up to its last flush, and the match it plays stops there.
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

// Far above a whole match's answers (a few hundred kilobytes, with an hour of pause):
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
