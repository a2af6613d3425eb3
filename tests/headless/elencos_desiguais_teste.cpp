// A better squad wins more: the same two clubs play whole matches, once with the home
// side's players rated high and the away side's low, once the other way round, so
// neither the home advantage nor the clubs' names decide it; only the ratings the
// rules read (speed on the ball, tackling, feint) differ.
#include <gtest/gtest.h>

#include <string>

#include "estado_teste.h"
#include "liga_teste.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/liga.h"
#include "quadro/partida_sem_tela.h"

namespace jogo {
namespace {

#ifdef PARTIDA_SANITIZE
constexpr unsigned PARTIDAS = 3;  // each way round, under the sanitizers
#else
constexpr unsigned PARTIDAS = 20;
#endif

// Every outfield player of club `clube` (index) gets `nota` for the three ratings.
void avaliar_clube(int clube, int nota) {
    for (jogadores& j : lg.jogador)
        if (j.codtime == lg.equipe[clube].cod) j.velocidade = j.desarme = j.finta = nota;
}

struct campanha {
    int pontos = 0, gols_pro = 0, gols_contra = 0, desarmes = 0, desarmes_sofridos = 0;
};

// `PARTIDAS` matches of club 0 at home to club 1, the strong side at home when `forte_em_casa`.
void jogar(const liga_teste& liga, bool forte_em_casa, campanha& forte, campanha& fraco) {
    ler_liga(lg, liga.raiz);
    avaliar_clube(forte_em_casa ? 0 : 1, 90);
    avaliar_clube(forte_em_casa ? 1 : 0, 30);
    const partida_do_dia dia = dia_de_jogo(0, 1, escalar_clube(lg, 0), escalar_clube(lg, 1));
    for (unsigned s = 1; s <= PARTIDAS; ++s) {
        opcoes_partida o;
        o.semente = s;
        o.partida = &dia;
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        ASSERT_TRUE(r.ate_o_fim) << "seed " << s;
        const int gf = forte_em_casa ? r.placar[0] : r.placar[1], gc = forte_em_casa ? r.placar[1] : r.placar[0];
        forte.gols_pro += gf;
        forte.gols_contra += gc;
        forte.pontos += gf > gc ? 3 : gf == gc ? 1 : 0;
        fraco.pontos += gc > gf ? 3 : gf == gc ? 1 : 0;
        const int lado_forte = forte_em_casa ? 0 : 1;
        forte.desarmes += r.painel[lado_forte].desarmes;
        fraco.desarmes += r.painel[1 - lado_forte].desarmes;
    }
}

TEST(ElencosDesiguais, AStrongSideBeatsTheSameClubsWeakSideClearly) {
    liga_teste liga;
    liga.gravar();
    campanha forte, fraco;
    jogar(liga, true, forte, fraco);
    jogar(liga, false, forte, fraco);
    const std::string resumo = "strong side " + std::to_string(forte.pontos) + " points, goals " +
                               std::to_string(forte.gols_pro) + "-" + std::to_string(forte.gols_contra) +
                               ", tackles won " + std::to_string(forte.desarmes) + "; weak side " +
                               std::to_string(fraco.pontos) + " points, tackles won " +
                               std::to_string(fraco.desarmes) + " over " + std::to_string(2 * PARTIDAS) +
                               " matches";
    std::printf("%s\n", resumo.c_str());
    // Measured over these 40 matches: 104 points to 8, goals 67-9, tackles won 321 to 0.
    // Twice the weak side's figures is a margin far inside that, also over 6 matches.
    EXPECT_GT(forte.pontos, 2 * fraco.pontos) << resumo;
    EXPECT_GT(forte.gols_pro, 2 * forte.gols_contra) << resumo;
    // The duel itself: good tacklers win the ball from poor feinters far more often.
    EXPECT_GT(forte.desarmes, 2 * fraco.desarmes) << resumo;
}

}  // namespace
}  // namespace jogo
