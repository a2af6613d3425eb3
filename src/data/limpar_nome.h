// Names made ready for the screen: underscores to blanks and accents folded.
#pragma once

namespace jogo {

enum class maiusculas { mantidas, dobradas };

// Folds in place: á é í ó â ê î ô ã to plain letters and _ to a blank; Á and É only
// when `dobradas` (people's names, not clubs, stadiums or towns). Every other
// character, ç and õ among them, stays as written.
void limpar_nome(char* nome, maiusculas m);

}  // namespace jogo
