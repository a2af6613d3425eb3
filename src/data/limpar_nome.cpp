// Names made ready for the screen: underscores to blanks and accents folded.
#include "data/limpar_nome.h"

namespace jogo {

// Latin-1 codes.
static char dobrada(unsigned char c, maiusculas m) {
    switch (c) {
        case 225: case 226: case 227: return 'a';  // á â ã
        case 233: case 234: return 'e';             // é ê
        case 237: case 238: return 'i';             // í î
        case 243: case 244: return 'o';             // ó ô
        case '_': return ' ';
        case 193: return m == maiusculas::dobradas ? 'A' : static_cast<char>(c);  // Á
        case 201: return m == maiusculas::dobradas ? 'E' : static_cast<char>(c);  // É
        default: return static_cast<char>(c);
    }
}

void limpar_nome(char* nome, maiusculas m) {
    for (char* c = nome; *c; ++c) *c = dobrada(static_cast<unsigned char>(*c), m);
}

}  // namespace jogo
