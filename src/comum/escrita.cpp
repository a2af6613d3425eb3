#include "comum/escrita.h"

#include <cerrno>
#include <cstring>

namespace jogo {

std::string erro_de_escrita(std::FILE* f) {
    errno = 0;
    const bool falhou = std::fflush(f) != 0 || std::ferror(f);
    if (!falhou) return "";
    // A failure in an earlier buffered write leaves only the error flag: say so.
    return errno ? std::strerror(errno) : "a write failed";
}

}  // namespace jogo
