// A division's seasons: every match in a worker process of its own, the lines and
// tables printed in the order played.
#include "temporada/temporada.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comum/barra_progresso.h"
#include "comum/escrita.h"
#include "comum/fios.h"
#include "comum/trabalhadores.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formato.h"
#include "data/latin1.h"
#include "data/liga.h"
#include "quadro/partida_sem_tela.h"
#include "quadro/sumula.h"
#include "temporada/calendario.h"
#include "temporada/projecao.h"
#include "temporada/tabela.h"

namespace jogo {

namespace {

// What a worker sends back: each side's goals and panel, then the match's result line.
struct resultado_do_filho {
    lado_disputado lados[2];
};

// Plays one match in a match object of its own: its numbers, then its result line.
std::string jogar_uma(liga& lg, const partida_do_dia& p, std::uint32_t semente) {
    const auto pt = std::make_unique<partida>();
    opcoes_partida o;
    o.semente = semente;
    o.partida = &p;
    o.assistida = false;  // a season's matches are only their results
    const resultado_partida r = jogar_sem_tela(*pt, lg, o);
    if (!r.ate_o_fim) throw std::runtime_error("the match did not reach full time");
    resultado_do_filho numeros{};
    int posse[2];
    posse_inteira(*pt, posse[0], posse[1]);  // as the line gives it
    for (int lado = 0; lado < 2; ++lado) {
        const painel_lado& c = r.painel[lado];
        numeros.lados[lado] = {r.placar[lado], posse[lado], c.chutes, c.passes_errados, c.impedimentos, c.desarmes};
    }
    return std::string(reinterpret_cast<const char*>(&numeros), sizeof numeros) + r.json;
}

// In a worker process: plays one match and sends its numbers and result line down `fd`.
int jogar_no_filho(liga& lg, const partida_do_dia& p, std::uint32_t semente, int fd) {
    try {
        const std::string saida = jogar_uma(lg, p, semente);
        return escrever_tudo(fd, saida.data(), saida.size()) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "partida: %s\n", e.what());
        return 1;
    }
}

// The division's clubs, their elevens and the fixtures of a season, set up once here
// so that what would stop a match is refused before any match is played.
struct temporada_montada {
    std::vector<clube_tabela> clubes;  // by place in the division
    std::vector<int> linhas;           // each one's row of the league's club table
    std::vector<confronto> jogos;
    std::vector<partida_do_dia> partidas;
};

temporada_montada montar(liga& lg, int divisao) {
    std::vector<int> clubes;
    for (int k = 0; k < MAX_TIMES; ++k)
        if (lg.equipe[k].divisao == divisao) clubes.push_back(k);
    if (clubes.size() < 2)
        throw erro_temporada("division " + std::to_string(divisao) + " has " +
                             (clubes.empty() ? "no club" : "one club") +
                             " in data/config/times.txt (field divisao); a season needs two or more");
    temporada_montada t;
    t.linhas = clubes;
    std::vector<escalacao> elencos;
    for (const int c : clubes) {
        t.clubes.push_back({lg.equipe[c].cod, latin1_para_utf8(lg.nome_escrito_clube[c])});
        elencos.push_back(escalar_clube(lg, c, 0));
    }
    t.jogos = calendario(static_cast<int>(clubes.size()));
    for (const confronto& j : t.jogos)
        t.partidas.push_back(
            dia_de_jogo(clubes[j.mandante], clubes[j.visitante], elencos[j.mandante], elencos[j.visitante], 0, 0));
    // Each fixture set up once here, on a match of its own, refuses what would stop a match.
    const auto prova = std::make_unique<partida>();
    for (const partida_do_dia& p : t.partidas) aplicar_partida(*prova, lg, p);
    return t;
}

}  // namespace

