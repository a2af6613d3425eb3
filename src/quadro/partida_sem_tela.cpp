// The headless match runner.
#include "quadro/partida_sem_tela.h"

#include <cstdlib>
#include <memory>

#include "core/partida.h"
#include "core/gravador.h"
#include "core/reprodutor.h"
#include "present/arranque.h"
#include "present/sem_tela.h"
#include "quadro/quadro.h"

namespace jogo {

void montar_partida(partida& pt, liga& lg, plataforma_virtual& p, unsigned semente, bool desenhar, const int* formacoes,
                    const partida_do_dia* partida, plataforma* usada) {
    allegro_sem_tela();
    p.soltar_teclas();
    estado_inicial(pt);
    pt.quadro_desenha = desenhar;
    pt.apito_final = false;
    pt.sorteio.semear(semente);
    pt.plat = usada ? usada : &p;
    preparar_partida(pt, lg, desenhar, formacoes, partida);
}

void desmontar_partida(partida& pt) {
    liberar_recursos();
    pt.quadro_desenha = true;
    pt.plat = nullptr;
}

// A match lasts about 96 000 frames at most even at 1 ms frames; far beyond that
// something has stalled.
constexpr int QUADROS_MAXIMOS = 2000000;

resultado_partida jogar_sem_tela(partida& pt, liga& lg, const opcoes_partida& o) {
    plataforma_virtual p;
    resultado_partida r;
    std::unique_ptr<gravador> gravando;
    std::unique_ptr<reprodutor> revendo;
    plataforma* usada = &p;
    if (o.rever) {
        revendo = std::make_unique<reprodutor>(*o.rever, p, false);
        usada = revendo.get();
    }
    montar_partida(pt, lg, p, o.semente, o.desenhar, o.formacoes, o.partida, usada);
    // The file is opened once the league has been read: broken data leaves no file.
    if (!o.gravar.empty()) {
        try {
            gravando = std::make_unique<gravador>(p, o.gravar, o.cabecalho, arquivos_da_liga("."));
        } catch (...) {
            desmontar_partida(pt);
            throw;
        }
        pt.plat = gravando.get();
    }
    p.ao_mostrar = o.ao_mostrar;
    if (o.ao_montar) o.ao_montar(p);
    anotador a;
    a.comecar(pt);
    while (r.quadros < QUADROS_MAXIMOS) {
        ++r.quadros;
        const bool segue = quadro(pt);
        a.observar(pt);
        if (o.apos_quadro) o.apos_quadro();
        if (!segue) break;
    }
    for (int lado = 0; lado < 2; ++lado) {
        r.placar[lado] = pt.lados[lado].gols;
        r.painel[lado] = painel_do_lado(pt, lado);
    }
    r.folha = a.folha();
    if (!p.mensagens.empty()) r.caixa_intervalo = p.mensagens.front();
    if (p.mensagens.size() > 1) r.caixa_resultado = p.mensagens.back();
    for (const auto& s : p.sons) r.sons.push_back(s.qual);
    r.ate_o_fim = pt.apito_final;
    r.minuto_final = pt.min;
    r.segundo_final = pt.seg;
    r.passou_do_fim = revendo && revendo->passou_do_fim();
    r.respostas_sobrando = revendo && pt.apito_final && !revendo->terminou();
    r.json = sumula_json(pt, r.folha, o.semente);
    desmontar_partida(pt);
    if (gravando) gravando->fechar();
    return r;
}

}  // namespace jogo
