// A match through the C interface a frame at a time: set up at its kick-off, stepped,
// read as the screen would draw it, and ended into its result.
#include "biblioteca/jogo.h"

#include <algorithm>
#include <cstring>

#include "data/latin1.h"
#include "sim/ordens.h"
#include "quadro/cena.h"

using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::medido;
using jogo::biblioteca::ok;

namespace jogo::biblioteca {

// Needs j.dia and j.opcoes.semente filled in beforehand, because the runner is built from them
// here. The options hold a pointer to j's own dia, so j must stay at one address for as long as
// the runner lives; abrir_jogo keeps it on the heap for that.
void comecar(const partida_liga& liga, partida_jogo& j) {
    j.opcoes.partida = &j.dia;
    // The engine alone, unless the match is recorded or played from a recording.
    j.opcoes.assistida = false;
    // The league is only read: the match plays copies of its records.
    j.jogo = std::make_unique<partida_sem_tela>(*j.pt, *liga.lg, j.opcoes);
    // Comes after the runner is constructed, since it reads the men from the match that the runner
    // has just set up in *j.pt.
    preencher_quem(*j.pt, j.quem);
}

// Copies the fixture into the match, so the caller's dia may go away afterwards, but keeps only a
// pointer to the league, which therefore has to outlive the match. If the setup throws, the
// unique_ptr frees the half-built match.
std::unique_ptr<partida_jogo> abrir_jogo(const partida_liga& liga, const partida_do_dia& dia, unsigned semente,
                                         const int (&formacoes)[2]) {
    auto j = std::make_unique<partida_jogo>();
    j->dia = dia;
    j->liga = &liga;
    j->opcoes.semente = semente;
    std::copy(formacoes, formacoes + 2, j->opcoes.formacoes);
    comecar(liga, *j);
    return j;
}

namespace {

// The switch has no default: conducao breaks out to the final return, and a value that matches no
// case ends there too, so the caller gets PARTIDA_LANCE_CONDUCAO for both.
int lance_c(lance l) {
    switch (l) {
        case lance::passe_rasteiro: return PARTIDA_LANCE_PASSE;
        case lance::cruzamento: return PARTIDA_LANCE_BOLA_ALTA;
        case lance::disputa: return PARTIDA_LANCE_DISPUTA;
        case lance::chute: return PARTIDA_LANCE_CHUTE;
        case lance::gol: return PARTIDA_LANCE_GOL;
        case lance::bola_do_goleiro: return PARTIDA_LANCE_BOLA_DO_GOLEIRO;
        case lance::falta: return PARTIDA_LANCE_FALTA;
        case lance::saida: return PARTIDA_LANCE_SAIDA;
        case lance::conducao: break;
    }
    return PARTIDA_LANCE_CONDUCAO;
}

// A body or the ball is drawn in a 50 x 50 cell from its corner: its centre is 25 px in.
partida_ponto centro(const ponto_tela& canto) { return {canto.x + 25, canto.y + 25}; }

// Fills the state from three sources: the scene composed for drawing gives clock, positions and
// commentary, the runner gives the frame count and the events, and the match itself gives the
// play, the side on the ball and the figures. Nothing in the match is changed, so it can be read
// between any two frames.
void preencher_estado(const partida_jogo& j, partida_estado& e) {
    const partida& pt = *j.pt;
    cena c;
    compor_cena(pt, c);
    e = partida_estado{};
    e.quadro = j.jogo->quadros();
    // A match cut short by partida_jogo_resultado also reads as ended, even where the runner had
    // not reached its own last frame.
    e.terminou = j.jogo->terminou() || j.encerrado ? 1 : 0;
    e.periodo = c.periodo;
    e.minuto = c.min;
    e.segundo = c.seg;
    e.lance = lance_c(pt.lancamento);
    e.com_bola = pt.time_bola;
    e.bola = centro(c.bola);
    e.bola_raio = c.raio;
    for (int lado = 0; lado < 2; ++lado) {
        // Places 0 to 9 are the outfield men in the scene's order. The keeper is kept apart in the
        // scene and goes into GOLEIRO_NOS_NUMEROS, the same place he has in j.quem, so positions
        // and names share one index.
        for (int i = 0; i < 10; ++i) e.jogador[lado][i] = centro({c.corpos[lado][i].x, c.corpos[lado][i].y});
        e.jogador[lado][GOLEIRO_NOS_NUMEROS] = centro(c.goleiro[lado]);
    }
    preencher_lados(pt, e.lado);
    // The copy must come first: j.quem carries the names with every figure at 0, and
    // preencher_figuras then writes the current figures over those zeros. The other way round, the
    // copy would wipe them.
    std::memcpy(e.jogadores, j.quem, sizeof j.quem);
    preencher_figuras(pt, e.jogadores);
    e.num_eventos = static_cast<int>(j.jogo->folha().eventos.size());
    static_assert(sizeof e.narracao >= 2 * sizeof c.narra - 1, "the commentary is never cut");
    copiar_utf8(e.narracao, sizeof e.narracao, latin1_para_utf8(c.narra));
}

}  // namespace

// Tries the waiting orders on a copy of the match and asks whether the new one would still be
// valid there, leaving the real match untouched. With nothing waiting the match can be asked
// directly, which saves copying it.
std::string ordem_recusada(const partida_jogo& j, const ordem& dada) {
    if (j.ordens.empty()) return ordem_invalida(*j.pt, dada);
    auto depois = std::make_unique<partida>(*j.pt);
    for (const ordem& o : j.ordens) cumprir_ordem(*depois, o);
    return ordem_invalida(*depois, dada);
}

}  // namespace jogo::biblioteca

