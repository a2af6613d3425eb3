// Crests and shirts of the day's two clubs.
#include "present/clubes.h"

#include "core/estado.h"
#include "data/tabelas.h"
#include "present/lista.h"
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
    notar_partes_opacas();
}

template <std::size_t N>
static void notar(BITMAP* const (&camisas)[N], retangulo (&opacos)[N]) {
    for (std::size_t i = 0; i < N; ++i) opacos[i] = camisas[i] ? parte_opaca(camisas[i]) : retangulo{};
}

void notar_partes_opacas() {
    notar(rec.jogador_home, rec.opaco_jogador_home);
    notar(rec.goleiro_home, rec.opaco_goleiro_home);
    notar(rec.jogador_away, rec.opaco_jogador_away);
    notar(rec.goleiro_away, rec.opaco_goleiro_away);
}

}  // namespace jogo
