// A match through the C interface, played whole: the stepped match, every frame at once.
#include "biblioteca/jogo.h"

using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

extern "C" {

int partida_jogar(const partida_liga* liga, const partida_confronto* confronto, partida_resultado* resultado,
                  partida_erro* erro) {
    // Clearing comes ahead of the first refusal, so an error return does not leave an earlier
    // match's pointers in a resultado that was set up.
    jogo::biblioteca::esvaziar(resultado);
    if (!liga || !confronto || !resultado)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, confronto or resultado is NULL");
    // Checked before the match is opened, so a resultado that cannot take the outcome is refused
    // before any frame is played.
    if (const int codigo = jogo::biblioteca::conferir_resultado(resultado, erro); codigo != PARTIDA_OK) return codigo;
    partida_jogo* jogo = nullptr;
    const int codigo = partida_jogo_abrir(liga, confronto, &jogo, erro);
    if (codigo != PARTIDA_OK) return codigo;
    // partida_jogo_abrir hands over a raw pointer. Owning it here frees the match on return, after
    // success and after a failure inside guardar alike.
    const std::unique_ptr<partida_jogo> dono(jogo);
    return guardar(erro, [&] {
        jogo::biblioteca::jogar_ate_o_fim(*jogo, *resultado);
        return ok(erro);
    });
}

}  // extern "C"
