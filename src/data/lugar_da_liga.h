// Where the program reads its league from: a folder named on the command line, the
// working directory, or the default league installed beside the program.
#pragma once

#include <string>

namespace jogo {

// The default league installed with the program at `executavel` (a resolved path):
// <prefix>/share/partida for <prefix>/bin/partida, wherever the prefix is, so an
// unpacked package plays too.
std::string liga_instalada(const std::string& executavel);

// Makes the folder that holds the league's data/ the working directory, since the club
// files name their crests by paths relative to it. `pasta_pedida` (from -C, or empty)
// is entered and must hold data/. Otherwise data/ in the working directory is used and,
// where there is none, the installed league. Throws, naming every place it looked,
// when no league is found.
void ir_para_a_liga(const std::string& pasta_pedida, const std::string& executavel);

// The running program's own path, for liga_instalada.
std::string executavel_atual();

}  // namespace jogo
