// The rules profile on the pitch: with every weight at zero the matches are the ones a
// league without a profile plays, and each weight, switched on, moves the figure it
// drives the way the rating says, over enough matches to be beyond chance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/metros.h"
#include "core/partida.h"
#include "data/carregar.h"
#include "data/liga.h"
#include "data/regras.h"
#include "quadro/partida_sem_tela.h"

namespace jogo {
namespace {

// The line without its "regras" key, which only a league with a profile writes.
std::string sem_perfil(std::string linha) {
    const std::string chave = ",\"regras\":\"";
    const std::size_t i = linha.find(chave);
    if (i != std::string::npos) linha.erase(i, chave.size() + 16 + 1);
    return linha;
}

void perfil(liga& lg, std::initializer_list<std::pair<peso, double>> pesos) {
    lg.regras = perfil_regras{};
    lg.regras.lido = true;
    for (const auto& [p, v] : pesos) lg.regras.valor[static_cast<int>(p)] = v;
    lg.regras.assinatura = assinatura_de(lg.regras);
}

TEST(PerfilRegras, EveryWeightAtZeroPlaysTheMatchesOfNoProfile) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    ASSERT_FALSE(lg->regras.lido) << "the test league has no profile";
    const partida_do_dia dia = ler_partida_do_dia(".");
    for (unsigned semente : {1u, 6u, 31u}) {
        SCOPED_TRACE(semente);
        opcoes_partida o;
        o.semente = semente;
        o.partida = &dia;
        auto pt = std::make_unique<partida>();
        const std::string sem = jogar_sem_tela(*pt, *lg, o).json;
        perfil(*lg, {{peso::mando, 0},
                     {peso::chute, 0},
                     {peso::goleiro, 0},
                     {peso::passe, 0},
                     {peso::intercep, 0},
                     {peso::cabeceio, 0}});
        pt = std::make_unique<partida>();
        const std::string com = jogar_sem_tela(*pt, *lg, o).json;
        lg->regras = perfil_regras{};
        EXPECT_NE(com.find(",\"regras\":\"" + assinatura_de(perfil_regras{}) + "\""), std::string::npos) << com;
        EXPECT_EQ(sem_perfil(com), sem);
    }
}

// A figure summed over the matches of seeds 1..n of the day's fixture, each match changed
// by `mudar` once it is set up. The fixture is given, so the league (and the profile the
// test set in it) is not read again.
struct soma {
    long long a = 0, b = 0;
};
soma somar(liga& lg, int n, const std::function<void(partida&)>& mudar,
           const std::function<soma(const resultado_partida&, const partida&)>& medir) {
    soma s;
    const partida_do_dia dia = ler_partida_do_dia(".");
    for (int semente = 1; semente <= n; ++semente) {
        opcoes_partida o;
        o.semente = static_cast<unsigned>(semente);
        o.partida = &dia;
        const auto pt = std::make_unique<partida>();
        partida_sem_tela jogo(*pt, lg, o);
        mudar(*pt);
        while (jogo.jogar_quadro()) {
        }
        const resultado_partida r = jogo.terminar();
        const soma m = medir(r, *pt);
        s.a += m.a, s.b += m.b;
    }
    return s;
}

// Every outfielder of side `lado` rated `nota` in `campo`, once the match is set up.
std::function<void(partida&)> nota_de_todos(int lado, int jogadores::*campo, int nota) {
    return [=](partida& pt) {
        for (int i = 0; i < 10; ++i) pt.lados[lado].jogador[i].*campo = nota;
    };
}

constexpr int PARTIDAS = 40;

// Of the away side's shots the home keeper gets a hand to, a keeper of 80 holds more than
// one of 40 (the catches of a shot list its shooter). Without the weight the ratings
// change nothing.
TEST(PerfilRegras, AGoodKeeperHoldsMoreShotsWithTheKeeperWeight) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    const auto defesas = [&](int nota) {
        return somar(
            *lg, PARTIDAS, [&](partida& pt) { pt.lados[0].goleiro[0].defesa = pt.lados[0].goleiro[0].reflexo = nota; },
            [](const resultado_partida& r, const partida&) {
                long long n = 0;
                for (const evento& e : r.folha.eventos)
                    n += e.lado == 0 && e.tipo == tipo_evento::defesa && e.jogadores.size() == 2;
                return soma{n, r.placar[1]};
            });
    };
    const soma sem_peso_40 = defesas(40), sem_peso_80 = defesas(80);
    EXPECT_EQ(sem_peso_40.a, sem_peso_80.a) << "no profile: the keeper's ratings play no part";
    EXPECT_EQ(sem_peso_40.b, sem_peso_80.b);
    perfil(*lg, {{peso::goleiro, 1}});
    const soma fraco = defesas(40), forte = defesas(80);
    EXPECT_GT(forte.a, fraco.a * 2) << "shots held by a keeper of 40: " << fraco.a << ", of 80: " << forte.a;
}

