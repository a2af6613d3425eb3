// Choosing the league's folder at start-up.
#include "lugar_da_liga.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace jogo {

namespace {

// A league is a data/config/ folder: a data/ of something else (in a home folder, where
// the menu starts the game) does not hide the installed league.
bool tem_liga(const std::string& pasta) {
    // stat follows symbolic links, so a linked folder counts; the files inside are not checked.
    struct stat s;
    return ::stat((pasta + "/data/config").c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::string pasta_atual() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

// "/usr/games/partida" gives "/usr/games", "/partida" gives "/", and a bare "partida" gives ".".
std::string sem_ultimo_nome(const std::string& caminho) {
    const std::size_t barra = caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

void entrar(const std::string& pasta) {
    if (::chdir(pasta.c_str()) != 0)
        throw std::runtime_error("cannot enter '" + pasta + "': " + std::strerror(errno));
}

}  // namespace

std::string liga_instalada(const std::string& executavel) {
    if (executavel.empty()) return "";
    // Two names come off: "/usr/games/partida" leaves "/usr", hence "/usr/share/partida". A prefix
    // of "/" is emptied first, or the result would start with two slashes.
    const std::string prefixo = sem_ultimo_nome(sem_ultimo_nome(executavel));
    return (prefixo == "/" ? "" : prefixo) + "/share/partida";
}

std::string executavel_atual() {
    char buf[4096];
    // readlink writes no terminator, so one byte is held back for it. Failure returns "", which
    // liga_instalada takes as no installed league.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    buf[n] = '\0';
    return buf;
}

// Success leaves the process inside the league's folder, so relative paths opened later start
// there. A requested folder is final: without a league it throws and tries no other place.
void ir_para_a_liga(const std::string& pasta_pedida, const std::string& executavel) {
    if (!pasta_pedida.empty()) {
        entrar(pasta_pedida);
        // Tested as "." because a relative pasta_pedida would no longer resolve after entrar.
        if (!tem_liga("."))
            throw std::runtime_error("no league found: looked for data/config/ in " + pasta_pedida + " (-C)");
        return;
    }
    if (tem_liga(".")) return;
    const std::string instalada = liga_instalada(executavel);
    if (!instalada.empty() && tem_liga(instalada)) {
        entrar(instalada);
        return;
    }
    std::string lugares = "no league found: looked for data/config/ in " + pasta_atual() + " (the working directory)";
    if (!instalada.empty()) lugares += " and in " + instalada + " (the league installed with the program)";
    throw std::runtime_error(lugares + "; -C DIR names a folder that holds one");
}

}  // namespace jogo
