// One league file (data/config/*.txt) read whole, as untrusted input.
#pragma once

#include <cstddef>
#include <string>

namespace jogo {

// The largest league file read: the largest real one (800 players) is about 60 kB, so
// this is room for any layout, comments or blanks, and still no memory eaten by a file
// that never ends.
constexpr std::size_t MAXIMO_ARQUIVO_DA_LIGA = 16u << 20;

// The bytes of the regular file at `caminho` into `bytes`. False, with errno set, when it
// cannot be opened, for the caller to say why (a missing file means something else to each
// reader). Throws erro_dados naming it `exibido` for anything but a regular file (a FIFO
// read would wait for a writer, a device such as /dev/zero never end), a file larger than
// MAXIMO_ARQUIVO_DA_LIGA, and a failed read.
bool ler_arquivo_da_liga(const std::string& caminho, const std::string& exibido, std::string& bytes);

}  // namespace jogo
