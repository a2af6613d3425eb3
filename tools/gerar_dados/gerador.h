// What the default data tree generator offers the program and the tests.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gerador {

// Writes the missing files of the default data tree under raiz/data/ and never
// touches one that exists, so a league the user edited stays theirs. Returns the
// files it made, relative to raiz, in the order it made them.
std::vector<std::string> gerar_arvore(const std::string& raiz);

// Rewrites raiz/data/config/lista.txt with the squads of clubs `home` and `away`, named
// as the program's --mandante takes them (code, abbreviation or name), read from the league
// files, each side's eleven picked to fit its formation (0..5), after copying the old
// fixture to lista.txt.bak. It explains why on erros, changes nothing and returns 2 for a
// club the league does not hold (listing the candidates) or a bad formation, 1 for a
// league it cannot read or a club that cannot field a side.
int trocar_partida(const std::string& raiz, const std::string& home, const std::string& away,
                   const std::string& formacao_home, const std::string& formacao_away, std::ostream& saida,
                   std::ostream& erros);

}  // namespace gerador
