// Finding the league's folder at start-up, without leaving the working directory.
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

// A folder named with -C, which must be there (its league is looked for next).
void conferir_pasta(const fs::path& pasta) {
    std::error_code erro;
    const fs::file_status st = fs::status(pasta, erro);
    if (erro) throw std::runtime_error("cannot use the folder '" + pasta.string() + "': " + erro.message());
    if (!fs::is_directory(st)) throw std::runtime_error("cannot use the folder '" + pasta.string() + "': it is not a folder");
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

std::string achar_liga(const std::string& pasta_pedida, const std::string& executavel) {
    if (!pasta_pedida.empty()) {
        conferir_pasta(pasta_pedida);
        if (!tem_liga(pasta_pedida)) throw std::runtime_error(NENHUMA + pasta_pedida + " (-C)");
        return pasta_pedida;
    }
    if (tem_liga(".")) return ".";
    const std::string instalada = liga_instalada(executavel);
    if (!instalada.empty() && tem_liga(instalada)) return instalada;
    std::error_code erro;
    std::string lugares = NENHUMA + fs::current_path(erro).string() + " (the working directory)";
    if (!instalada.empty()) lugares += " and in " + instalada + " (the league installed with the program)";
    throw std::runtime_error(lugares + "; -C DIR names a folder that holds one");
}

}  // namespace jogo
