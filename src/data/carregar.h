// The reader of the six league files of data/config/.
#pragma once

#include <stdexcept>
#include <string>

namespace jogo {

struct partida_do_dia;

// Broken league data: the message names the file, the record and the field.
struct erro_dados : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the league and the day's fixture into the tables, the squads and the
// match set-up; throws erro_dados and leaves the match unplayable on bad data.
void carregar();

// The same, reading <raiz>/data/config/ instead of the working directory's.
void carregar_de(const std::string& raiz);

// The five tables before the fixture (clubs, players, keepers, grounds, manager),
// read once for any number of fixtures.
void ler_liga(const std::string& raiz);

// Fixture `p` over the league already read: the squads, the checks of their players,
// the crowd (which draws rand(), so it comes after the match's seed) and the colours.
void aplicar_partida(const partida_do_dia& p);

}  // namespace jogo
