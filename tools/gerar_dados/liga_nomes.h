// The fictional names of the default league, in UTF-8 (turned into Latin-1 when written).
#pragma once

namespace gerador {

struct clube_modelo {
    const char* nome;
    const char* abrev;
    const char* cor1;
    const char* cor2;
    const char* cor3;
    int home;   // index of the home ground
    int nivel;  // how good the club's players are: added to every skill rating drawn for them
};

struct estadio_modelo {
    const char* nome;
    const char* local;
};

extern const clube_modelo CLUBES_MODELO[40];
extern const estadio_modelo ESTADIOS_MODELO[38];
extern const char* const PRENOMES[];
extern const int NUM_PRENOMES;
extern const char* const SOBRENOMES[];
extern const int NUM_SOBRENOMES;

}  // namespace gerador