// A good shooter aims nearer the middle of the goal: the home side's shots (headers for
// the heading and the crossing weights) aimed within the mouth, with its players' `chute`
// (`cabeceio`, `cruzamento` of the man whose lofted ball is headed) at 40 and at 80 under
// their weight.
TEST(PerfilRegras, GoodShootersAndHeadersAimAtTheGoalMoreWithTheirWeights) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    struct caso {
        const char* o_que;
        peso p;
        int jogadores::*nota;
        bool de_cabeca;
    };
    const caso casos[] = {{"shooting", peso::chute, &jogadores::chute, false},
                          {"heading", peso::cabeceio, &jogadores::cabeceio, true},
                          {"crossing", peso::cruzamento, &jogadores::cruzamento, true}};
    const partida_do_dia dia = ler_partida_do_dia(".");
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        perfil(*lg, {{c.p, 1}});
        // Of the home side's shots of the kind, how many aim within the mouth (a share).
        const auto no_alvo = [&](int nota) {
            long long chutes = 0, dentro = 0;
            for (int semente = 1; semente <= PARTIDAS; ++semente) {
                opcoes_partida o;
                o.semente = static_cast<unsigned>(semente);
                o.partida = &dia;
                const auto pt = std::make_unique<partida>();
                partida_sem_tela jogo(*pt, *lg, o);
                for (int i = 0; i < 10; ++i) pt->lados[0].jogador[i].*c.nota = nota;
                while (jogo.jogar_quadro())
                    for (const ocorrido& e : pt->ocorridos)
                        if (e.o_que == ocorrido::tipo::chute && e.lado == 0 && e.de_cabeca == c.de_cabeca) {
                            ++chutes;
                            dentro += pt->bola.alvo_y >= 280 && pt->bola.alvo_y <= 345;
                        }
            }
            return static_cast<double>(dentro) / chutes;
        };
        const double fraco = no_alvo(40), forte = no_alvo(80);
        EXPECT_GT(forte, fraco + 0.15) << "aimed at the mouth, ratings of 40: " << fraco << ", of 80: " << forte;
    }
}

// A powerful shooter tries his luck from further out: the home side shoots more with its
// players' `chute` at 80 than at 40 under the power weight.
TEST(PerfilRegras, PowerfulShootersShootMoreWithThePowerWeight) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    perfil(*lg, {{peso::potencia, 1}});
    const auto chutes = [&](int nota) {
        // Twice the matches: a range a little longer is a shot or two more a match.
        return somar(*lg, 2 * PARTIDAS, nota_de_todos(0, &jogadores::chute, nota),
                     [](const resultado_partida& r, const partida&) {
                         return soma{r.painel[0].chutes, 0};
                     })
            .a;
    };
    const long long fraco = chutes(40), forte = chutes(80);
    EXPECT_GT(forte - fraco, 3 * std::sqrt(static_cast<double>(fraco + forte)))
        << "home shots, shooters of 40: " << fraco << ", of 80: " << forte;
}

