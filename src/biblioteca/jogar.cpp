// A match through the C interface: any two clubs, each with its best eleven for its
// formation, played headless from a seed.
#include <cstdlib>

#include "biblioteca/interno.h"
#include "data/escalacao.h"
#include "data/formacao.h"
#include "quadro/partida_sem_tela.h"

using jogo::biblioteca::copia_c;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

extern "C" {

int partida_jogar(const partida_liga* liga, const partida_confronto* confronto, partida_resultado* resultado,
                  partida_erro* erro) {
    if (!liga || !confronto || !resultado)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, confronto or resultado is NULL");
    *resultado = partida_resultado{};
    const int n = partida_liga_num_clubes(liga);
    for (int lado = 0; lado < 2; ++lado) {
        const int clube = lado == 0 ? confronto->mandante : confronto->visitante;
        const char* quem = lado == 0 ? "mandante" : "visitante";
        if (clube < 0 || clube >= n)
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                          std::string(quem) + ": club " + std::to_string(clube) + " is not in the league (0.." +
                              std::to_string(n - 1) + ")");
        if (confronto->formacao[lado] < 0 || confronto->formacao[lado] >= jogo::NUM_FORMACOES)
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                          std::string("formacao[") + std::to_string(lado) +
                              "]: " + std::to_string(confronto->formacao[lado]) + " is no formation (0.." +
                              std::to_string(jogo::NUM_FORMACOES - 1) + ")");
    }
    if (confronto->mandante == confronto->visitante)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "mandante and visitante are the same club");
    return guardar(erro, [&] {
        jogo::liga& lg = *liga->lg;  // only read: the fixture below is the match's own
        const int casa = liga->clubes[static_cast<std::size_t>(confronto->mandante)];
        const int fora = liga->clubes[static_cast<std::size_t>(confronto->visitante)];
        const int f_casa = confronto->formacao[0], f_fora = confronto->formacao[1];
        jogo::partida_do_dia dia;
        try {
            dia = jogo::dia_de_jogo(casa, fora, jogo::escalar_clube(lg, casa, f_casa),
                                    jogo::escalar_clube(lg, fora, f_fora), f_casa, f_fora);
        } catch (const std::runtime_error& e) {
            return falhar(erro, PARTIDA_ERRO_ESCALACAO, e.what());
        }
        const auto pt = std::make_unique<jogo::partida>();
        jogo::opcoes_partida o;
        o.semente = confronto->semente;
        o.partida = &dia;
        const jogo::resultado_partida r = jogo::jogar_sem_tela(*pt, lg, o);
        for (int lado = 0; lado < 2; ++lado) {
            const jogo::painel_lado& p = r.painel[lado];
            resultado->lado[lado] = {r.placar[lado], p.posse, p.chutes, p.passes_errados, p.impedimentos, p.desarmes};
        }
        resultado->json = copia_c(r.json);
        resultado->json_tamanho = r.json.size();
        return ok(erro);
    });
}

void partida_resultado_liberar(partida_resultado* resultado) {
    if (!resultado) return;
    std::free(resultado->json);
    resultado->json = nullptr;
    resultado->json_tamanho = 0;
}

}  // extern "C"
