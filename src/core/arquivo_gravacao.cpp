// A recording's file: checked first, written beside its name, renamed when whole, else removed.
#include "core/arquivo_gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/gravacao.h"

namespace jogo {

namespace {

namespace fs = std::filesystem;

gzFile gz(void* p) { return static_cast<gzFile>(p); }

// A descriptor closed on every way out.
struct descritor {
    int fd;
    ~descritor() {
        if (fd >= 0) close(fd);
    }
};

// Whether `a` and `b` are the same name in the same folder, either of them there or not:
// a league file that does not exist yet (the rules profile) may not be made by a recording.
bool mesmo_nome(const std::string& a, const std::string& b) {
    const fs::path pa(a), pb(b);
    if (pa.filename().empty() || pa.filename() != pb.filename()) return false;
    const auto pasta = [](const fs::path& p) { return p.parent_path().empty() ? fs::path(".") : p.parent_path(); };
    struct stat da {}, db {};
    return stat(pasta(pa).c_str(), &da) == 0 && stat(pasta(pb).c_str(), &db) == 0 && da.st_dev == db.st_dev &&
           da.st_ino == db.st_ino;
}

// Whether the regular file `caminho` is gzip whose content starts with `magica`. A plain
// file zlib would pass through as it is, with the same words, is not.
bool e_gravacao(const std::string& caminho, const std::string& magica) {
    // O_NONBLOCK: a FIFO put there meanwhile is not waited on; it reads as no recording.
    descritor d{open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0) return false;
    gzFile f = gzdopen(d.fd, "rb");
    if (!f) return false;
    d.fd = -1;  // gzclose closes it
    std::string inicio(magica.size(), '\0');
    const int n = gzread(f, &inicio[0], static_cast<unsigned>(inicio.size()));
    const bool gzip = gzdirect(f) == 0;
    gzclose(f);
    return gzip && n == static_cast<int>(magica.size()) && inicio == magica;
}

// Why a recording may not take the place of `destino`, or "".
std::string recusa(const std::string& destino, const std::vector<std::string>& protegidos, const std::string& magica) {
    for (const std::string& p : protegidos)
        if (mesmo_nome(destino, p)) return "it is the league's file " + p;
    struct stat st {};
    if (stat(destino.c_str(), &st) != 0) return errno == ENOENT ? "" : motivo_do_sistema();
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    for (const std::string& p : protegidos) {
        struct stat outro {};
        if (stat(p.c_str(), &outro) == 0 && outro.st_dev == st.st_dev && outro.st_ino == st.st_ino)
            return "it is the league's file " + p;
    }
    if (st.st_size > 0 && !e_gravacao(destino, magica))
        return "the file exists and is not a recording of partida; it is left as it was";
    return "";
}

// The file a name stands for: a symbolic link is followed, as opening it for writing would.
std::string seguir_links(const std::string& arquivo) {
    char* real = realpath(arquivo.c_str(), nullptr);
    if (!real) return arquivo;
    std::string r = real;
    std::free(real);
    return r;
}

std::string sufixo_ao_acaso() {
    static const char LETRAS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device fonte;
    std::string s;
    for (int i = 0; i < 6; ++i) s += LETRAS[fonte() % (sizeof LETRAS - 1)];
    return s;
}

}  // namespace

arquivo_gravacao::arquivo_gravacao(const std::string& arquivo, const std::vector<std::string>& protegidos,
                                   const std::string& magica)
    : arquivo_(arquivo), protegidos_(protegidos), magica_(magica) {
    const std::string nome = "cannot write the recording " + arquivo + ": ";
    if (arquivo.empty()) throw erro_gravacao("cannot write a recording to a file without a name");
    destino_ = seguir_links(arquivo);
    const std::string por_que = recusa(destino_, protegidos_, magica_);
    if (!por_que.empty()) throw erro_gravacao(nome + por_que);
    // O_EXCL: a name of its own, never another recorder's.
    for (int tentativa = 0; fd_ < 0; ++tentativa) {
        temporario_ = destino_ + ".gravando-" + sufixo_ao_acaso();
        fd_ = open(temporario_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0 && (errno != EEXIST || tentativa == 100)) {
            const std::string m = motivo_do_sistema();
            temporario_.clear();
            throw erro_gravacao(nome + m);
        }
    }
    const int copia = dup(fd_);
    if (copia < 0) falhar(motivo_do_sistema());
    gz_ = gzdopen(copia, "wb9");
    if (!gz_) {
        close(copia);
        falhar("out of memory");
    }
}

arquivo_gravacao::~arquivo_gravacao() { liberar(); }

void arquivo_gravacao::liberar() {
    if (gz_) gzclose(gz(gz_));
    gz_ = nullptr;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temporario_.empty()) unlink(temporario_.c_str());
    temporario_.clear();
}

void arquivo_gravacao::falhar(const std::string& motivo) {
    liberar();
    throw erro_gravacao("cannot write the recording " + arquivo_ + ": " + motivo);
}

void arquivo_gravacao::escrever(const void* bytes, std::size_t n) {
    if (!gz_ || n == 0) return;
    if (gzwrite(gz(gz_), bytes, static_cast<unsigned>(n)) != static_cast<int>(n)) {
        int erro = Z_OK;
        const char* texto = gzerror(gz(gz_), &erro);
        falhar(erro == Z_ERRNO ? motivo_do_sistema() : std::string(texto));
    }
}

void arquivo_gravacao::descarregar() {
    if (!gz_) return;
    if (gzflush(gz(gz_), Z_SYNC_FLUSH) != Z_OK) {
        int erro = Z_OK;
        const char* texto = gzerror(gz(gz_), &erro);
        falhar(erro == Z_ERRNO ? motivo_do_sistema() : std::string(texto));
    }
}

void arquivo_gravacao::concluir() {
    if (!gz_) return;
    const int r = gzclose(gz(gz_));
    gz_ = nullptr;
    if (r != Z_OK) falhar(r == Z_ERRNO ? motivo_do_sistema() : std::string("the compressor failed"));
    // On the disk before it takes the name: a crash after the rename must not leave the
    // name on a file the system never wrote.
    // EINVAL: a file system that keeps nothing to sync.
    if (fsync(fd_) != 0 && errno != EINVAL) falhar(motivo_do_sistema());
    const int fechado = close(fd_);
    fd_ = -1;
    if (fechado != 0) falhar(motivo_do_sistema());
    // What is at the name now may have come while the match played.
    const std::string por_que = recusa(destino_, protegidos_, magica_);
    if (!por_que.empty()) falhar(por_que);
    if (rename(temporario_.c_str(), destino_.c_str()) != 0) falhar(motivo_do_sistema());
    temporario_.clear();
}

}  // namespace jogo
