// Offside flags: a flag beside every outfielder the scene found beyond the line.
#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

// Twenty places, one per outfielder that could be flagged, drawn or not.
void bandeiras_impedimento(janela& jan, lista_desenho& l, const cena& c) {
    for (int i = 0; i < 20; ++i) {
        if (i < c.num_bandeiras)
            l.figura(jan.rec.flag_impedido, c.bandeiras[i].x, c.bandeiras[i].y);
        else
            l.nada();
    }
}

}  // namespace jogo
