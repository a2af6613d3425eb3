// Crests and shirts of the day's two clubs.
#include "present/clubes.h"

#include "core/estado.h"
#include "data/formato.h"
#include "data/leitor.h"
#include "data/leitura.h"
#include "data/tabelas.h"
#include "present/lista.h"
#include "present/recursos.h"

namespace jogo {

// A crest is named by the league's club file, so a missing one is refused like any
// other bad field of that file: the user who typed the path finds it by its record.
static BITMAP* carregar_escudo(int cod) {
    try {
        return carregar_figura(equipe[cod].escudo);
    } catch (const erro_recurso& e) {
        throw erro_recurso(mensagem_dados(arquivo_config(".", ARQUIVO_TIMES).exibido, cod + 1, "escudo", e.what()));
    }
}

void carregar_escudos() {
    rec.escudo_home = carregar_escudo(cod_home);
    rec.escudo_away = carregar_escudo(cod_away);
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