// Chances, not range: under the chance weight both sides' shots come from nearer goal, most
// from inside the penalty area, and a shot from inside it scores more often than one from
// outside; without it the shooting zone's draw sends them from its edge.
TEST(PerfilRegras, ShotsComeFromWhereGoalsAreLikelyWithTheChanceWeight) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    struct figuras {
        long long chutes = 0, na_area = 0, gols_na_area = 0, gols_fora = 0;
        double distancia = 0;  // summed
    };
    const auto medir = [&]() {
        figuras f;
        somar(*lg, PARTIDAS, [](partida&) {},
              [&](const resultado_partida& r, const partida&) {
                  const evento* chute = nullptr;
                  for (const evento& e : r.folha.eventos) {
                      if (e.tipo == tipo_evento::chute) {
                          ++f.chutes;
                          f.na_area += na_area(e.lugar);
                          f.distancia += std::hypot(COMPRIMENTO_M - e.lugar.x, LARGURA_M / 2 - e.lugar.y);
                          chute = &e;
                      } else if (e.tipo == tipo_evento::gol && chute && chute->lugar.x == e.lugar.x &&
                                 chute->lugar.y == e.lugar.y) {
                          ++(na_area(e.lugar) ? f.gols_na_area : f.gols_fora);
                      }
                  }
                  return soma{};
              });
        return f;
    };
    perfil(*lg, {{peso::goleiro, 0.15}});
    const figuras sem = medir();
    perfil(*lg, {{peso::goleiro, 0.15}, {peso::ocasiao, 1}});
    const figuras com = medir();
    ASSERT_GT(sem.chutes, 0);
    ASSERT_GT(com.chutes, com.na_area);
    EXPECT_LT(com.distancia / com.chutes, 20) << "mean metres to goal: " << com.distancia / com.chutes;
    EXPECT_LT(com.distancia / com.chutes, sem.distancia / sem.chutes - 1);
    EXPECT_GT(2 * com.na_area, com.chutes) << com.na_area << " of " << com.chutes << " shots from the area";
    EXPECT_LT(3 * sem.na_area, sem.chutes) << sem.na_area << " of " << sem.chutes << " shots from the area";
    const double por_chute_na_area = static_cast<double>(com.gols_na_area) / com.na_area;
    const double por_chute_fora = static_cast<double>(com.gols_fora) / (com.chutes - com.na_area);
    EXPECT_GT(por_chute_na_area, 1.5 * por_chute_fora)
        << "goals a shot: " << por_chute_na_area << " inside the area, " << por_chute_fora << " outside";
}

// Good passers keep the ball: the home side's possession with its players' `passe` at 80
// against 40 under the possession weight.
TEST(PerfilRegras, GoodPassersKeepTheBallWithThePossessionWeight) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    perfil(*lg, {{peso::posse, 1}});
    const auto posse = [&](int nota) {
        return somar(*lg, PARTIDAS, nota_de_todos(0, &jogadores::passe, nota),
                     [](const resultado_partida& r, const partida&) {
                         return soma{r.painel[0].posse, 0};
                     })
            .a;
    };
    const double fraco = posse(40) / static_cast<double>(PARTIDAS), forte = posse(80) / static_cast<double>(PARTIDAS);
    // Beyond chance: a match's possession varies by about 5 points, a mean of 40 by about 1.
    EXPECT_GT(forte, fraco + 4) << "the home side's mean possession, passers of 40: " << fraco << " %, of 80: " << forte
                                << " %";
}