extern "C" {

int partida_jogo_abrir(const partida_liga* liga, const partida_confronto* confronto, partida_jogo** jogo,
                       partida_erro* erro) {
    // Tested on its own before the other arguments, because *jogo is set to NULL next and every
    // later refusal then leaves it so.
    if (!jogo) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "no place for the match (jogo is NULL)");
    *jogo = nullptr;
    if (!liga || !confronto) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga or confronto is NULL");
    partida_confronto c;
    if (const int codigo = jogo::biblioteca::ler_confronto(confronto, c, erro); codigo != PARTIDA_OK) return codigo;
    return guardar(erro, [&] {
        jogo::partida_do_dia dia{};
        const int codigo = jogo::biblioteca::montar_dia(liga, &c, dia, erro);
        if (codigo != PARTIDA_OK) return codigo;
        // No formations are passed, so both default to -1 and the sides line up as montar_dia put
        // them in dia.
        auto novo = jogo::biblioteca::abrir_jogo(*liga, dia, c.semente);
        // Stored while novo still owns the match; ownership passes to the caller only after it, as
        // the last step before success.
        novo->confronto = c;
        *jogo = novo.release();
        return ok(erro);
    });
}

// Plays up to quadros frames, stopping early when the match ends. With three orders waiting and
// quadros at 2, two orders are played and the third waits for the next call. With quadros at 0
// nothing is played and segue only tells whether the match can go on.
int partida_jogo_avancar(partida_jogo* jogo, int quadros, int* segue, partida_erro* erro) {
    if (!jogo) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "jogo is NULL");
    if (quadros < 0) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "quadros is negative");
    return guardar(erro, [&] {
        // On a match already over the loop does not run, and the call still succeeds with segue at
        // 0.
        bool continua = !jogo->encerrado && !jogo->jogo->terminou();
        for (int i = 0; i < quadros && continua; ++i) {
            jogo::comando c;
            if (!jogo->ordens.empty()) {
                c.do_tecnico = jogo->ordens.front();
                jogo->ordens.pop_front();
            }
            continua = jogo->jogo->jogar_quadro(c);
            // An order moves men between places: the state tells who stands where now.
            if (c.do_tecnico.o_que != jogo::ordem::tipo::nenhuma) jogo::biblioteca::preencher_quem(*jogo->pt, jogo->quem);
        }
        if (segue) *segue = continua ? 1 : 0;
        return ok(erro);
    });
}

