// Where the program reads its league from: a folder named on the command line, the
// working directory, or the default league installed beside the program.
#pragma once

#include <string>

namespace jogo {

// The default league installed with the program at `executavel` (a resolved path):
// <prefix>/share/partida for <prefix>/bin/partida, wherever the prefix is, so an
// unpacked package plays too.
std::string liga_instalada(const std::string& executavel);

// The folder that holds the league's data/ (its root, which ler_liga and the pictures
// are read under): `pasta_pedida` (from -C, or empty), which must hold data/; otherwise
// "." where the working directory holds data/ and, where it does not, the installed
// league. The working directory is never changed: the files a user names on the command
// line are his, relative to where he typed them. Throws, naming every place it looked,
// when no league is found.
std::string achar_liga(const std::string& pasta_pedida, const std::string& executavel);

// The running program's own path, for liga_instalada.
std::string executavel_atual();

}  // namespace jogo
