// A match's figures come from its events: each event the rules tell is counted here as it
// is told, and nowhere else. The score, the statistics panel, the sheet, the result line and
// the C interface read what this counted.
#pragma once

namespace jogo {

struct partida;
struct ocorrido;
struct figuras_lado;

// Counts event `o` into the figures of its side (lado_da_partida::figuras) and of the men
// it names (lado_da_partida::numeros), by the slots they hold as it is told.
void contar(partida& pt, const ocorrido& o);

// Both sides' figures added up.
figuras_lado somadas(const figuras_lado& casa, const figuras_lado& fora);

}  // namespace jogo
