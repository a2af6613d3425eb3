// The match runner: the engine alone, or watched by a viewer; recorded, or played from a
// recording.
#include "quadro/partida_sem_tela.h"

#include <cstdlib>
#include <stdexcept>
#include <memory>

#include "core/partida.h"
#include "data/liga.h"
#include "quadro/ordem_gravada.h"
#include "quadro/quadro.h"
#include "quadro/tela_do_visor.h"
#include "sim/preparar.h"
#include "sim/tique.h"

namespace jogo {

void montar_partida(partida& pt, visor& v, liga& lg, plataforma_virtual& p, unsigned semente, bool desenhar,
                    const int* formacoes, const partida_do_dia* partida, plataforma* usada) {
    p.soltar_teclas();
    tela_do_visor* tela = v.tela;
    v = visor{};
    v.plat = usada ? usada : &p;
    v.tela = tela;
    // Drawing needs a screen: the caller's (a window, or the tests' memory bitmaps).
    if (desenhar && !tela) throw std::logic_error("a match that draws needs its viewer's screen");
    v.desenha = desenhar;
    preparar_partida(pt, lg, semente, formacoes, partida);
    abrir_visor(v, pt);
}

void desmontar_partida(partida&, visor& v) { fechar_visor(v); }

partida_sem_tela::partida_sem_tela(partida& pt, liga& lg, const opcoes_partida& o)
    : pt_(pt), lg_(lg), v_(o.vendo ? *o.vendo : proprio_), o_(o),
      assistida_(o.assistida || o.desenhar || o.vendo || o.na_plataforma) {
    if (o.rever) revendo_ = std::make_unique<reprodutor>(*o.rever);
    if (!assistida_) {
        // The engine alone: no media library, no platform, nothing but the match.
        preparar_partida(pt, lg, o.semente, o.formacoes, o.partida);
    } else {
        montar_partida(pt, v_, lg, plataforma_, o.semente, o.desenhar, o.formacoes, o.partida, o.na_plataforma);
        v_.revendo = revendo_.get();
        v_.vezes = o.vezes < 1 ? 1 : o.vezes;
        if (o.rever)
            v_.ritmo_livre = o.rapido;
        else
            v_.acelerado = o.rapido;
    }
    // The file is opened once the league has been read: broken data leaves no file.
    if (!o.gravar.empty()) {
        try {
            gravar(o.gravar, o.cabecalho);
        } catch (...) {
            if (assistida_) desmontar_partida(pt, v_);
            throw;
        }
    }
    if (assistida_) {
        plataforma_.ao_mostrar = o.ao_mostrar;
        if (o.ao_montar) o.ao_montar(plataforma_);
    }
    anotador_.comecar(pt);
}

void partida_sem_tela::gravar(const std::string& arquivo, const cabecalho_gravacao& c) {
    if (gravando_ || quadros_ > 0 || revendo_)
        throw std::logic_error("a match is recorded from its kick-off, once, and not while it plays a recording");
    gravando_ = std::make_unique<gravador>(arquivo, c, arquivos_da_liga(lg_.raiz));
    v_.gravando = gravando_.get();
}

void partida_sem_tela::marcar(registro r) {
    if (!gravando_) return;
    r.tique = pt_.tique;
    gravando_->anotar(r);
}

partida_sem_tela::~partida_sem_tela() {
    if (!desmontada_ && assistida_) desmontar_partida(pt_, v_);
}

// The engine alone from a recording: its orders and its leaving at their ticks; what its
// viewer did changes no play.
comando partida_sem_tela::do_revendo(const comando& c) {
    comando r = c;
    if (!revendo_->segue(pt_.tique)) {
        r.encerrar = true;
        return r;
    }
    while (const registro* g = revendo_->proximo(pt_.tique)) {
        if (g->o_que == registro::tipo::encerrar) r.encerrar = true;
        if (g->o_que != registro::tipo::ordem) continue;
        r.do_tecnico = ordem_gravada(*revendo_, pt_, r.do_tecnico, g->do_tecnico);
    }
    return r;
}

void partida_sem_tela::anotar(const comando& c) {
    registro r;
    r.tique = pt_.tique;
    if (c.do_tecnico.o_que != ordem::tipo::nenhuma) {
        r.do_tecnico = c.do_tecnico;
        gravando_->anotar(r);
    }
    if (c.encerrar && !pt_.apito_final) {
        r.o_que = registro::tipo::encerrar;
        gravando_->anotar(r);
    }
}

bool partida_sem_tela::jogar_quadro(const comando& c) {
    if (terminou()) return false;
    bool segue = true;
    if (assistida_) {
        const int antes = v_.tiques_jogados;
        segue = passo(v_, pt_);
        terminou_ = !segue;
        // A step that played no tick (a pause, a replay, a box open) has nothing to note.
        if (v_.tiques_jogados == antes) return segue;
        ++quadros_;
        anotador_.observar(pt_);
    } else {
        const comando dado = revendo_ ? do_revendo(c) : c;
        if (gravando_) anotar(dado);
        segue = jogar_tique(pt_, dado);
        if (gravando_) gravando_->jogados(pt_.tique);
        ++quadros_;
        anotador_.observar(pt_);
    }
    if (o_.apos_quadro) o_.apos_quadro();
    terminou_ = !segue;
    return segue;
}

resultado_partida partida_sem_tela::terminar() {
    resultado_partida r;
    r.quadros = quadros_;
    for (int lado = 0; lado < 2; ++lado) {
        r.placar[lado] = pt_.lados[lado].figuras.gols;
        r.painel[lado] = painel_do_lado(pt_, lado);
        r.figuras[lado] = pt_.lados[lado].figuras;
    }
    r.folha = anotador_.folha();
    const plataforma_virtual& p = plataforma_;
    if (!p.mensagens.empty()) r.caixa_intervalo = p.mensagens.front();
    if (p.mensagens.size() > 1) r.caixa_resultado = p.mensagens.back();
    for (const auto& s : p.sons) r.sons.push_back(s.qual);
    r.ate_o_fim = pt_.apito_final;
    r.replays_desligados = v_.replay_lento;
    r.minuto_final = pt_.min;
    r.segundo_final = pt_.seg;
    if (revendo_) {
        r.passou_do_fim = revendo_->passou_do_fim();
        try {
            revendo_->conferir_fim(pt_.tique, pt_.apito_final);
        } catch (const erro_gravacao& e) {
            r.gravacao_divergente = e.what();
        }
    }
    r.json = sumula_json(pt_, r.folha, o_.semente);
    if (assistida_) desmontar_partida(pt_, v_);
    desmontada_ = true;
    if (gravando_) {
        // Ended by its caller before full time: the recording says it was left there.
        if (!pt_.apito_final && !terminou_) anotar(comando{true, {}});
        gravando_->fechar(pt_.tique);
    }
    return r;
}

resultado_partida jogar_sem_tela(partida& pt, liga& lg, const opcoes_partida& o) {
    partida_sem_tela jogo(pt, lg, o);
    while (jogo.jogar_quadro()) {
    }
    return jogo.terminar();
}

}  // namespace jogo
