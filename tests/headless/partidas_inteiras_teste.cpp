// Whole matches through the program's frame on the virtual clock: invariants over many
// seeds, the same match from the same seed, and the replay after a goal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "estado_teste.h"
#include "conferir_desenho.h"
#include "core/contagem.h"
#include "core/partida.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formacao.h"
#include "data/liga.h"
#include "comum/json.h"
#include "quadro/partida_sem_tela.h"
#include "present/recursos.h"
#include "quadro/quadro.h"
#include "tela_teste.h"

namespace jogo {
namespace {

#ifdef PARTIDA_SANITIZE
constexpr unsigned SEMENTES = 4;  // the same checks, fewer matches under the sanitizers
#else
constexpr unsigned SEMENTES = 200;
#endif

// How long each state of play may stand with the same ball target before play must
// have moved on: the restarts' holds, and generous bounds on a dribble (at least
// about a pixel a frame over at most 200) or a flight (over at most the pitch).
int limite_ms(lance estado) {
    switch (estado) {
        case lance::saida: return 16100;
        case lance::gol: return 5100;
        case lance::bola_do_goleiro:
        case lance::falta: return 3100;
        default: return 10000; // carried (after a tackle too) or in flight
    }
}

// Watches one match frame by frame and keeps the first broken rule.
class fiscal {
public:
    void operator()() {
        const long long agora = ms_de_jogo(pt);
        if (!falha.empty()) return;
        if (!(pt.lancamento >= lance::passe_rasteiro && pt.lancamento <= lance::saida &&
              pt.lancamento != static_cast<lance>(5)))
            return falhar("state of play " + std::to_string(static_cast<int>(pt.lancamento)));
        if (pt.jogador_bola < 0 || pt.jogador_bola > 9 || (pt.time_bola != 0 && pt.time_bola != 1))
            return falhar("slot " + std::to_string(pt.jogador_bola) + " of side " + std::to_string(pt.time_bola));
        if (!na_tela(pt.bola.x, pt.bola.y)) return falhar("ball off the bitmap");
        for (const lado_da_partida& l : pt.lados) {
            for (int i = 0; i < 10; ++i)
                if (!na_tela(l.jogador[i].x, l.jogador[i].y))
                    return falhar("outfield player " + std::to_string(i) + " off the bitmap");
            if (!na_tela(l.goleiro[0].x, l.goleiro[0].y)) return falhar("keeper off the bitmap");
        }

        const int estatisticas[] = {pt.lados[0].figuras.gols,         pt.lados[1].figuras.gols,           pt.lados[0].figuras.chutes,
                                    pt.lados[1].figuras.chutes,       pt.lados[0].figuras.passes_errados, pt.lados[1].figuras.passes_errados,
                                    pt.lados[0].figuras.impedimentos, pt.lados[1].figuras.impedimentos,   pt.lados[0].figuras.desarmes,
                                    pt.lados[1].figuras.desarmes,     pt.lados[0].posse,          pt.lados[1].posse};
        for (int k = 0; k < 12; ++k) {
            if (estatisticas[k] < antes[k]) return falhar("statistic " + std::to_string(k) + " went down");
            antes[k] = estatisticas[k];
        }

        if (pt.lancamento != estado || pt.bola.alvo_x != alvo_x || pt.bola.alvo_y != alvo_y) {
            estado = pt.lancamento;
            alvo_x = pt.bola.alvo_x;
            alvo_y = pt.bola.alvo_y;
            desde = agora;
        } else if (agora - desde > limite_ms(estado)) {
            return falhar("state " + std::to_string(static_cast<int>(estado)) + " stalled for " +
                          std::to_string(agora - desde) + " ms");
        }
        ++quadros;
    }