// Under the possession weight possession is the ball in play: no sample is counted while a
// keeper holds his ball or a free kick waits; without it those samples count as always.
TEST(PerfilRegras, WithThePossessionWeightADeadBallCountsForNobody) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    const partida_do_dia dia = ler_partida_do_dia(".");
    // Samples counted over frames that begin and end with the ball dead, seeds 1..5.
    const auto parada = [&] {
        long long n = 0;
        for (unsigned semente = 1; semente <= 5; ++semente) {
            opcoes_partida o;
            o.semente = semente;
            o.partida = &dia;
            const auto pt = std::make_unique<partida>();
            partida_sem_tela jogo(*pt, *lg, o);
            const auto morta = [&] {
                return pt->lancamento == lance::bola_do_goleiro || pt->lancamento == lance::falta;
            };
            for (;;) {
                const bool antes = morta();
                const long long soma_antes = pt->lados[0].posse + pt->lados[1].posse;
                if (!jogo.jogar_quadro()) break;
                if (antes && morta()) n += pt->lados[0].posse + pt->lados[1].posse - soma_antes;
            }
            jogo.terminar();
        }
        return n;
    };
    EXPECT_GT(parada(), 100) << "no profile: a keeper's ball is his side's possession";
    perfil(*lg, {{peso::posse, 1}});
    EXPECT_EQ(parada(), 0);
}

// The stronger man wins more tackles: the away side's share of the tackles won with its
// players' `forca` at 80 against 40 under the strength weight.
TEST(PerfilRegras, TheStrongerWinMoreTacklesWithTheStrengthWeight) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    perfil(*lg, {{peso::forca, 1}});
    const auto desarmes = [&](int nota) {
        return somar(*lg, PARTIDAS, nota_de_todos(1, &jogadores::forca, nota),
                     [](const resultado_partida& r, const partida&) {
                         return soma{r.painel[1].desarmes, r.painel[0].desarmes};
                     });
    };
    const soma fraco = desarmes(40), forte = desarmes(80);
    const double parte_fraco = static_cast<double>(fraco.a) / (fraco.a + fraco.b);
    const double parte_forte = static_cast<double>(forte.a) / (forte.a + forte.b);
    EXPECT_GT(parte_forte, parte_fraco + 0.05)
        << "away tackles won/home, strength 40: " << fraco.a << "/" << fraco.b << ", 80: " << forte.a << "/" << forte.b;
}

// The balls the home side loses to an interception: fewer for passers of 80 than of 40
// with the passing weight, more against away defenders of 80 than of 40 with the
// interception weight.
TEST(PerfilRegras, PassingAndInterceptionMoveTheBallsCutOut) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    struct caso {
        const char* o_que;
        peso p;
        int lado;                 // whose rating changes
        int jogadores::*nota;     // which
        bool mais_com_nota_alta;  // the home side loses more balls with it at 80
    };
    const caso casos[] = {
        {"home passers", peso::passe, 0, &jogadores::passe, false},
        {"away interceptors", peso::intercep, 1, &jogadores::intercep, true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        perfil(*lg, {{c.p, 1}});
        const auto perdidas = [&](int nota) {
            return somar(*lg, PARTIDAS, nota_de_todos(c.lado, c.nota, nota),
                         [](const resultado_partida& r, const partida&) {
                             return soma{r.painel[0].passes_errados, 0};
                         })
                .a;
        };
        const long long baixa = perdidas(40), alta = perdidas(80);
        const long long mais = c.mais_com_nota_alta ? alta : baixa, menos = c.mais_com_nota_alta ? baixa : alta;
        // Beyond chance: three standard deviations of the difference of two counts.
        EXPECT_GT(mais - menos, 3 * std::sqrt(static_cast<double>(mais + menos)))
            << "balls lost with ratings of 40: " << baixa << ", of 80: " << alta;
    }
}

