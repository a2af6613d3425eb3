// Outside text made safe to print: controls and broken UTF-8 escaped, long text cut.
#include <gtest/gtest.h>

#include <string>

#include "comum/mostravel.h"

namespace jogo {
namespace {

struct caso_mostravel {
    std::string texto, mostrado;
};

TEST(Mostravel, EscapesControlsAndBytesOfNoCharacterKeepsTheRest) {
    const caso_mostravel casos[] = {
        {"Uni\xC3\xA3o da Vila", "Uni\xC3\xA3o da Vila"},  // UTF-8 letters as they are
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},                // beyond Latin-1 too
        {"\x1b[2Jx", "\\x1b[2Jx"},                           // ESC: a terminal's escape sequence
        {std::string("a\0b", 3), "a\\x00b"},
        {"a\tb\r\n", "a\\x09b\\x0d\\x0a"},
        {"\x7f", "\\x7f"},                                   // DEL
        {"\xC2\x9B" "31m", "\\x9b31m"},                      // C1 CSI, well-formed UTF-8
        {"\xC2\x85\xC2\x9F\xC2\xA0", "\\x85\\x9f\xC2\xA0"},  // C1's ends; NBSP is no control
        {"\x9B" "31m", "\\x9b31m"},                          // the same byte raw, a Latin-1 file's
        {"Concei\xE7\xE3o", "Concei\\xe7\\xe3o"},            // Latin-1 letters are no UTF-8
        {"\xC3", "\\xc3"},                                   // a sequence cut short
        {"\xC0\xAF", "\\xc0\\xaf"},                          // an overlong '/'
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},                 // a surrogate
        {"a\\x1b", "a\\x1b"},                                // a backslash stays
        {"", ""},
    };
    for (const caso_mostravel& c : casos) EXPECT_EQ(mostravel(c.texto), c.mostrado) << c.mostrado;
}

TEST(Mostravel, AnExcerptCountsCharactersNotBytes) {
    const std::string palavra(1 << 20, 'x');
    EXPECT_EQ(trecho_mostravel(palavra), std::string(40, 'x') + "...");
    EXPECT_EQ(trecho_mostravel(std::string(40, 'x')), std::string(40, 'x'));
    // A letter of two bytes is never split, an escaped byte counts once.
    std::string acentos;
    for (int i = 0; i < 41; ++i) acentos += "\xC3\xA9";
    EXPECT_EQ(trecho_mostravel(acentos, 3), "\xC3\xA9\xC3\xA9\xC3\xA9...");
    EXPECT_EQ(trecho_mostravel("\x1b\x1b\x1b\x1b", 2), "\\x1b\\x1b...");
}

}  // namespace
}  // namespace jogo
