// Whether what was written to a stream reached its file.
#pragma once

#include <cstdio>
#include <string>

namespace jogo {

// Flushes `f`; empty when everything written to it so far was written, otherwise the
// reason ("No space left on device", "Broken pipe", "Bad file descriptor").
std::string erro_de_escrita(std::FILE* f);

}  // namespace jogo