// Players tire under the stamina weight: the less fit sooner, everyone faster in the last
// half hour; the line tells what each outfielder had left.
TEST(PerfilRegras, PlayersTireByTheirStaminaFasterInTheLastHalfHour) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    perfil(*lg, {{peso::resistencia, 1}});
    const partida_do_dia dia = ler_partida_do_dia(".");
    opcoes_partida o;
    o.semente = 1;
    o.partida = &dia;
    const auto pt = std::make_unique<partida>();
    partida_sem_tela jogo(*pt, *lg, o);
    for (int i = 0; i < 10; ++i) pt->lados[0].jogador[i].resistencia = 40, pt->lados[1].jogador[i].resistencia = 80;
    float aos_60 = -1;
    while (jogo.jogar_quadro())
        if (aos_60 < 0 && pt->min == 60) aos_60 = pt->lados[0].folego[0];
    const resultado_partida r = jogo.terminar();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(pt->lados[1].folego[i], 1.0f);
        EXPECT_LT(pt->lados[0].folego[i], pt->lados[1].folego[i]) << "stamina 40 against 80";
    }
    // The first 60 minutes against the last 30 or so.
    const double antes = (1 - aos_60) / 60, depois = (aos_60 - pt->lados[0].folego[0]) / (pt->min - 60);
    EXPECT_GT(depois, antes * 1.8) << "a minute's loss before the hour: " << antes << ", after: " << depois;
    std::size_t n = 0;
    for (std::size_t k = r.json.find("\"folego\":"); k != std::string::npos; k = r.json.find("\"folego\":", k + 1)) ++n;
    EXPECT_EQ(n, 20u) << "each outfielder's, no keeper's";
}

// A full ground lifts the home side in the tackle duel: more balls won at home.
// The crowd lifts every rating the home side plays with (the home weight): with its ground
// full it wins a greater share of the tackles than with it empty.
TEST(PerfilRegras, AFullGroundWinsTheHomeSideMoreTacklesWithTheHomeWeight) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    const auto desarmes = [&](bool cheio) {
        return somar(
            *lg, PARTIDAS,
            [&](partida& pt) {
                const int campo = pt.liga->equipe[pt.lados[0].clube].home;
                pt.publico = cheio ? pt.liga->estadio[campo].capacidade : 0;
            },
            [](const resultado_partida& r, const partida&) {
                return soma{r.painel[0].desarmes, r.painel[1].desarmes};
            });
    };
    perfil(*lg, {{peso::mando, 1}});
    const soma vazio = desarmes(false), cheio = desarmes(true);
    // The home side's share of the tackles won.
    const double parte_vazio = static_cast<double>(vazio.a) / (vazio.a + vazio.b);
    const double parte_cheio = static_cast<double>(cheio.a) / (cheio.a + cheio.b);
    EXPECT_GT(parte_cheio, parte_vazio + 0.05)
        << "empty: " << vazio.a << "/" << vazio.b << ", full: " << cheio.a << "/" << cheio.b;
}

}  // namespace
}  // namespace jogo

namespace jogo {
namespace {

// Pressing: with the weight the side without the ball closes the carrier down in its own
// half, and both sides win many more tackles, the away side as many as the home side.
TEST(PerfilRegras, TheSideWithoutTheBallWinsMoreTacklesWithThePressingWeight) {
    const auto lg = std::make_unique<liga>();
    ler_liga(*lg, ".");
    const auto desarmes = [&]() {
        return somar(*lg, PARTIDAS, [](partida&) {},
                     [](const resultado_partida& r, const partida&) {
                         return soma{r.painel[0].desarmes, r.painel[1].desarmes};
                     });
    };
    perfil(*lg, {{peso::ocasiao, 1}});
    const soma sem = desarmes();
    perfil(*lg, {{peso::ocasiao, 1}, {peso::pressao, 0.3}});
    const soma com = desarmes();
    EXPECT_GT(com.a + com.b, 2 * (sem.a + sem.b)) << "tackles won: " << sem.a + sem.b << " without, " << com.a + com.b;
    EXPECT_GT(com.b, com.a * 3 / 4) << "home " << com.a << ", away " << com.b;
}

}  // namespace
}  // namespace jogo
