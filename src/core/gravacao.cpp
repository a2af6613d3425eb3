// Reading a recording as untrusted input: the file, its compressed data, its header
// and its answers, each checked before anything is played from it.
#include "core/gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <sstream>

#include "comum/mostravel.h"
#include "comum/numero.h"
#include "data/achar_clube.h"
#include "data/arquivo_da_liga.h"

namespace jogo {

namespace {

// Turns a gzip recording into a `gravacao`, writes headers and records as the text it reads back,
// and ties a recording to the league it was made with. gravacao::ler decompresses the whole file
// into memory, then interpretar goes through the bytes in order: magic words and format, header
// fields, and records from the byte after the blank line. `cortada` travels beside the bytes and
// decides whether a recording with no end still plays in part or is refused. texto_cabecalho and
// texto_do_registro mirror the readers, so a change to one side needs the same change on the
// other. conferir_origem and clube_gravado need the league, so they stand apart from the reading.
constexpr const char* MAGICA = "partida gravacao";
// The header's lines are short; a longer one is no header of ours.
constexpr std::size_t MAXIMO_LINHA = 200;

// Writes `texto` for a message: cut to `maximo` characters, its control characters and
// broken UTF-8 escaped (comum/mostravel.h).
std::string trecho(const std::string& texto, std::size_t maximo = 40) { return trecho_mostravel(texto, maximo); }

// Asked only once S_ISREG has said no, so a regular file never gets here; the last line answers
// for a kind none of the tests names.
const char* tipo_de_arquivo(mode_t m) {
    if (S_ISDIR(m)) return "a directory";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    if (S_ISSOCK(m)) return "a socket";
    return "not a regular file";
}

// The decompressed bytes of `arquivo`; `cortada` when its compressed data end before
// their end (a program stopped by force leaves it so).
std::string descomprimir(const std::string& arquivo, bool& cortada) {
    const std::string nome = "the recording " + arquivo;
    // O_NONBLOCK: opening a FIFO does not wait for a writer; it is refused below.
    const int fd = open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw erro_gravacao("cannot read " + nome + ": " + motivo_do_sistema());
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        // The reason is taken before close(), which may set errno itself and so replace the one
        // fstat left.
        const std::string m = motivo_do_sistema();
        close(fd);
        throw erro_gravacao("cannot read " + nome + ": " + m);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        throw erro_gravacao("cannot read " + nome + ": it is " + tipo_de_arquivo(st.st_mode) + ", not a file");
    }
    // From here `f` owns the descriptor: gzclose closes it too, so the paths below never call
    // close(fd). When gzdopen fails it has taken nothing, and fd is still ours to close.
    gzFile f = gzdopen(fd, "rb");
    if (!f) {
        close(fd);
        throw erro_gravacao("cannot read " + nome + ": out of memory");
    }
    std::string bytes;
    char bloco[65536];
    int n = 0;
    while ((n = gzread(f, bloco, sizeof bloco)) > 0) {
        // Checked before the block is appended, so `bytes` never grows past the cap: a small file
        // that expands enormously stops at most one 64 KB block after reaching it.
        if (bytes.size() + static_cast<std::size_t>(n) > MAXIMO_DESCOMPRIMIDO) {
            gzclose(f);
            throw erro_gravacao(nome + " is corrupt (it decompresses to more than " +
                                std::to_string(MAXIMO_DESCOMPRIMIDO >> 20) + " MB, far beyond any match)");
        }
        bytes.append(bloco, static_cast<std::size_t>(n));
    }
    // A cut in the data or in the trailer leaves zlib's "unexpected end of file", with
    // or without an error from the last read: the data up to the cut may still be whole.
    int erro = Z_OK;
    // gzerror's text belongs to `f` and dies with it, so it is copied into a string here; gzdirect
    // too must be asked before gzclose.
    const std::string texto = gzerror(f, &erro);
    // Not the plain file zlib passes through as it is: only gzip is a recording.
    const bool direto = gzdirect(f) != 0;
    gzclose(f);
    if (erro == Z_ERRNO) throw erro_gravacao("cannot read " + nome + ": " + motivo_do_sistema());
    if (direto) throw erro_gravacao(arquivo + " is not a recording of partida (it is not gzip)");
    // Z_BUF_ERROR is the one zlib error let through: it means the input ran out early. The bytes
    // read so far are returned, and interpretar judges whether they are enough.
    cortada = erro == Z_BUF_ERROR;
    if (erro != Z_OK && !cortada) throw erro_gravacao(nome + " is corrupt (" + texto + ")");
    if (n < 0 && !cortada) throw erro_gravacao(nome + " is corrupt");
    return bytes;
}

// "chave valor" of one header line.
struct linha_cabecalho {
    std::string chave, valor;
};

// A field's value is printable text: a NUL would end it early for the number's reader
// ("6\0junk" read as 6), and any other control byte is no text of ours either.
void conferir_texto(const std::string& nome, const std::string& campo, const std::string& valor) {
    // Read as unsigned char: where char is signed, the bytes of an accented UTF-8 letter (0x80 and
    // up) would be negative, fall below 0x20 and be refused as control bytes.
    for (const unsigned char c : valor)
        if (c < 0x20 || c == 0x7F)
            throw erro_gravacao(nome + " is corrupt (field " + campo + ": '" + trecho(valor) + "' holds a control byte)");
}

// The bounds must lie within int, since the result is cast down to it. The seed goes up to
// 4294967295, past int, so ler_campo reads it by itself.
int inteiro_do_campo(const std::string& nome, const std::string& campo, const std::string& valor, long long minimo,
                     long long maximo) {
    conferir_texto(nome, campo, valor);
    long long n = 0;
    if (!ler_inteiro(valor.c_str(), minimo, maximo, n))
        throw erro_gravacao(nome + " is corrupt (field " + campo + ": '" + trecho(valor) + "' is not a whole number from " +
                            std::to_string(minimo) + " to " + std::to_string(maximo) + ")");
    return static_cast<int>(n);
}

// Stores one header line in its field. It does not notice a repeated key, which would overwrite
// the first value: interpretar counts the keys before calling it.
void ler_campo(cabecalho_gravacao& c, const linha_cabecalho& l, const std::string& nome) {
    const std::string& v = l.valor;
    // These three are not read through inteiro_do_campo, which makes this check for the number
    // fields, so they are checked here.
    if (l.chave == "versao" || l.chave == "semente" || l.chave == "liga") conferir_texto(nome, l.chave, v);
    if (l.chave == "versao") {
        if (v.empty() || v.size() > 32 || v.find_first_of(" \t") != std::string::npos)
            throw erro_gravacao(nome + " is corrupt (field versao: '" + trecho(v) + "')");
        c.versao = v;
    } else if (l.chave == "semente") {
        long long n = 0;
        if (!ler_inteiro(v.c_str(), 0, 0xFFFFFFFFll, n))
            throw erro_gravacao(nome + " is corrupt (field semente: '" + trecho(v) +
                                "' is not a whole number from 0 to 4294967295)");
        c.semente = static_cast<std::uint32_t>(n);
    } else if (l.chave == "liga") {
        // The exact form impressao_da_liga writes: 16 lower-case hex digits, leading zeros kept.
        // conferir_origem compares the two as text, so a digest in capitals could never match.
        if (v.size() != 16 || v.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw erro_gravacao(nome + " is corrupt (field liga: '" + trecho(v) + "' is not a league's digest)");
        c.liga = v;
    } else if (l.chave == "mandante" || l.chave == "visitante") {
        (l.chave == "mandante" ? c.mandante : c.visitante) = inteiro_do_campo(nome, l.chave, v, 0, 2147483647ll);
    } else if (l.chave == "formacoes") {
        const std::size_t espaco = v.find(' ');
        if (espaco == std::string::npos)
            throw erro_gravacao(nome + " is corrupt (field formacoes: '" + trecho(v) + "' is not two formations)");
        // The text is split at its first space: "4 -1" gives 4 for the home side and -1, the
        // fixture's own formation, for the away side. Everything after that space goes to the
        // second number.
        for (int i = 0; i < 2; ++i)
            c.formacoes[i] = inteiro_do_campo(nome, "formacoes", i == 0 ? v.substr(0, espaco) : v.substr(espaco + 1),
                                              -1, 5);
    } else {
        throw erro_gravacao(nome + " is corrupt (unknown header field '" + trecho(l.chave) + "')");
    }
}

// The words of a record's line.
std::vector<std::string> palavras(const std::string& linha) {
    std::vector<std::string> p;
    std::size_t i = 0;
    while (i < linha.size()) {
        // Each single space separates, so a doubled one yields an empty word: "12  pausa" gives
        // "12", "" and "pausa", and the empty word is then refused as a kind. An empty line gives
        // no words at all.
        const std::size_t fim = linha.find(' ', i);
        p.push_back(linha.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
        if (fim == std::string::npos) break;
        i = fim + 1;
    }
    return p;
}

// One record's line, `n` its number among them (for messages); throws saying which field is wrong.
registro ler_registro(const std::string& linha, int n, const std::string& nome) {
    const std::string onde = nome + " is corrupt (record " + std::to_string(n) + ", ";
    for (const unsigned char c : linha)
        if (c < 0x20 || c == 0x7F) throw erro_gravacao(onde.substr(0, onde.size() - 2) + ": '" + trecho(linha) + "' holds a control byte)");
    const std::vector<std::string> p = palavras(linha);
    // Reads word `k` without checking that it exists, so `campos` must have settled the word count
    // before any index past 1 is asked for.
    const auto numero = [&](std::size_t k, const char* campo, long long minimo, long long maximo) {
        long long v = 0;
        if (!ler_inteiro(p[k].c_str(), minimo, maximo, v))
            throw erro_gravacao(onde + "field " + campo + ": '" + trecho(p[k]) + "' is not a whole number from " +
                                std::to_string(minimo) + " to " + std::to_string(maximo) + ")");
        return static_cast<int>(v);
    };
    // `quantos` counts the tick and the kind as well, hence the 2 taken off in the message:
    // "pausa" wants 3 words and is said to take 1 number.
    const auto campos = [&](std::size_t quantos) {
        if (p.size() != quantos)
            throw erro_gravacao(onde + "'" + trecho(linha) + "': " + trecho(p[1]) + " takes " +
                                std::to_string(quantos - 2) + (quantos == 3 ? " number)" : " numbers)"));
    };
    // Both the tick's reading and the message in `campos` use the first two words, so this test
    // comes before either.
    if (p.size() < 2) throw erro_gravacao(onde + "'" + trecho(linha) + "' is no record)");
    registro r;
    r.tique = numero(0, "tick", 0, MAXIMO_TIQUES_GRAVADOS);
    using t = registro::tipo;
    const std::string& o_que = p[1];
    if (o_que == "formacao") {
        campos(4);
        r.o_que = t::ordem;
        r.do_tecnico.o_que = ordem::tipo::formacao;
        r.do_tecnico.lado = numero(2, "side", 0, 1);
        // Starts at 0, unlike the header's formations: an order names an actual formation, and -1
        // has meaning only before the match.
        r.do_tecnico.formacao = numero(3, "formation", 0, 5);
    } else if (o_que == "substituicao") {
        campos(5);
        r.o_que = t::ordem;
        r.do_tecnico.o_que = ordem::tipo::substituicao;
        r.do_tecnico.lado = numero(2, "side", 0, 1);
        r.do_tecnico.sai = numero(3, "off", 0, 10);
        // Bounded only by int: no squad is at hand here to tell whether such a substitute exists.
        r.do_tecnico.entra = numero(4, "on", 0, 2147483647ll);
    } else if (o_que == "encerrar") {
        campos(2);
        r.o_que = t::encerrar;
    } else if (o_que == "pausa") {
        campos(3);
        r.o_que = t::pausa;
        // At least 1, since a pause of no ticks is no pause; the replay's count below starts at -1
        // because that value stands for a replay shown whole.
        r.passos = numero(2, "ticks", 1, 2147483647ll);
    } else if (o_que == "replay") {
        campos(4);
        r.o_que = t::replay;
        r.pedido = numero(2, "asked", 0, 1) == 1;
        r.passos = numero(3, "pictures", -1, 2147483647ll);
    } else if (o_que == "rapido") {
        campos(3);
        r.o_que = t::rapido;
        r.ligado = numero(2, "on", 0, 1) == 1;
    } else {
        throw erro_gravacao(onde + "'" + trecho(o_que) + "' is no kind of record)");
    }
    return r;
}

// The records from byte `i` on, up to "fim <ticks>" and nothing after it; a file its
// program never finished (`cortada`) holds them up to its last flush.
void ler_registros(gravacao& g, const std::string& bytes, std::size_t i, bool cortada, const std::string& nome) {
    // Together with the last record's tick this is the floor for whatever comes next: no record,
    // note or end may go below the larger of the two.
    int ate = 0;  // the ticks the last flush noted
    // `n` counts the "ate" lines as well as the records, so the number in a message is the line's
    // place after the header's blank line.
    for (int n = 1;; ++n) {
        const std::size_t fim = bytes.find('\n', i);
        if (fim == std::string::npos) {
            // No end: its program stopped before closing it. What was flushed plays; a
            // line cut by the stop is no record.
            if (!cortada) throw erro_gravacao(nome + " is truncated (it has no end)");
            g.completa = false;
            // Play stops at `ate`, and a record at tick t acts before the tick that leads to t +
            // 1, so one at `ate` or later would never be reached. With records at 100, 250 and 300
            // and a last note of 250, only the one at 100 stays. Ticks never go back, so dropping
            // from the end is enough. With no note yet, `ate` is 0 and every record goes.
            g.tiques = ate;
            while (!g.registros.empty() && g.registros.back().tique >= ate) g.registros.pop_back();
            return;
        }
        if (fim - i > MAXIMO_LINHA)
            throw erro_gravacao(nome + " is corrupt (record " + std::to_string(n) + " is longer than " +
                                std::to_string(MAXIMO_LINHA) + " bytes)");
        const std::string linha = bytes.substr(i, fim - i);
        i = fim + 1;
        const int ultimo = g.registros.empty() ? 0 : g.registros.back().tique;
        // The space is part of the test: a bare "fim" is not taken as an end and is refused
        // further down as no record.
        if (linha.rfind("fim ", 0) == 0) {
            const std::vector<std::string> p = palavras(linha);
            long long tiques = 0;
            // With a last record at 400 and a last note of 900, the end may say 900 or more; a
            // smaller count would deny ticks the file already noted as played.
            if (p.size() != 2 || !ler_inteiro(p[1].c_str(), std::max(ultimo, ate), MAXIMO_TIQUES_GRAVADOS, tiques))
                throw erro_gravacao(nome + " is corrupt (its end '" + trecho(linha) +
                                    "' is not the ticks played, from its last record's to " +
                                    std::to_string(MAXIMO_TIQUES_GRAVADOS) + ")");
            g.tiques = static_cast<int>(tiques);
            if (i != bytes.size())
                throw erro_gravacao(nome + " is corrupt (" + std::to_string(bytes.size() - i) + " bytes after its end)");
            // Closed by its program, its compressed data must end whole, with their check.
            if (cortada) throw erro_gravacao(nome + " is truncated (in its compressed data's end)");
            return;
        }
        const std::vector<std::string> p = palavras(linha);
        // A flush's note moves the floor and is not kept as a record. It is tested before
        // ler_registro, which knows no such kind and would refuse it.
        if (p.size() == 2 && p[1] == "ate") {
            long long t = 0;
            if (!ler_inteiro(p[0].c_str(), std::max(ultimo, ate), MAXIMO_TIQUES_GRAVADOS, t))
                throw erro_gravacao(nome + " is corrupt (record " + std::to_string(n) + ", field tick: '" +
                                    trecho(p[0]) + "' goes back in time)");
            ate = static_cast<int>(t);
            continue;
        }
        const registro r = ler_registro(linha, n, nome);
        // An equal tick passes: several records may share one, and they stay in the file's order.
        if (r.tique < std::max(ultimo, ate))
            throw erro_gravacao(nome + " is corrupt (record " + std::to_string(n) + ", field tick: " +
                                std::to_string(r.tique) + " comes after tick " + std::to_string(std::max(ultimo, ate)) +
                                ")");
        g.registros.push_back(r);
    }
}

}  // namespace

// strerror may reuse its buffer on the next call; the returned string is a copy, so it can be
// kept.
std::string motivo_do_sistema() { return std::strerror(errno); }

// The magic words and the format go first because interpretar judges the format before it looks at
// any field. The second newline at the end makes the blank line that closes the header; records
// start right after it.
std::string texto_cabecalho(const cabecalho_gravacao& c) {
    std::ostringstream s;
    s << MAGICA << " " << c.formato << "\n"
      << "versao " << c.versao << "\n"
      << "semente " << c.semente << "\n"
      << "liga " << c.liga << "\n"
      << "mandante " << c.mandante << "\n"
      << "visitante " << c.visitante << "\n"
      << "formacoes " << c.formacoes[0] << " " << c.formacoes[1] << "\n\n";
    return s.str();
}

// Compares the written lines, so only what the record's kind writes counts: two "encerrar" at the
// same tick are equal even if their `passos` differ.
bool operator==(const registro& a, const registro& b) { return texto_do_registro(a) == texto_do_registro(b); }

// For example, side 1 taking off 7 for 14 at tick 5200 gives "5200 substituicao 1 7 14". The words
// and the order of the numbers are those ler_registro expects; a new kind needs a branch in both.
std::string texto_do_registro(const registro& r) {
    std::string s = std::to_string(r.tique);
    using t = registro::tipo;
    switch (r.o_que) {
        case t::ordem:
            if (r.do_tecnico.o_que == ordem::tipo::formacao)
                return s + " formacao " + std::to_string(r.do_tecnico.lado) + " " + std::to_string(r.do_tecnico.formacao);
            return s + " substituicao " + std::to_string(r.do_tecnico.lado) + " " + std::to_string(r.do_tecnico.sai) +
                   " " + std::to_string(r.do_tecnico.entra);
        case t::encerrar: return s + " encerrar";
        case t::pausa: return s + " pausa " + std::to_string(r.passos);
        case t::replay: return s + " replay " + (r.pedido ? "1 " : "0 ") + std::to_string(r.passos);
        case t::rapido: return s + (r.ligado ? " rapido 1" : " rapido 0");
    }
    // Reached only by a value that is none of the enum's kinds.
    return s;
}

gravacao gravacao::ler(const std::string& arquivo) {
    bool cortada = false;
    const std::string bytes = descomprimir(arquivo, cortada);
    return interpretar(bytes, cortada, arquivo);
}

gravacao gravacao::interpretar(const std::string& bytes, bool cortada, const std::string& arquivo) {
    const std::string nome = "the recording " + arquivo;
    gravacao g;
    g.arquivo = arquivo;
    // The header: one field a line, each once, up to a blank line.
    std::size_t i = 0;
    std::vector<linha_cabecalho> linhas;
    std::string formato;  // what follows the magic words on the first line
    bool completo = false;
    while (i < bytes.size()) {
        const std::size_t fim = bytes.find('\n', i);
        const std::size_t ate = fim == std::string::npos ? bytes.size() : fim;
        // Tested before looking at whether the line ends, so a long file with no newline is turned
        // away here. While `linhas` is empty this is the first line, and the file is called no
        // recording rather than a corrupt one.
        if (ate - i > MAXIMO_LINHA) {
            if (linhas.empty()) throw erro_gravacao(arquivo + " is not a recording of partida");
            throw erro_gravacao(nome + " is corrupt (a header line of more than " + std::to_string(MAXIMO_LINHA) +
                                " bytes: '" + trecho(bytes.substr(i, 60)) + "')");
        }
        if (fim == std::string::npos) break;  // the file ends inside this line
        const std::string linha = bytes.substr(i, ate - i);
        i = fim + 1;
        if (linhas.empty()) {
            // The first line must open with the magic words and a space; what follows is kept as
            // text and read as a number only after the loop.
            if (linha.rfind(std::string(MAGICA) + " ", 0) != 0)
                throw erro_gravacao(arquivo + " is not a recording of partida");
            formato = linha.substr(std::strlen(MAGICA) + 1);
        }
        if (linha.empty()) {
            completo = true;
            break;
        }
        const std::size_t espaco = linha.find(' ');
        // A line with no space becomes a key with an empty value, left for ler_campo to refuse.
        // The magic line is stored too, as entry 0, which is why the loops over the fields start
        // at 1.
        linhas.push_back({linha.substr(0, espaco), espaco == std::string::npos ? "" : linha.substr(espaco + 1)});
    }
    if (linhas.empty()) {
        const std::string magica = std::string(MAGICA) + " ";
        // Compares only as many characters as both have. A cut file holding "partida gr" is a
        // truncated recording, "ola" is none, and a cut file with no bytes at all counts as
        // truncated.
        const bool comeco_da_magica = magica.compare(0, std::min(magica.size(), bytes.size()), bytes, 0,
                                                     std::min(magica.size(), bytes.size())) == 0;
        if (cortada && comeco_da_magica) throw erro_gravacao(nome + " is truncated (in its header)");
        throw erro_gravacao(arquivo + " is not a recording of partida");
    }
    cabecalho_gravacao& c = g.cabecalho;
    // Judged before the header's completeness and its fields, so a file of another format is told
    // so, instead of being blamed for fields this format does not know.
    c.formato = inteiro_do_campo(nome, "format", formato, 0, 2147483647ll);
    // Format 2 gets the first explanation, 3 and 4 the second. The empty text is for formats from
    // 5 on, which are not older while FORMATO_GRAVACAO is 5.
    if (c.formato < FORMATO_GRAVACAO)
        throw erro_gravacao(nome + " is of format " + std::to_string(c.formato) + ", from an older partida " +
                            (c.formato < 3   ? "whose seeds played other matches"
                             : c.formato < 5 ? "that kept the answers to the window's key questions, not the commands"
                                             : "") +
                            "; this program reads format " + std::to_string(FORMATO_GRAVACAO));
    if (c.formato != FORMATO_GRAVACAO)
        throw erro_gravacao(nome + " is of format " + std::to_string(c.formato) + "; this program reads format " +
                            std::to_string(FORMATO_GRAVACAO));
    if (!completo) throw erro_gravacao(nome + " is truncated (in its header)");
    static const char* const CAMPOS[] = {"versao", "semente", "liga", "mandante", "visitante", "formacoes"};
    // Each field must appear exactly once. This makes sure that none keeps its default unnoticed
    // and that none is overwritten; keys outside the list are refused by ler_campo.
    for (const char* campo : CAMPOS) {
        int vezes = 0;
        for (std::size_t k = 1; k < linhas.size(); ++k)
            if (linhas[k].chave == campo) ++vezes;
        if (vezes != 1)
            throw erro_gravacao(nome + " is corrupt (field " + campo + (vezes ? " given twice)" : " missing)"));
    }
    for (std::size_t k = 1; k < linhas.size(); ++k) ler_campo(c, linhas[k], nome);
    // Both codes 0 is the day's fixture, and two different non-zero codes are a pairing. 12 with 0
    // fails the first half of the test, 12 with 12 the second. Whether the league has those clubs
    // is left to clube_gravado.
    if ((c.mandante == 0) != (c.visitante == 0) || (c.mandante != 0 && c.mandante == c.visitante))
        throw erro_gravacao(nome + " is corrupt (fields mandante and visitante: " + std::to_string(c.mandante) +
                            " and " + std::to_string(c.visitante) + " are no pairing)");

    ler_registros(g, bytes, i, cortada, nome);
    return g;
}

// The digest takes the files in this order and takes in their names, so reordering, renaming or
// adding one changes every league's digest and shuts out the recordings already made.
static const char* const ARQUIVOS[] = {"times.txt",   "jogadores.txt", "goleiros.txt",
                                       "estadios.txt", "player.txt",    "lista.txt"};

// The rules profile is the league's too, when it has one.
static const char* const REGRAS = "regras.txt";

// An empty `raiz` means the current directory, giving "./data/config/times.txt". The rules profile
// is listed whether or not it exists, so its place is guarded as well.
std::vector<std::string> arquivos_da_liga(const std::string& raiz) {
    std::vector<std::string> r;
    for (const char* nome : ARQUIVOS) r.push_back((raiz.empty() ? std::string(".") : raiz) + "/data/config/" + nome);
    r.push_back((raiz.empty() ? std::string(".") : raiz) + "/data/config/" + REGRAS);
    return r;
}

std::string impressao_da_liga(const std::string& raiz) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Every byte changes `h` before the next comes in, so order counts. The 0xFF closing each
    // string marks where it ends: without it "ab" then "c" would give the same digest as "a" then
    // "bc". UTF-8 text never contains that byte.
    const auto somar = [&](const std::string& s) {
        for (const unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
        h = (h ^ 0xFF) * 0x100000001b3ull;
    };
    // Read as the league's reader reads them: a FIFO or an endless device is refused, not
    // waited on. A file missing adds its name alone, as it always has.
    const auto somar_arquivo = [&](const char* nome, bool opcional) {
        const std::string caminho = (raiz.empty() ? std::string(".") : raiz) + "/data/config/" + nome;
        std::string conteudo;
        if (!ler_arquivo_da_liga(caminho, caminho, conteudo)) {
            if (opcional) return;
            conteudo.clear();
        }
        // The bare name goes in, not the path, so the same league under another `raiz` keeps its
        // digest. One of the six that cannot be read counts the same as an empty one.
        somar(nome);
        somar(conteudo);
    };
    for (const char* nome : ARQUIVOS) somar_arquivo(nome, false);
    // A league without a profile keeps the digest its recordings were made with.
    somar_arquivo(REGRAS, true);
    // Sixteen digits and the closing NUL. The zero padding keeps the length fixed, which ler_campo
    // demands of the `liga` field.
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(h));
    return texto;
}

void conferir_origem(const cabecalho_gravacao& h, const std::string& arquivo, const std::string& impressao) {
    // Versions must be equal as text; a newer program does not accept an older one's recording.
    // This is tested before the league, so when both differ the message speaks of the version.
    if (h.versao != PARTIDA_VERSAO)
        throw erro_gravacao("the recording " + arquivo + " was made by partida " + trecho_mostravel(h.versao) +
                            "; this is partida " + PARTIDA_VERSAO);
    if (h.liga != impressao)
        throw erro_gravacao("the recording " + arquivo +
                            " was made with another league, or the league's files have changed since");
}

int clube_gravado(const liga& lg, const std::string& arquivo, int cod, const char* campo) {
    // interpretar has no league and can only tell that the two codes make a pair, so a code no
    // club has comes to light here. What is returned is the club's place in the table, not its
    // code.
    const int k = clube_de_codigo(lg, cod);
    if (k < 0)
        throw erro_gravacao("the recording " + arquivo + " is corrupt (field " + campo + ": the league has no club " +
                            std::to_string(cod) + ")");
    return k;
}

}  // namespace jogo
