// The reader of the six league files of data/config/.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace jogo {

struct partida;
struct liga;

struct partida_do_dia;

// Broken league data: the message names the file, the record and the field.
struct erro_dados : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a league holds that plays all the same but is likely a slip (a colour name the
// game does not know), one message each in the form of a refusal: "<file>: record <n>,
// field <campo>: <motivo>". The reader says nothing itself: whoever reads the league says
// them, once however many matches are played on it.
using avisos_dados = std::vector<std::string>;

// A path under the league's folder `raiz` (one the club file names, a crest, or one of the
// pictures and sounds under data/) as the program opens it: the league is found without
// changing the working directory. An absolute path stays as it is.
std::string caminho_na_liga(const std::string& raiz, const std::string& caminho);

// Reads the league and the day's fixture into the tables, the squads and the
// match set-up; throws erro_dados and leaves the match unplayable on bad data.
avisos_dados carregar(partida& pt, liga& lg);

// The same, reading <raiz>/data/config/ instead of the working directory's.
avisos_dados carregar_de(partida& pt, liga& lg, const std::string& raiz);

// The five tables before the fixture (clubs, players, keepers, grounds, manager),
// read once for any number of fixtures.
avisos_dados ler_liga(liga& lg, const std::string& raiz);

// The day's fixture in <raiz>/data/config/lista.txt, as listed: it is checked against the
// league when it is applied.
partida_do_dia ler_partida_do_dia(const std::string& raiz);

// Fixture `p` over the league already read: the squads, the checks of their players,
// the crowd (which draws the match's random source, so it comes after its seed) and the colours.
void aplicar_partida(partida& pt, liga& lg, const partida_do_dia& p);

}  // namespace jogo
