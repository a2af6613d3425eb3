// A division's table: points, goal difference, goals, name; as JSON and as text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "temporada/calendario.h"

namespace jogo {

struct placar {
    int mandante, visitante;
};

// A club as a game joins it to its own records: its code in times.txt, and its name as
// the league spells it (UTF-8, accents kept), not as the match's font shows it.
struct clube_tabela {
    int cod;
    std::string nome;
};

struct linha_tabela {
    int posicao;       // from 1
    int clube;         // the club's place in the division's list
    int cod;
    std::string nome;  // as the league spells it, UTF-8
    int jogos, vitorias, empates, derrotas, gols_pro, gols_contra, saldo, pontos;
};

// The table after these matches (placares[i] is jogos[i]'s score): three points a
// win, one a draw; ordered by points, then goal difference, then goals scored, then
// name. `clubes` are the division's clubs by place.
std::vector<linha_tabela> classificar(const std::vector<clube_tabela>& clubes, const std::vector<confronto>& jogos,
                                      const std::vector<placar>& placares);

// {"tabela":[{"posicao":1,"cod":...,"nome":...,"pontos":...},...]}
std::string tabela_json(const std::vector<linha_tabela>& tabela);
// The same for people, one club a line under a heading.
std::string tabela_texto(const std::vector<linha_tabela>& tabela);

// The text tables line names up by characters, not bytes: the width of UTF-8 text,
// and the text padded with blanks to `largura` characters.
std::size_t largura_utf8(const std::string& s);
std::string alinhado(const std::string& s, std::size_t largura);

}  // namespace jogo