// Only queues the order; partida_jogo_avancar plays it at the start of a later frame. A refused
// order leaves the queue as it was.
int partida_jogo_comandar(partida_jogo* jogo, const partida_ordem* ordem, partida_erro* erro) {
    if (!jogo || !ordem) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "jogo or ordem is NULL");
    if (!jogo::biblioteca::medido(ordem)) return jogo::biblioteca::sem_tamanho(erro, "ordem", "partida_ordem_iniciar");
    const partida_ordem o = jogo::biblioteca::lido(*ordem);
    if (jogo->encerrado || jogo->jogo->terminou())
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "the match has ended: no order is played after it");
    jogo::ordem dada;
    if (o.tipo == PARTIDA_ORDEM_FORMACAO)
        dada.o_que = jogo::ordem::tipo::formacao;
    else if (o.tipo == PARTIDA_ORDEM_SUBSTITUICAO)
        dada.o_que = jogo::ordem::tipo::substituicao;
    else
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "tipo: " + std::to_string(o.tipo) + " is no order");
    dada.lado = o.lado;
    dada.formacao = o.formacao;
    dada.sai = o.sai;
    dada.entra = o.entra;
    return guardar(erro, [&] {
        // The check belongs inside guardar, as it may copy the whole match and that allocation can
        // throw.
        const std::string motivo = jogo::biblioteca::ordem_recusada(*jogo, dada);
        if (!motivo.empty()) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, motivo);
        jogo->ordens.push_back(dada);
        return ok(erro);
    });
}

int partida_jogo_estado(const partida_jogo* jogo, partida_estado* estado, partida_erro* erro) {
    if (!jogo || !estado) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "jogo or estado is NULL");
    if (!medido(estado)) return jogo::biblioteca::sem_tamanho(erro, "estado", "partida_estado_iniciar");
    return guardar(erro, [&] {
        // Filled in a local first and written out in one step, so an exception on the way leaves
        // the caller's struct untouched.
        partida_estado e;
        jogo::biblioteca::preencher_estado(*jogo, e);
        jogo::biblioteca::escrever(*estado, e);
        return ok(erro);
    });
}

int partida_jogo_evento(const partida_jogo* jogo, int indice, partida_evento* evento, partida_erro* erro) {
    if (!jogo || !evento) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "jogo or evento is NULL");
    if (!medido(evento)) return jogo::biblioteca::sem_tamanho(erro, "evento", "partida_evento_iniciar");
    const auto& eventos = jogo->jogo->folha().eventos;
    // The list holds only what has happened so far and grows as frames are played. With three
    // events, 0 to 2 are accepted, and 3 becomes valid once a fourth happens.
    if (indice < 0 || static_cast<std::size_t>(indice) >= eventos.size())
        return falhar(
            erro, PARTIDA_ERRO_ARGUMENTO,
            "event " + std::to_string(indice) + " is not among the " + std::to_string(eventos.size()) + " so far");
    return guardar(erro, [&] {
        jogo::biblioteca::escrever(*evento, jogo::biblioteca::evento_c(eventos[static_cast<std::size_t>(indice)]));
        return ok(erro);
    });
}

// Can be called before the last frame: encerrar ends the match where it stands and
// resultado.terminou tells whether it ran to the end. From then on no frame or order is accepted,
// while the state and the events can still be read.
int partida_jogo_resultado(partida_jogo* jogo, partida_resultado* resultado, partida_erro* erro) {
    jogo::biblioteca::esvaziar(resultado);
    if (!jogo || !resultado) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "jogo or resultado is NULL");
    if (const int codigo = jogo::biblioteca::conferir_resultado(resultado, erro); codigo != PARTIDA_OK) return codigo;
    if (jogo->encerrado) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "the match's result was handed over already");
    return guardar(erro, [&] {
        jogo::biblioteca::encerrar(*jogo, *resultado);
        return ok(erro);
    });
}

// NULL is accepted, since delete does nothing with it. The league is not owned and stays open.
void partida_jogo_fechar(partida_jogo* jogo) { delete jogo; }

}  // extern "C"
