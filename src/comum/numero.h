// Whole numbers typed on a command line, read strictly.
#pragma once

namespace jogo {

// `texto` is a whole number from `minimo` to `maximo` written in decimal digits, with a
// '-' before a negative one and nothing else: no blank, no '+', nothing after it
// (strtol would take " -5", "+5" or a number past the range wrapped round).
bool ler_inteiro(const char* texto, long long minimo, long long maximo, long long& n);

}  // namespace jogo
