// The program's seasons (--temporada, --temporadas N), played through libpartida's C
// interface as any client plays them.
#pragma once

#include <cstdio>

#include "temporada/temporada.h"

namespace jogo {

// The league in data/ of the working directory opened through the library, its warnings
// said on `erros`; the matches played on the library's threads, each line written to
// `saida` as it comes, a progress bar on a terminal's `erros`, and the last table (or the
// projection) for a person at the end. With `em_processos`, each match in a worker process
// of the engine's own runner instead, which the C interface does not offer. Returns the
// exit status: 1 for broken data, a season that cannot be played, a match that failed or
// output that could not be written, each said on `erros`.
int jogar_temporadas_do_programa(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros);

}  // namespace jogo