std::optional<falha_temporadas> jogar_temporadas(liga& lg, const opcoes_temporada& o, destino_temporadas& d) {
    const temporada_montada t = montar(lg, o.divisao);
    const long long por_temporada = static_cast<long long>(t.partidas.size());
    const long long total = por_temporada * o.temporadas;
    // Season k plays from seed N + k (wrapping round); each of its matches from a seed of its own.
    const auto semente_da_temporada = [&](long long tarefa) {
        return o.semente + static_cast<std::uint32_t>(tarefa / por_temporada);
    };
    const auto semente_de = [&](long long tarefa) {
        return semente_da_partida(semente_da_temporada(tarefa), static_cast<int>(tarefa % por_temporada));
    };
    projecao proj;
    proj.divisao = o.divisao;
    std::vector<placar> placares(t.partidas.size());
    std::vector<linha_tabela> tabela;
    std::optional<falha_temporadas> parada;  // the destination's own stop: output lost or asked for

    const auto receber = [&](long long tarefa, const std::string& saida_do_filho) -> std::string {
        resultado_do_filho r;
        if (saida_do_filho.size() <= sizeof r || saida_do_filho[sizeof r] != '{')
            return "sent a result that cannot be read";
        std::memcpy(&r, saida_do_filho.data(), sizeof r);
        const long long i = tarefa % por_temporada;
        const int temporada = static_cast<int>(tarefa / por_temporada);
        const confronto& j = t.jogos[i];
        placares[i] = {r.lados[0].gols, r.lados[1].gols};
        std::string erro;
        // The match's own line begins with its seed: the round goes before it.
        if (!o.projetar)
            erro = d.linha("{\"rodada\":" + std::to_string(j.rodada) + "," + std::string(saida_do_filho, sizeof r + 1));
        if (erro.empty() && d.jogo) {
            const jogo_disputado feito{temporada,
                                       static_cast<int>(i),
                                       j.rodada,
                                       semente_de(tarefa),
                                       t.linhas[static_cast<std::size_t>(j.mandante)],
                                       t.linhas[static_cast<std::size_t>(j.visitante)],
                                       {r.lados[0], r.lados[1]}};
            erro = d.jogo(feito);
        }
        if (erro.empty() && i + 1 == por_temporada) {
            tabela = classificar(t.clubes, t.jogos, placares);
            erro = d.linha(tabela_json(tabela));
            if (erro.empty() && d.tabela) erro = d.tabela(temporada, semente_da_temporada(tarefa), tabela, t.linhas);
            somar_temporada(proj, tabela, semente_da_temporada(tarefa));
        }
        if (!erro.empty()) {
            parada = falha_temporadas{erro, false};
            return erro;
        }
        if (d.progresso && !d.progresso(tarefa + 1, total)) {
            parada = falha_temporadas{
                "stopped when asked, after " + std::to_string(tarefa + 1) + " of " + std::to_string(total) + " matches",
                true};
            return parada->mensagem;
        }
        return "";
    };
    std::optional<falha_tarefa> falha;
    if (o.em_processos) {
        trabalho w;
        w.tarefas = total;
        w.processos = o.processos;
        // A match takes well under a second, a few under the sanitizers: a worker this
        // late has hung.
        w.limite_s = 300;
        w.fazer = [&](long long tarefa, int fd) {
            return jogar_no_filho(lg, t.partidas[tarefa % por_temporada], semente_de(tarefa), fd);
        };
        w.receber = receber;
        falha = executar(w);
    } else {
        trabalho_em_fios w;
        w.tarefas = total;
        w.fios = o.processos;
        w.fazer = [&](long long tarefa) {
            return jogar_uma(lg, t.partidas[tarefa % por_temporada], semente_de(tarefa));
        };
        w.receber = receber;
        falha = executar_em_fios(w);
    }
    if (parada) return parada;
    if (falha) {
        const confronto& j = t.jogos[falha->tarefa % por_temporada];
        std::string temporada;
        if (o.temporadas > 1) temporada = " of season " + std::to_string(falha->tarefa / por_temporada + 1);
        char onde[64];
        std::snprintf(onde, sizeof onde, "%lld", falha->tarefa % por_temporada + 1);
        return falha_temporadas{std::string("the ") + (o.em_processos ? "process" : "thread") + " playing match " +
                                    onde + temporada + " (round " + std::to_string(j.rodada) + ", " +
                                    t.clubes[j.mandante].nome + " against " + t.clubes[j.visitante].nome +
                                    ", --semente " + std::to_string(semente_de(falha->tarefa)) + ") " + falha->como +
                                    "; the season is not finished",
                                false};
    }
    if (o.projetar) {
        const std::string erro = d.linha(projecao_json(proj));
        if (!erro.empty()) return falha_temporadas{erro, false};
        d.texto_final = projecao_texto(proj);
    } else {
        d.texto_final = tabela_texto(tabela);
    }
    return std::nullopt;
}

int mostrar_temporadas(std::FILE* saida, std::FILE* erros,
                       const std::function<std::optional<falha_temporadas>(destino_temporadas&)>& jogar) {
    barra_progresso barra(erros);
    bool saida_falhou = false;
    destino_temporadas d;
    d.linha = [&](const std::string& linha) -> std::string {
        std::fprintf(saida, "%s\n", linha.c_str());
        // Each line is flushed: a full disk or a closed pipe stops the matches at once.
        const std::string erro = erro_de_escrita(saida);
        if (erro.empty()) return "";
        saida_falhou = true;
        return "standard output: " + erro;
    };
    d.progresso = [&](long long feitas, long long total) {
        barra.mostrar(feitas, total);
        return true;
    };
    // What is buffered now would be copied into every worker process.
    std::fflush(saida);
    std::fflush(erros);
    const std::optional<falha_temporadas> falha = jogar(d);
    barra.apagar();
    if (falha) {
        std::fprintf(erros, "partida: %s\n", falha->mensagem.c_str());
        if (!saida_falhou) std::fflush(saida);
        return 1;
    }
    std::fputs(d.texto_final.c_str(), erros);
    std::fflush(saida);
    return 0;
}

int jogar_temporadas(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros) {
    // Read once; every match is set up over it afresh, on a match object of its own.
    const auto liga_lida = std::make_unique<liga>();
    liga& lg = *liga_lida;
    for (const std::string& a : ler_liga(lg, o.raiz)) std::fprintf(erros, "partida: %s\n", a.c_str());
    return mostrar_temporadas(saida, erros, [&](destino_temporadas& d) { return jogar_temporadas(lg, o, d); });
}

}  // namespace jogo