    std::string falha;
    int quadros = 0;

private:
    static bool na_tela(float x, float y) {
        return std::isfinite(x) && std::isfinite(y) && x + 25 >= 0 && x + 25 <= 800 && y + 25 >= 0 && y + 25 <= 700;
    }
    void falhar(const std::string& o_que) {
        falha = o_que + " at " + std::to_string(pt.min) + ":" + std::to_string(pt.seg) + " (frame " +
                std::to_string(quadros) + ")";
    }
    int antes[12] = {};
    lance estado = static_cast<lance>(99);  // none yet
    float alvo_x = 0, alvo_y = 0;
    long long desde = 0;
};

std::string caixa_esperada(int a, int b) {
    return std::string("Fim de Jogo!\nResultado Final:\n") + lg.equipe[pt.lados[0].clube].nome + " " +
           std::to_string(a) + "x" + std::to_string(b) + " " + lg.equipe[pt.lados[1].clube].nome;
}

// Seed s's pairing of the league's clubs: every club at home and away over forty
// seeds, against a different opponent each time, from both divisions.
partida_do_dia confronto_da_semente(unsigned semente) {
    const int casa = static_cast<int>(semente * 17 % MAX_TIMES);
    int fora = static_cast<int>((semente * 23 + 5) % MAX_TIMES);
    if (fora == casa) fora = (fora + 1) % MAX_TIMES;
    return dia_de_jogo(casa, fora, escalar_clube(lg, casa), escalar_clube(lg, fora));
}

TEST(PartidasInteiras, EveryMatchKeepsTheRulesFromKickOffToFullTime) {
    std::map<int, int> gols_por_partida;
    ler_liga(lg, ".");
    for (unsigned semente = 1; semente <= SEMENTES; ++semente) {
        // Odd seeds play the day's fixture, even seeds another pairing of the league.
        const partida_do_dia dia = confronto_da_semente(semente);
        SCOPED_TRACE(::testing::Message() << "seed " << semente
                                          << (semente % 2 ? " (the day's fixture)"
                                                          : ", clubs " + std::to_string(dia.lados[0].clube) + " and " +
                                                                std::to_string(dia.lados[1].clube)));
        fiscal f;
        opcoes_partida o;
        o.semente = semente;
        if (semente % 2 == 0) o.partida = &dia;
        o.apos_quadro = [&] { f(); };
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        EXPECT_EQ(f.falha, "");
        EXPECT_TRUE(r.ate_o_fim);
        EXPECT_EQ(r.caixa_intervalo, "Fim do Primeiro Tempo");
        EXPECT_GT(r.quadros, 0);
        int por_lado[2] = {};
        for (const gol_marcado& g : r.folha.gols_marcados) {
            ++por_lado[g.lado];
            EXPECT_FALSE(g.autor.empty());
            EXPECT_LE(g.minuto, pt.min);  // goals can come while the referee waits at the end
        }
        EXPECT_EQ(por_lado[0], r.placar[0]);
        EXPECT_EQ(por_lado[1], r.placar[1]);
        // The sheet lists each counted event once: its list and the figures agree.
        const figuras_lado ambos = somadas(r.figuras[0], r.figuras[1]);
        std::map<tipo_evento, int> listados;
        for (const evento& e : r.folha.eventos) ++listados[e.tipo];
        EXPECT_EQ(listados[tipo_evento::gol], r.placar[0] + r.placar[1]);
        EXPECT_EQ(listados[tipo_evento::impedimento], ambos.impedimentos);
        EXPECT_EQ(listados[tipo_evento::desarme], ambos.desarmes);
        EXPECT_EQ(listados[tipo_evento::interceptacao], ambos.interceptacoes);
        EXPECT_EQ(listados[tipo_evento::defesa], ambos.defesas);
        EXPECT_EQ(listados[tipo_evento::trave], ambos.traves);
        EXPECT_EQ(listados[tipo_evento::chute_fora], ambos.chutes_fora);
        EXPECT_EQ(r.painel[0].chutes + r.painel[1].chutes, ambos.chutes);
        EXPECT_GE(r.painel[0].posse + r.painel[1].posse, 99);  // two whole shares of 100
        EXPECT_EQ(r.caixa_resultado, caixa_esperada(r.placar[0], r.placar[1]));
        ++gols_por_partida[r.placar[0] + r.placar[1]];
    }
    std::ostringstream distribuicao;
    for (auto [gols, n] : gols_por_partida) distribuicao << gols << " goals: " << n << "; ";
    RecordProperty("goals_per_match", distribuicao.str());
}

// Every pairing of the six formations, each side in each, plays to full time by the
// same rules as the fixture's, lined up again for its shapes.
TEST(PartidasInteiras, EveryPairOfFormationsPlaysToFullTimeByTheRules) {
#ifdef PARTIDA_SANITIZE
    constexpr unsigned POR_PAR = 1;
#else
    constexpr unsigned POR_PAR = 3;
#endif
    int gols = 0, impedimentos = 0, partidas = 0;
    for (int casa = 0; casa < NUM_FORMACOES; ++casa)
        for (int fora = 0; fora < NUM_FORMACOES; ++fora)
            for (unsigned semente = 1; semente <= POR_PAR; ++semente) {
                SCOPED_TRACE(::testing::Message() << "home " << nome_da_formacao(casa) << ", away "
                                                  << nome_da_formacao(fora) << ", seed " << semente);
                fiscal f;
                opcoes_partida o;
                o.semente = semente;
                o.formacoes[0] = casa;
                o.formacoes[1] = fora;
                o.apos_quadro = [&] {
                    f();
                    if (pt.lados[0].formacao != casa || pt.lados[1].formacao != fora)
                        f.falha = "the formations changed";
                };
                const resultado_partida r = jogar_sem_tela(pt, lg, o);
                EXPECT_EQ(f.falha, "");
                EXPECT_TRUE(r.ate_o_fim);
                EXPECT_EQ(r.caixa_resultado, caixa_esperada(r.placar[0], r.placar[1]));
                gols += r.placar[0] + r.placar[1];
                impedimentos += somadas(r.figuras[0], r.figuras[1]).impedimentos;
                ++partidas;
            }
    // Football, not a procession of offsides: formation 0 against itself has a few a
    // match and a goal or more.
    EXPECT_LT(impedimentos, 12 * partidas);
    EXPECT_GT(gols, partidas / 2);
}

TEST(PartidasInteiras, TheSameSeedPlaysTheSameMatch) {
    for (unsigned semente : {3u, 17u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << semente);
        opcoes_partida o;
        o.semente = semente;
        const resultado_partida a = jogar_sem_tela(pt, lg, o);
        const resultado_partida b = jogar_sem_tela(pt, lg, o);
        EXPECT_EQ(a.json, b.json);
        EXPECT_EQ(a.quadros, b.quadros);
        EXPECT_EQ(a.sons, b.sons);
        EXPECT_EQ(somadas(a.figuras[0], a.figuras[1]).passes, somadas(b.figuras[0], b.figuras[1]).passes);
        EXPECT_EQ(somadas(a.figuras[0], a.figuras[1]).desarmes, somadas(b.figuras[0], b.figuras[1]).desarmes);
    }
    // And another seed, another match.
    opcoes_partida o;
    o.semente = 3;
    const resultado_partida a = jogar_sem_tela(pt, lg, o);
    o.semente = 4;
    const resultado_partida b = jogar_sem_tela(pt, lg, o);
    EXPECT_NE(a.quadros == b.quadros && a.json == b.json && a.sons == b.sons, true);
}

// The frame with and without drawing plays the same match: drawing changes nothing
// the rules read. Replays included: headless, a goal's replay takes the time it takes
// on screen, during which the possession samples and the counters run on.
TEST(PartidasInteiras, LeavingTheDrawingOutChangesNothingOfTheMatch) {
    opcoes_partida o;
    o.semente = 6;
    const resultado_partida sem = jogar_sem_tela(pt, lg, o);
    ASSERT_GT(sem.placar[0] + sem.placar[1], 0) << "a match with a goal's replay";
    o.desenhar = true;
    o.vendo = &vis;                  // drawn in the tests' window, which the check reads
    conferente_do_desenho conferir;  // and every picture drawn is its scene drawn whole
    if (CONFERIR_PARTIDAS_INTEIRAS) o.ao_mostrar = [&] { conferir(); };
    const resultado_partida com = jogar_sem_tela(pt, lg, o);
    EXPECT_EQ(conferir.falha, "");
    if (CONFERIR_PARTIDAS_INTEIRAS) {
        EXPECT_GT(conferir.conferidos, 10000);
    }
    EXPECT_EQ(sem.json, com.json);
    EXPECT_EQ(somadas(sem.figuras[0], sem.figuras[1]).passes, somadas(com.figuras[0], com.figuras[1]).passes);
    EXPECT_EQ(sem.quadros, com.quadros);
    EXPECT_EQ(sem.sons, com.sons);
}

// Nobody watching changes nothing either: the engine alone, as the library and the
// seasons play it, plays the watched match tick for tick, and tells no sound or box.
TEST(PartidasInteiras, TheEngineAlonePlaysTheWatchedMatch) {
    for (unsigned semente : {6u, 31u}) {
        opcoes_partida o;
        o.semente = semente;
        const resultado_partida vista = jogar_sem_tela(pt, lg, o);
        o.assistida = false;
        const resultado_partida so = jogar_sem_tela(pt, lg, o);
        EXPECT_EQ(so.json, vista.json) << semente;
        EXPECT_EQ(so.quadros, vista.quadros) << semente;
        EXPECT_TRUE(so.sons.empty() && so.caixa_resultado.empty()) << semente;
    }
}

// What a program reading the result line needs to match it back: every starter with
// his own figures adding up to his side's panel and score, the events in order and in
// agreement with the panels, possession adding up to 100, the seed, the clubs.
TEST(PartidasInteiras, EveryStartersFiguresAndEveryEventAddUpToTheSides) {
#ifdef PARTIDA_SANITIZE
    constexpr unsigned PARTIDAS = 2;
#else
    constexpr unsigned PARTIDAS = 30;
#endif
    ler_liga(lg, ".");
    for (unsigned semente = 1; semente <= PARTIDAS; ++semente) {
        const partida_do_dia dia = confronto_da_semente(semente);
        SCOPED_TRACE(::testing::Message()
                     << "seed " << semente << ", clubs " << dia.lados[0].clube << " and " << dia.lados[1].clube);
        opcoes_partida o;
        o.semente = semente;
        o.partida = &dia;
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        valor_json v;
        leitor_json leitor(r.json);
        ASSERT_TRUE(leitor.ler(v)) << leitor.erro;
        ASSERT_TRUE(v["semente"] && v["clubes"] && v["jogadores"] && v["eventos"] && v["publico"] && v["renda"]);
        EXPECT_EQ(v["semente"]->numero, semente);
        EXPECT_EQ((*(*v["clubes"])["mandante"])["cod"]->numero, lg.equipe[dia.lados[0].clube].cod);
        EXPECT_EQ((*(*v["clubes"])["visitante"])["cod"]->numero, lg.equipe[dia.lados[1].clube].cod);
        EXPECT_EQ(v["publico"]->numero, pt.publico);  // as the stadium panel showed it

        // Events of each kind by side, and the players they name.
        std::map<std::string, int> eventos[2];
        std::set<double> codigos[2];
        int anterior = -1, metade = 0;
        for (const valor_json& e : v["eventos"]->itens) {
            const std::string tipo = e["tipo"]->texto;
            const int instante = static_cast<int>(e["minuto"]->numero * 60 + e["segundo"]->numero);
            // Each event in its half, and past the half's 45 minutes, how far past: the
            // whistles always come in stoppage time.
            const int tempo = static_cast<int>(e["tempo"]->numero), minuto = static_cast<int>(e["minuto"]->numero);
            EXPECT_EQ(tempo, metade + 1) << tipo << " at " << minuto;
            const valor_json& acrescimo = *e["acrescimo"];
            if (minuto < 45 * tempo) {
                EXPECT_EQ(acrescimo.tipo, valor_json::NULO) << tipo << " at " << minuto;
            } else {
                EXPECT_EQ(acrescimo.numero, minuto - 45 * tempo) << tipo << " at " << minuto;
            }
            if (tipo == "intervalo" || tipo == "fim_de_jogo") {
                EXPECT_GE(acrescimo.numero, 1) << tipo;
            }
            if (tipo == "intervalo") {
                ++metade;
                anterior = -1;  // the clock starts the second half at 45:00
                continue;
            }
            EXPECT_GE(instante, anterior) << tipo << " out of order";
            anterior = instante;
            if (tipo == "fim_de_jogo") {
                EXPECT_EQ(&e, &v["eventos"]->itens.back()) << "full time is the last event";
                continue;
            }
            ASSERT_EQ(e["lado"]->tipo, valor_json::TEXTO) << tipo;
            ++eventos[e["lado"]->texto == "mandante" ? 0 : 1][tipo];
        }
        EXPECT_EQ(metade, 1);
        for (int lado = 0; lado < 2; ++lado) {
            const char* nome = lado == 0 ? "mandante" : "visitante";
            SCOPED_TRACE(nome);
            const std::vector<valor_json>& elenco = (*v["jogadores"])[nome]->itens;
            ASSERT_EQ(elenco.size(), 11u);
            EXPECT_EQ(elenco[0]["linha"]->texto, "goleiro");
            std::map<std::string, double> soma;
            for (const valor_json& j : elenco) {
                for (const auto& [campo, valor] : j.membros)
                    if (valor.tipo == valor_json::NUMERO) soma[campo] += valor.numero;
                EXPECT_FALSE(j["nome"]->texto.empty());
                codigos[lado].insert(j["cod"]->numero);
            }
            const painel_lado& p = r.painel[lado];
            EXPECT_EQ(soma["gols"], r.placar[lado]);
            EXPECT_EQ(soma["chutes"], p.chutes);
            EXPECT_EQ(soma["passes_perdidos"], p.passes_errados);
            EXPECT_EQ(soma["desarmes"], p.desarmes);
            EXPECT_EQ(soma["impedimentos"], p.impedimentos);
            EXPECT_GT(soma["passes"], 20);
            EXPECT_EQ(eventos[lado]["gol"], r.placar[lado]);
            EXPECT_EQ(eventos[lado]["impedimento"], p.impedimentos);
            EXPECT_EQ(eventos[lado]["desarme"], p.desarmes);
            EXPECT_EQ(eventos[lado]["interceptacao"], r.painel[1 - lado].passes_errados);
        }
        for (const valor_json& e : v["eventos"]->itens) {
            if (e["lado"]->tipo != valor_json::TEXTO) continue;
            const int lado = e["lado"]->texto == "mandante" ? 0 : 1;
            const std::vector<valor_json>& quem = e["jogadores"]->itens;
            ASSERT_FALSE(quem.empty() && e["tipo"]->texto != "trave" && e["tipo"]->texto != "chute_fora");
            // The first player named acted for the event's side; a tackle or interception
            // names the loser of the ball second, a save the shooter.
            if (!quem.empty()) {
                EXPECT_TRUE(codigos[lado].count(quem[0].numero)) << e["tipo"]->texto;
            }
            if (quem.size() > 1) {
                EXPECT_TRUE(codigos[1 - lado].count(quem[1].numero)) << e["tipo"]->texto;
            }
        }
        // Each goal names its scorer by his code among his side's players, at the half and
        // the moment of its event, so a game joins it to its own records.
        std::vector<const valor_json*> eventos_de_gol;
        for (const valor_json& e : v["eventos"]->itens)
            if (e["tipo"]->texto == "gol") eventos_de_gol.push_back(&e);
        const std::vector<valor_json>& gols = v["gols"]->itens;
        ASSERT_EQ(gols.size(), eventos_de_gol.size());
        for (std::size_t i = 0; i < gols.size(); ++i) {
            const valor_json &g = gols[i], &e = *eventos_de_gol[i];
            ASSERT_TRUE(g["cod"] && g["tempo"] && g["segundo"] && g["acrescimo"]) << "goal " << i;
            EXPECT_EQ(g["lado"]->texto, e["lado"]->texto);
            EXPECT_TRUE(codigos[g["lado"]->texto == "mandante" ? 0 : 1].count(g["cod"]->numero)) << "goal " << i;
            EXPECT_EQ(g["cod"]->numero, e["jogadores"]->itens.at(0).numero);
            for (const char* chave : {"tempo", "minuto", "segundo"}) EXPECT_EQ(g[chave]->numero, e[chave]->numero);
            EXPECT_EQ(g["acrescimo"]->tipo, e["acrescimo"]->tipo);
            EXPECT_EQ(g["acrescimo"]->numero, e["acrescimo"]->numero);
        }
        const valor_json* estatisticas = v["estatisticas"];
        EXPECT_EQ((*(*estatisticas)["mandante"])["posse"]->numero + (*(*estatisticas)["visitante"])["posse"]->numero,
                  100);
    }
}

// The result line at full time, as the program prints it.
TEST(PartidasInteiras, TheResultLineNamesClubsScoreScorersAndPanels) {
    opcoes_partida o;
    o.semente = 6;
    const resultado_partida r = jogar_sem_tela(pt, lg, o);
    ASSERT_GT(r.placar[0] + r.placar[1], 0) << "seed 6 has goals with the default league";
    EXPECT_EQ(r.json.front(), '{');
    EXPECT_EQ(r.json.back(), '}');
    EXPECT_EQ(r.json.find('\n'), std::string::npos);
    const std::string placar = "\"placar\":[" + std::to_string(r.placar[0]) + "," + std::to_string(r.placar[1]) + "]";
    EXPECT_NE(r.json.find(placar), std::string::npos) << r.json;
    for (const gol_marcado& g : r.folha.gols_marcados) {
        const std::string gol = "\"minuto\":" + std::to_string(g.minuto);
        EXPECT_NE(r.json.find(gol), std::string::npos) << r.json;
    }
    char chutes[80];
    std::snprintf(chutes, sizeof chutes, "\"chutes\":%d", r.painel[1].chutes);
    EXPECT_NE(r.json.find(chutes), std::string::npos) << r.json;
    EXPECT_NE(r.json.find("\"mandante\":\""), std::string::npos);
    EXPECT_NE(r.json.find("\"visitante\":\""), std::string::npos);
}

}  // namespace
}  // namespace jogo
