// Crests and shirts of the day's two clubs.
#include "present/clubes.h"

#include "core/estado.h"
#include "data/tabelas.h"
#include "present/recursos.h"

namespace jogo {

void carregar_escudos() {
    rec.escudo_home = carregar_figura(equipe[cod_home].escudo);
    rec.escudo_away = carregar_figura(equipe[cod_away].escudo);
}

// Every shirt is a picture of its own, since each is painted differently.
void carregar_camisas() {
    const char* camisa = "data/texturas/InGame/jogador.bmp";
    for (BITMAP*& b : rec.jogador_home) b = carregar_figura(camisa);
    for (BITMAP*& b : rec.goleiro_home) b = carregar_figura(camisa);
    for (BITMAP*& b : rec.jogador_away) b = carregar_figura(camisa);
    for (BITMAP*& b : rec.goleiro_away) b = carregar_figura(camisa);
}

}  // namespace jogo
