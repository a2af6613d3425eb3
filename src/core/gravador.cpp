// Writing a recording: opened with care, flushed as the match goes, closed with its end mark.
#include "core/gravador.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace jogo {

namespace {

gzFile gz(void* p) { return static_cast<gzFile>(p); }

long long agora_real_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A file already there may be written over only when it is a recording of partida:
// one made before, or an empty file. Its first bytes, decompressed, tell.
bool e_gravacao(int fd) {
    const int copia = dup(fd);
    if (copia < 0) return false;
    gzFile f = gzdopen(copia, "rb");
    if (!f) {
        close(copia);
        return false;
    }
    char inicio[32] = {};
    const int n = gzread(f, inicio, sizeof inicio - 1);
    gzclose(f);
    lseek(fd, 0, SEEK_SET);
    const char magica[] = "partida gravacao ";
    return n >= static_cast<int>(sizeof magica - 1) && std::strncmp(inicio, magica, sizeof magica - 1) == 0;
}

// The file descriptor of `arquivo`, ready to be written from its start, or erro_gravacao.
int abrir_com_cuidado(const std::string& arquivo, const std::vector<std::string>& protegidos) {
    const std::string nome = "cannot write the recording " + arquivo + ": ";
    // O_NONBLOCK: a FIFO without a reader is refused at once instead of waiting for one.
    const int fd = open(arquivo.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) throw erro_gravacao(nome + motivo_do_sistema());
    struct stat st {};
    std::string recusa;
    if (fstat(fd, &st) != 0) {
        recusa = motivo_do_sistema();
    } else if (!S_ISREG(st.st_mode)) {
        recusa = "it is not a regular file";
    } else {
        for (const std::string& p : protegidos) {
            struct stat outro {};
            if (stat(p.c_str(), &outro) == 0 && outro.st_dev == st.st_dev && outro.st_ino == st.st_ino)
                recusa = "it is the league's file " + p;
        }
        if (recusa.empty() && st.st_size > 0 && !e_gravacao(fd))
            recusa = "the file exists and is not a recording of partida; it is left as it was";
    }
    if (recusa.empty() && ftruncate(fd, 0) != 0) recusa = motivo_do_sistema();
    if (recusa.empty() && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) recusa = motivo_do_sistema();
    if (!recusa.empty()) {
        close(fd);
        throw erro_gravacao(nome + recusa);
    }
    return fd;
}

}  // namespace

gravador::gravador(plataforma& base, const std::string& arquivo, const cabecalho_gravacao& c,
                   const std::vector<std::string>& protegidos)
    : base_(base), arquivo_(arquivo) {
    const int fd = abrir_com_cuidado(arquivo, protegidos);
    gz_ = gzdopen(fd, "wb9");
    if (!gz_) {
        close(fd);
        throw erro_gravacao("cannot write the recording " + arquivo + ": out of memory");
    }
    const std::string cabecalho = texto_cabecalho(c);
    escrever(reinterpret_cast<const unsigned char*>(cabecalho.data()), cabecalho.size());
    descarregar();
}

gravador::~gravador() {
    try {
        fechar();
    } catch (const erro_gravacao& e) {
        std::fprintf(stderr, "partida: %s\n", e.what());
    }
}

void gravador::escrever(const unsigned char* bytes, std::size_t n) {
    if (!gz_ || n == 0) return;
    if (gzwrite(gz(gz_), bytes, static_cast<unsigned>(n)) != static_cast<int>(n)) {
        int erro = Z_OK;
        const char* texto = gzerror(gz(gz_), &erro);
        throw erro_gravacao("cannot write the recording " + arquivo_ + ": " +
                            (erro == Z_ERRNO ? motivo_do_sistema() : std::string(texto)));
    }
}

void gravador::descarregar() {
    if (!gz_) return;
    if (gzflush(gz(gz_), Z_SYNC_FLUSH) != Z_OK)
        throw erro_gravacao("cannot write the recording " + arquivo_ + ": " + motivo_do_sistema());
    ultima_descarga_us_ = agora_real_us();
}

void gravador::talvez_descarregar() {
    if (agora_real_us() - ultima_descarga_us_ >= DESCARGA_GRAVACAO_US) descarregar();
}

// A box may stay open long: what was played before it is on the disk meanwhile.
void gravador::mensagem(const char* texto) {
    descarregar();
    base_.mensagem(texto);
}

bool gravador::apertada(tecla t) {
    const bool a = base_.apertada(t);
    const unsigned char b = byte_da_resposta(t, a);
    escrever(&b, 1);
    ++respostas_;
    talvez_descarregar();
    return a;
}

void gravador::fechar() {
    if (!gz_) return;
    unsigned char fim[9] = {FIM_DAS_RESPOSTAS};
    for (int i = 0; i < 8; ++i) fim[1 + i] = static_cast<unsigned char>(respostas_ >> (8 * i));
    escrever(fim, sizeof fim);
    const int r = gzclose(gz(gz_));
    gz_ = nullptr;
    if (r != Z_OK)
        throw erro_gravacao("cannot write the recording " + arquivo_ + ": " +
                            (r == Z_ERRNO ? motivo_do_sistema() : std::string("the compressor failed")));
}

}  // namespace jogo
