// The club colour table and the rule that keeps the two sides apart.
#pragma once

#include <string>
#include <vector>

namespace jogo {

struct partida;
struct liga;
struct times;

enum class coluna_cor { primeira_segunda, terceira };

// The red, green, blue of a colour name (exact case); black for a name not in the table.
void cor_do_nome(const char* nome, coluna_cor coluna, int (&rgb)[3]);

// cora1, cora2 and cora3 of a club, and of all 40 clubs, from their colour names.
void converter_cores(times& t);
void converter_cores(liga& lg);

// The clubs' colour names the table does not hold, one message each naming the record
// and field of club file `arquivo`. Such a name is read as black, as the file's format
// has it, so the match plays on; but a typo would dress a side in black unseen.
std::vector<std::string> cores_desconhecidas(liga& lg, const std::string& arquivo);

// When the two clubs would wear the same shirts, the away club swaps its first
// and second colours.
// The match's sides' own copies change; the league's records stay as read.
void resolver_choque_cores(partida& pt);

}  // namespace jogo
