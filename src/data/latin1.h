// League text is Latin-1, one byte a character, as the font draws it; files saved as UTF-8 are turned into it.
#pragma once

#include <cstddef>
#include <string>

namespace jogo {

// Whether the bytes are well-formed UTF-8 holding at least one character beyond
// ASCII. A Latin-1 file with accents almost never is (an accented letter there is
// one byte >= 0x80 followed by a plain letter), so this tells the two apart.
bool utf8_nao_ascii(const char* texto, std::size_t n);

// The well-formed UTF-8 `utf8` in Latin-1. A character beyond Latin-1 stops it:
// the result is false and `fora` holds that character as the messages show it,
// e.g. "\"€\" (U+20AC)".
bool utf8_para_latin1(const std::string& utf8, std::string& latin1, std::string& fora);

// Latin-1 text in UTF-8, for what the program prints.
std::string latin1_para_utf8(const std::string& latin1);

// Latin-1 text from a league file as a message quotes it: in UTF-8, its control
// characters (C1's among them, bytes 0x80..0x9F in Latin-1) escaped (comum/mostravel.h).
std::string latin1_mostravel(const std::string& latin1);

}  // namespace jogo
