// A whole file read into a string, byte for byte; empty when it cannot be opened.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace jogo {

// The build folder: the tests run as <build>/tests/testes. The programs they start and
// the pictures a failing test keeps are found from it rather than from paths compiled
// in, so one compiled test serves any build folder (and a compiler cache shares it).
inline std::filesystem::path pasta_do_build() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}
inline std::string programa_do_build(const char* nome) { return (pasta_do_build() / nome).string(); }

inline std::string ler_bytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace jogo
