// Recordings through the C interface: a match recorded as the program records one, with
// the orders given to it, and a recording (the program's or the library's) played again
// headless.
#include <algorithm>
#include <string>

#include "biblioteca/jogo.h"
#include "data/carregar.h"
#include "data/escalacao.h"

using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

extern "C" {

// Opens the match, attaches the recording and only then plays to the end. The steps keep this
// order because partida_jogo_gravar refuses a match that has already played a frame.
int partida_gravar(const partida_liga* liga, const partida_confronto* confronto, const char* arquivo,
                   partida_resultado* resultado, partida_erro* erro) {
    // Ahead of the argument checks, so a refused call passes through it too.
    jogo::biblioteca::esvaziar(resultado);
    if (!liga || !confronto || !arquivo || !resultado)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, confronto, arquivo or resultado is NULL");
    if (const int codigo = jogo::biblioteca::conferir_resultado(resultado, erro); codigo != PARTIDA_OK) return codigo;
    partida_jogo* j = nullptr;
    if (const int codigo = partida_jogo_abrir(liga, confronto, &j, erro); codigo != PARTIDA_OK) return codigo;
    // From here each way out closes the match through partida_jogo_fechar, including a recording
    // refused on the next line.
    const std::unique_ptr<partida_jogo, void (*)(partida_jogo*)> dono(j, partida_jogo_fechar);
    // Squads given in memory are refused here, after the match was opened, with the error
    // partida_jogo_gravar has already filled in.
    if (const int codigo = partida_jogo_gravar(j, arquivo, erro); codigo != PARTIDA_OK) return codigo;
    return guardar(erro, [&] {
        jogo::biblioteca::jogar_ate_o_fim(*j, *resultado);
        return ok(erro);
    });
}

// Only starts the recording; playing the match stays with the caller. The refusals come first, so
// gravar_jogo sees a match still at its kick-off.
int partida_jogo_gravar(partida_jogo* jogo, const char* arquivo, partida_erro* erro) {
    if (!jogo || !arquivo) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "jogo or arquivo is NULL");
    // An empty name would be no recording: the match would play and say it was recorded.
    if (!*arquivo) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "arquivo is empty: a recording needs a file's name");
    // The header has room for club codes and formations alone, and partida_rever rebuilds the
    // sides with dia_dos_melhores, so a replay would field other players than the squads given.
    if (jogo->confronto.escalacao[0] || jogo->confronto.escalacao[1])
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                      "a recording names its sides by club and formation: squads given in memory (escalacao) cannot "
                      "be recorded");
    if (jogo->revista) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "a match played from a recording is not recorded");
    if (jogo->jogo->gravando()) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "the match is being recorded already");
    if (jogo->jogo->quadros() > 0 || jogo->encerrado)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "a match is recorded from its kick-off: this one has been played");
    return guardar(erro, [&] {
        jogo::biblioteca::gravar_jogo(*jogo, arquivo);
        return ok(erro);
    });
}

// Plays a recording again in a match owned by this call: the file is read, its origin checked
// against the league's digest, the fixture rebuilt, and the match played with the recorded seed.
// What is thrown on the way becomes an error code in guardar, and j is freed with it.
int partida_rever(const partida_liga* liga, const char* arquivo, partida_resultado* resultado, partida_erro* erro) {
    jogo::biblioteca::esvaziar(resultado);
    if (!liga || !arquivo || !resultado)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, arquivo or resultado is NULL");
    if (const int codigo = jogo::biblioteca::conferir_resultado(resultado, erro); codigo != PARTIDA_OK) return codigo;
    return guardar(erro, [&] {
        const std::string nome = arquivo;
        auto j = std::make_unique<partida_jogo>();
        j->revista = std::make_unique<jogo::gravacao>(jogo::gravacao::ler(nome));
        // A reference into j->revista, which must therefore stay in place while h is used.
        const jogo::cabecalho_gravacao& h = j->revista->cabecalho;
        jogo::conferir_origem(h, nome, liga->impressao);
        jogo::liga& lg = *liga->lg;
        // A nonzero club code means a pairing; 0 means the day's fixture.
        if (h.mandante) {
            // A pairing: each club's best eleven for the formation it was asked to play.
            const int casa = jogo::clube_gravado(lg, nome, h.mandante, "mandante");
            const int fora = jogo::clube_gravado(lg, nome, h.visitante, "visitante");
            if (casa == fora)
                throw jogo::erro_gravacao("the recording " + nome + " is corrupt (its two sides are one club)");
            // A negative formation is raised to 0 here: -1 and 4 are played as 0 and 4. The other
            // branch hands the recorded values on as they are.
            j->dia = jogo::dia_dos_melhores(lg, casa, fora, std::max(0, h.formacoes[0]), std::max(0, h.formacoes[1]));
        } else {
            // The day's fixture of the league's folder, in the formations it was asked to play:
            // read now, so it must be the one the league was opened with.
            if (jogo::impressao_da_liga(lg.raiz) != liga->impressao)
                throw jogo::erro_gravacao(
                    "the league's files have changed since it was opened: open it again to "
                    "play " +
                    nome);
            j->dia = jogo::ler_partida_do_dia(lg.raiz);
            std::copy(h.formacoes, h.formacoes + 2, j->opcoes.formacoes);
        }
        j->opcoes.semente = h.semente;
        // A borrowed pointer: the recording stays owned by j->revista and has to outlive the play
        // below.
        j->opcoes.rever = j->revista.get();
        jogo::biblioteca::comecar(*liga, *j);
        const jogo::resultado_partida r = jogo::biblioteca::jogar_ate_o_fim(*j, *resultado);
        // A divergence is known only once the match has been played and resultado filled, so the
        // result is released before the error is thrown, and guardar returns
        // PARTIDA_ERRO_GRAVACAO.
        if (!r.gravacao_divergente.empty()) {
            partida_resultado_liberar(resultado);
            throw jogo::erro_gravacao(r.gravacao_divergente);
        }
        return ok(erro);
    });
}

}  // extern "C"

namespace jogo::biblioteca {

// Builds the header partida_rever reads back: the seed, the league's digest for conferir_origem,
// the clubs and the formations asked for. It checks nothing itself and may throw, so
// partida_jogo_gravar calls it after its refusals and inside guardar.
void gravar_jogo(partida_jogo& j, const std::string& arquivo) {
    const jogo::liga& lg = *j.liga->lg;
    jogo::cabecalho_gravacao h;
    h.versao = PARTIDA_VERSAO;
    h.semente = j.confronto.semente;
    h.liga = j.liga->impressao;
    // The club's cod is stored, not its table index, because clube_gravado looks the club up by
    // that code on replay.
    h.mandante = lg.equipe[j.dia.lados[0].clube].cod;
    h.visitante = lg.equipe[j.dia.lados[1].clube].cod;
    std::copy(j.confronto.formacao, j.confronto.formacao + 2, h.formacoes);
    j.jogo->gravar(arquivo, h);
}

}  // namespace jogo::biblioteca
