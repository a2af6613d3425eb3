// The reader of the six league files of data/config/.
#pragma once

#include <stdexcept>
#include <string>

namespace jogo {

// Broken league data: the message names the file, the record and the field.
struct erro_dados : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the league and the day's fixture into the tables, the squads and the
// match set-up; throws erro_dados and leaves the match unplayable on bad data.
void carregar();

// The same, reading <raiz>/data/config/ instead of the working directory's.
void carregar_de(const std::string& raiz);

}  // namespace jogo
