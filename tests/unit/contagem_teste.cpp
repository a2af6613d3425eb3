// A match's figures are counted from its events as the rules tell them, and only there:
// each side's and each man's, by the slots the events name.
#include <gtest/gtest.h>

#include "core/contagem.h"
#include "core/partida.h"
#include "estado_teste.h"

namespace jogo {
namespace {

using t = ocorrido::tipo;

// A slot or outro of -1 names no man, as for a whistle. The de_ flags are not arguments: the test
// sets them on the events that carry them.
ocorrido evento(t o_que, int lado, int slot = -1, int outro = -1) { return ocorrido{o_que, lado, slot, outro}; }

TEST(Contagem, EachEventIsCountedForItsSideAndItsMen) {
    partida_de_teste();
    // A header is a chute with a flag, so it adds to chutes and cabeceios alike. Home ends with 2
    // chutes, this and slot 8's; the chute_fora is counted apart.
    ocorrido cabeceio = evento(t::chute, 0, 9);
    cabeceio.de_cabeca = true;
    // One interception feeds both sides: away gains an interceptacao, home a passe errado and its
    // slot 6, the outro, a lost pass. The flag adds home's passe cortado; the unflagged loose ball
    // below leaves away's at 0.
    ocorrido passe_cortado = evento(t::interceptacao, 1, 4, 6);  // home's slot 6 played it
    passe_cortado.de_passe = true;
    ocorrido defesa = evento(t::defesa, 1, GOLEIRO_NOS_NUMEROS);
    defesa.de_chute = true;
    for (const ocorrido& o : {evento(t::passe, 0, 1, 2), evento(t::cruzamento, 0, 2, 9), cabeceio,
                              evento(t::chute_fora, 0, 9), evento(t::chute, 0, 8), defesa, evento(t::trave, 1, 3),
                              evento(t::disputa, 1, 3, 9), evento(t::disputa, 0, 5, 3), evento(t::desarme, 0, 5, 3),
                              passe_cortado, evento(t::interceptacao, 0, 4, GOLEIRO_NOS_NUMEROS),  // a loose ball
                              evento(t::impedimento, 0, 9), evento(t::gol, 1, 7), evento(t::reinicio, 1),
                              evento(t::formacao, 0, -1, 2), evento(t::intervalo, -1), evento(t::fim_de_jogo, -1)})
        ocorreu(pt, o);

    const figuras_lado& casa = pt.lados[0].figuras;
    const figuras_lado& fora = pt.lados[1].figuras;
    struct caso {
        const char* figura;
        int casa, fora, esperada_casa, esperada_fora;
    };
    // The figures are copied as the table is built, so it must come after the loop that feeds the
    // events. A goal adds no chute: away has 1 and 0.
    const caso casos[] = {
        {"gols", casa.gols, fora.gols, 0, 1},
        {"chutes", casa.chutes, fora.chutes, 2, 0},
        {"cabeceios", casa.cabeceios, fora.cabeceios, 1, 0},
        {"passes", casa.passes, fora.passes, 1, 0},
        {"cruzamentos", casa.cruzamentos, fora.cruzamentos, 1, 0},
        {"duelos", casa.duelos, fora.duelos, 1, 1},
        {"desarmes", casa.desarmes, fora.desarmes, 1, 0},
        {"interceptacoes", casa.interceptacoes, fora.interceptacoes, 1, 1},
        {"passes_errados", casa.passes_errados, fora.passes_errados, 1, 1},
        {"passes_cortados", casa.passes_cortados, fora.passes_cortados, 1, 0},
        {"impedimentos", casa.impedimentos, fora.impedimentos, 1, 0},
        {"traves", casa.traves, fora.traves, 0, 1},
        {"chutes_fora", casa.chutes_fora, fora.chutes_fora, 1, 0},
        {"defesas", casa.defesas, fora.defesas, 0, 1},
    };
    for (const caso& c : casos) {
        EXPECT_EQ(c.casa, c.esperada_casa) << c.figura << " of the home side";
        EXPECT_EQ(c.fora, c.esperada_fora) << c.figura << " of the away side";
    }
    // Duels come from both sides (1 + 1), chutes from home alone and defesas from away alone, so a
    // sum that dropped either side would fail.
    const figuras_lado ambos = somadas(casa, fora);
    EXPECT_EQ(ambos.chutes, 2);
    EXPECT_EQ(ambos.duelos, 2);
    EXPECT_EQ(ambos.defesas, 1);

    // Each man's own: a pass or a cross is its passer's, a ball cut out its loser's.
    const numeros_jogador(&nossos)[11] = pt.lados[0].numeros;
    const numeros_jogador(&deles)[11] = pt.lados[1].numeros;
    EXPECT_EQ(nossos[1].passes, 1);
    // Slot 2 played the cross: it is a pass in his own numbers, though the side's passes leave it
    // out.
    EXPECT_EQ(nossos[2].passes, 1);
    EXPECT_EQ(nossos[9].chutes, 1);
    EXPECT_EQ(nossos[8].chutes, 1);
    EXPECT_EQ(nossos[9].impedimentos, 1);
    EXPECT_EQ(nossos[5].desarmes, 1);
    EXPECT_EQ(nossos[6].passes_perdidos, 1);
    EXPECT_EQ(deles[GOLEIRO_NOS_NUMEROS].passes_perdidos, 1);
    EXPECT_EQ(deles[GOLEIRO_NOS_NUMEROS].defesas, 1);
    EXPECT_EQ(deles[7].gols, 1);
    // 1 goal, 2 shots, 2 passes, 2 lost passes, 1 tackle, 1 offside and 1 save make 10; a figure
    // given to a man not looked at above would raise it.
    int contados = 0;
    for (const lado_da_partida& l : pt.lados)
        for (const numeros_jogador& n : l.numeros)
            contados += n.gols + n.chutes + n.passes + n.passes_perdidos + n.desarmes + n.impedimentos + n.defesas;
    EXPECT_EQ(contados, 10);  // nothing else: no whistle, order or restart is anyone's figure
}

}  // namespace
}  // namespace jogo
