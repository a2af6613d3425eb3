// Finding a club of the league by what a person types: its code, its abbreviation or
// its name, with accents, case and underscores ignored, or a part of its name.
#pragma once

#include <stdexcept>
#include <string>

namespace jogo {

struct liga;

// The club asked for is not in the league, or more than one club answers to it; the
// message lists the candidates (code, abbreviation, name).
struct erro_clube : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The index in the club table (equipe) of the club `pedido` names, read from the command
// line (UTF-8, its accents precomposed or as combining marks, or Latin-1). A code, an
// abbreviation or a whole name that matches exactly wins; otherwise the one club whose
// name holds `pedido`. Throws erro_clube.
int achar_clube(const liga& lg, const std::string& pedido);

// The index in the club table of the club whose code (`cod`) is `cod`, or -1.
int clube_de_codigo(const liga& lg, int cod);

// Latin-1 text as the search compares it: lower case, accents off, underscores and
// runs of blanks one blank, no blank at either end.
std::string chave_de_busca(const std::string& latin1);

}  // namespace jogo
