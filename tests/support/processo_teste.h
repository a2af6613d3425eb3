// A test's own process: its open descriptors counted, its stderr captured, its file size limited.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace jogo {

inline int descritores_abertos() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// Standard error goes to a pipe while it lives; texto() ends that and gives what came. A
// pipe, not a file: under limite_de_arquivo a file would take nothing, and a print would
// go unseen. What does not fit in the pipe is dropped (the write end never blocks).
class erros_capturados {
public:
    erros_capturados() {
        if (pipe(cano_) != 0) return;
        fcntl(cano_[1], F_SETFL, O_NONBLOCK);
        antes_ = dup(STDERR_FILENO);
        dup2(cano_[1], STDERR_FILENO);
        close(cano_[1]);
    }
    ~erros_capturados() { texto(); }
    erros_capturados(const erros_capturados&) = delete;
    erros_capturados& operator=(const erros_capturados&) = delete;

    std::string texto() {
        if (antes_ < 0) return texto_;
        dup2(antes_, STDERR_FILENO);
        close(antes_);
        antes_ = -1;
        char b[4096];
        for (ssize_t n; (n = read(cano_[0], b, sizeof b)) > 0;) texto_.append(b, static_cast<std::size_t>(n));
        close(cano_[0]);
        return texto_;
    }

private:
    int cano_[2] = {-1, -1};
    int antes_ = -1;
    std::string texto_;
};

// While it lives no file of the process grows past `bytes`: a write beyond fails with
// EFBIG, as on a full disk, instead of the signal the limit sends by default.
class limite_de_arquivo {
public:
    explicit limite_de_arquivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_antes_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = antes_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~limite_de_arquivo() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinal_antes_);
    }
    limite_de_arquivo(const limite_de_arquivo&) = delete;
    limite_de_arquivo& operator=(const limite_de_arquivo&) = delete;

private:
    rlimit antes_{};
    void (*sinal_antes_)(int) = SIG_DFL;
};

}  // namespace jogo
