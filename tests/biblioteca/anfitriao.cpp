// A game that set its media library up its own way keeps it so: a match played whole, one
// recorded and played again, one stepped and a season, all through the library, leave the
// host's text format and colour depth as the host set them.
//   anfitriao LEAGUE_FOLDER WRITABLE_FOLDER
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "partida.h"

namespace {

int falhar(const std::string& o_que) {
    std::fprintf(stderr, "FAIL: %s\n", o_que.c_str());
    return 1;
}

bool ok(int codigo, partida_erro& erro, const char* chamada) {
    if (codigo == PARTIDA_OK) return true;
    std::fprintf(stderr, "FAIL: %s: %s\n", chamada, erro.mensagem ? erro.mensagem : "");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return falhar("usage: anfitriao LEAGUE_FOLDER WRITABLE_FOLDER");
    // The host's own choices: UTF-8 text, 16-bit colour (the library's program uses
    // ASCII text and 32-bit colour).
    set_uformat(U_UTF8);
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return falhar("no media library");
    set_color_depth(16);

    partida_erro erro;
    partida_erro_iniciar(&erro);
    partida_liga* liga = nullptr;
    if (!ok(partida_liga_abrir(argv[1], &liga, &erro), erro, "partida_liga_abrir")) return 1;
    partida_confronto c;
    partida_confronto_iniciar(&c);
    c.visitante = 1;
    c.semente = 6;
    partida_resultado r;
    partida_resultado_iniciar(&r);
    const std::string gravacao = std::string(argv[2]) + "/anfitriao.partida";
    bool certo = ok(partida_jogar(liga, &c, &r, &erro), erro, "partida_jogar");
    partida_resultado_liberar(&r);
    certo = certo && ok(partida_gravar(liga, &c, gravacao.c_str(), &r, &erro), erro, "partida_gravar");
    partida_resultado_liberar(&r);
    certo = certo && ok(partida_rever(liga, gravacao.c_str(), &r, &erro), erro, "partida_rever");
    partida_resultado_liberar(&r);
    std::remove(gravacao.c_str());
    partida_jogo* jogo = nullptr;
    if (certo && ok(partida_jogo_abrir(liga, &c, &jogo, &erro), erro, "partida_jogo_abrir")) {
        partida_estado e;
        partida_estado_iniciar(&e);
        certo = ok(partida_jogo_avancar(jogo, 2000, nullptr, &erro), erro, "partida_jogo_avancar") &&
                ok(partida_jogo_estado(jogo, &e, &erro), erro, "partida_jogo_estado");
        partida_jogo_fechar(jogo);
    }
    partida_opcoes_temporada t;
    partida_opcoes_temporada_iniciar(&t);
    t.divisao = 1;
    t.temporadas = 1;
    t.fios = 2;
    t.projetar = 1;
    char* saida = nullptr;
    certo = certo && ok(partida_temporadas(liga, &t, nullptr, nullptr, &saida, &erro), erro, "partida_temporadas");
    partida_liberar(saida);
    partida_erro_liberar(&erro);
    partida_liga_fechar(liga);
    if (!certo) return 1;

    if (get_uformat() != U_UTF8) return falhar("the host's text format is no longer UTF-8");
    if (get_color_depth() != 16) return falhar("the host's colour depth is " + std::to_string(get_color_depth()) + ", not 16");
    std::printf("the host's UTF-8 text and 16-bit colour hold after a match, a recording, a stepped match and a season\n");
    return 0;
}
