// Whole numbers typed on a command line, read strictly.
#pragma once

#include <string>

namespace jogo {

// `texto` is a whole number from `minimo` to `maximo` written in decimal digits, with a
// '-' before a negative one and nothing else: no blank, no '+', nothing after it
// (strtol would take " -5", "+5" or a number past the range wrapped round).
bool ler_inteiro(const char* texto, long long minimo, long long maximo, long long& n);

// `t` is a plain decimal as the league's files write one: an optional sign, digits with
// at most one point, at least one digit (12, +12.5, .5, 7.). No comma, no exponent, no
// "nan" or "inf", which strtod would take.
bool decimal_simples(const std::string& t);

}  // namespace jogo
