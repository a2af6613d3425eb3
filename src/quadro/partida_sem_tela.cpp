// The headless match runner.
#include "quadro/partida_sem_tela.h"

#include <cstdlib>
#include <stdexcept>
#include <memory>

#include "core/partida.h"
#include "data/liga.h"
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
    : pt_(pt), v_(o.vendo ? *o.vendo : proprio_), o_(o),
      assistida_(o.assistida || o.desenhar || o.rever || !o.gravar.empty() || o.vendo) {
    if (!assistida_) {
        // The engine alone: no media library, no platform, nothing but the match.
        preparar_partida(pt, lg, o.semente, o.formacoes, o.partida);
        anotador_.comecar(pt);
        return;
    }
    plataforma* usada = &plataforma_;
    if (o.rever) {
        revendo_ = std::make_unique<reprodutor>(*o.rever, plataforma_, false);
        usada = revendo_.get();
    }
    montar_partida(pt, v_, lg, plataforma_, o.semente, o.desenhar, o.formacoes, o.partida, usada);
    // The file is opened once the league has been read: broken data leaves no file.
    if (!o.gravar.empty()) {
        try {
            gravando_ = std::make_unique<gravador>(plataforma_, o.gravar, o.cabecalho, arquivos_da_liga(lg.raiz));
        } catch (...) {
            desmontar_partida(pt, v_);
            throw;
        }
        v_.plat = gravando_.get();
    }
    plataforma_.ao_mostrar = o.ao_mostrar;
    if (o.ao_montar) o.ao_montar(plataforma_);
    anotador_.comecar(pt);
}

partida_sem_tela::~partida_sem_tela() {
    if (!desmontada_ && assistida_) desmontar_partida(pt_, v_);
}

bool partida_sem_tela::jogar_quadro(const comando& c) {
    if (terminou()) return false;
    ++quadros_;
    const bool segue = assistida_ ? quadro(v_, pt_) : jogar_tique(pt_, c);
    anotador_.observar(pt_);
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
    r.minuto_final = pt_.min;
    r.segundo_final = pt_.seg;
    r.passou_do_fim = revendo_ && revendo_->passou_do_fim();
    r.respostas_sobrando = revendo_ && pt_.apito_final && !revendo_->terminou();
    r.json = sumula_json(pt_, r.folha, o_.semente);
    if (assistida_) desmontar_partida(pt_, v_);
    desmontada_ = true;
    if (gravando_) gravando_->fechar();
    return r;
}

resultado_partida jogar_sem_tela(partida& pt, liga& lg, const opcoes_partida& o) {
    partida_sem_tela jogo(pt, lg, o);
    while (jogo.jogar_quadro()) {
    }
    return jogo.terminar();
}

}  // namespace jogo
