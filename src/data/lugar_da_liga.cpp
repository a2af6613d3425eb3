// Choosing the league's folder at start-up.
#include "data/lugar_da_liga.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace jogo {

namespace {

// A league is a data/config/ folder: a data/ of something else (in a home folder, where
// the menu starts the game) does not hide the installed league.
bool tem_liga(const fs::path& pasta) {
    std::error_code erro;
    return fs::is_directory(pasta / "data" / "config", erro);
}

void entrar(const fs::path& pasta) {
    std::error_code erro;
    fs::current_path(pasta, erro);
    if (erro) throw std::runtime_error("cannot enter '" + pasta.string() + "': " + erro.message());
}

const char NENHUMA[] = "no league found: looked for data/config/ in ";

}  // namespace

std::string liga_instalada(const std::string& executavel) {
    if (executavel.empty()) return "";
    return (fs::path(executavel).parent_path().parent_path() / "share" / "partida").string();
}

std::string executavel_atual() {
    std::error_code erro;
    const fs::path p = fs::read_symlink("/proc/self/exe", erro);
    return erro ? "" : p.string();
}

void ir_para_a_liga(const std::string& pasta_pedida, const std::string& executavel) {
    if (!pasta_pedida.empty()) {
        entrar(pasta_pedida);
        if (!tem_liga(".")) throw std::runtime_error(NENHUMA + pasta_pedida + " (-C)");
        return;
    }
    if (tem_liga(".")) return;
    const std::string instalada = liga_instalada(executavel);
    if (!instalada.empty() && tem_liga(instalada)) return entrar(instalada);
    std::error_code erro;
    std::string lugares = NENHUMA + fs::current_path(erro).string() + " (the working directory)";
    if (!instalada.empty()) lugares += " and in " + instalada + " (the league installed with the program)";
    throw std::runtime_error(lugares + "; -C DIR names a folder that holds one");
}

}  // namespace jogo
