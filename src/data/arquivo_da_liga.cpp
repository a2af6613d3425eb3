// One league file (data/config/*.txt) read whole, as untrusted input.
#include "data/arquivo_da_liga.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/carregar.h"

namespace jogo {

namespace {

const char* que_arquivo(mode_t m) {
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    if (S_ISSOCK(m)) return "a socket";
    return "another kind of file";
}

std::string grande_demais(const std::string& exibido) {
    return exibido + ": is larger than " + std::to_string(MAXIMO_ARQUIVO_DA_LIGA) +
           " bytes, far beyond any league";
}

// Closes the file however the reading ends.
struct descritor_aberto {
    int fd;
    ~descritor_aberto() { close(fd); }
};

}  // namespace

bool ler_arquivo_da_liga(const std::string& caminho, const std::string& exibido, std::string& bytes) {
    // O_NONBLOCK: opening a FIFO does not wait for a writer; it is refused below.
    const int fd = open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const descritor_aberto d{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0) throw erro_dados(exibido + ": cannot be read: " + std::strerror(errno));
    // A directory opens but does not read, as any program would say.
    if (S_ISDIR(st.st_mode)) throw erro_dados(exibido + ": cannot be read: " + std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode))
        throw erro_dados(exibido + ": is not a regular file (it is " + que_arquivo(st.st_mode) + ")");
    if (static_cast<unsigned long long>(st.st_size) > MAXIMO_ARQUIVO_DA_LIGA) throw erro_dados(grande_demais(exibido));
    // The size is read again as it goes: a file may grow while it is read.
    bytes.clear();
    char bloco[65536];
    for (;;) {
        const ssize_t n = read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw erro_dados(exibido + ": cannot be read: " + std::strerror(errno));
        if (n == 0) return true;
        if (bytes.size() + static_cast<std::size_t>(n) > MAXIMO_ARQUIVO_DA_LIGA) throw erro_dados(grande_demais(exibido));
        bytes.append(bloco, static_cast<std::size_t>(n));
    }
}

}  // namespace jogo
