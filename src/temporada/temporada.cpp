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

struct erro_temporada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a worker sends back: the score, then the match's result line.
struct resultado_do_filho {
    std::int32_t casa, fora;
};

// Plays one match in a match object of its own: its score, then its result line.
std::string jogar_uma(liga& lg, const partida_do_dia& p, std::uint32_t semente) {
    const auto pt = std::make_unique<partida>();
    opcoes_partida o;
    o.semente = semente;
    o.partida = &p;
    const resultado_partida r = jogar_sem_tela(*pt, lg, o);
    if (!r.ate_o_fim) throw std::runtime_error("the match did not reach full time");
    const resultado_do_filho placar{r.placar[0], r.placar[1]};
    return std::string(reinterpret_cast<const char*>(&placar), sizeof placar) + r.json;
}

// In a worker process: plays one match and sends its score and result line down `fd`.
int jogar_no_filho(liga& lg, const partida_do_dia& p, std::uint32_t semente, int fd) {
    try {
        const std::string saida = jogar_uma(lg, p, semente);
        return escrever_tudo(fd, saida.data(), saida.size()) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "partida: %s\n", e.what());
        return 1;
    }
}

// A bar on the terminal while the matches play; nothing when stderr is a file or a pipe.
class barra_progresso {
public:
    barra_progresso(std::FILE* f, long long total) : f_(f), total_(total), ativa_(isatty(fileno(f))) {}
    void mostrar(long long feitas) {
        const long long milesimos = feitas * 1000 / total_;
        if (!ativa_ || milesimos == mostrados_) return;
        mostrados_ = milesimos;
        const int cheias = static_cast<int>(feitas * LARGURA / total_);
        std::fprintf(f_, "\r[%s%s] %lld/%lld matches", std::string(cheias, '#').c_str(),
                     std::string(LARGURA - cheias, '.').c_str(), feitas, total_);
        std::fflush(f_);
    }
    void apagar() {
        if (ativa_ && mostrados_ >= 0) std::fprintf(f_, "\r%*s\r", LARGURA + 40, "");
        mostrados_ = -1;
    }

private:
    static constexpr int LARGURA = 40;
    std::FILE* f_;
    long long total_;
    bool ativa_;
    long long mostrados_ = -1;
};

// The division's clubs, their elevens and the fixtures of a season, set up once here
// so that broken data is refused before any match's process starts, and the league's
// warnings are said once on `erros`, not by every match.
struct temporada_montada {
    std::vector<clube_tabela> clubes;  // by place in the division
    std::vector<confronto> jogos;
    std::vector<partida_do_dia> partidas;
};

temporada_montada montar(liga& lg, int divisao, std::FILE* erros) {
    for (const std::string& a : ler_liga(lg, ".")) std::fprintf(erros, "partida: %s\n", a.c_str());
    std::vector<int> clubes;
    for (int k = 0; k < MAX_TIMES; ++k)
        if (lg.equipe[k].divisao == divisao) clubes.push_back(k);
    if (clubes.size() < 2)
        throw erro_temporada("division " + std::to_string(divisao) + " has " +
                             (clubes.empty() ? "no club" : "one club") +
                             " in data/config/times.txt (field divisao); a season needs two or more");
    temporada_montada t;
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

int jogar_temporadas(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros) {
    // Read once; every match is set up over it afresh, on a match object of its own.
    const auto liga_lida = std::make_unique<liga>();
    liga& lg = *liga_lida;
    const temporada_montada t = montar(lg, o.divisao, erros);
    const long long por_temporada = static_cast<long long>(t.partidas.size());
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
    barra_progresso barra(erros, por_temporada * o.temporadas);
    std::string erro_saida;  // why the output could not be written, which stops the season

    const auto receber = [&](long long tarefa, const std::string& saida_do_filho) -> std::string {
        resultado_do_filho r;
        if (saida_do_filho.size() <= sizeof r || saida_do_filho[sizeof r] != '{')
            return "sent a result that cannot be read";
        std::memcpy(&r, saida_do_filho.data(), sizeof r);
        const long long i = tarefa % por_temporada;
        placares[i] = {r.casa, r.fora};
        // The match's own line begins with its seed: the round goes before it.
        if (!o.projetar)
            std::fprintf(saida, "{\"rodada\":%d,%s\n", t.jogos[i].rodada, saida_do_filho.c_str() + sizeof r + 1);
        if (i + 1 == por_temporada) {
            tabela = classificar(t.clubes, t.jogos, placares);
            std::fprintf(saida, "%s\n", tabela_json(tabela).c_str());
            somar_temporada(proj, tabela, semente_da_temporada(tarefa));
        }
        // Each line is flushed: a full disk or a closed pipe stops the workers at once.
        erro_saida = erro_de_escrita(saida);
        if (!erro_saida.empty()) return "standard output: " + erro_saida;
        barra.mostrar(tarefa + 1);
        return "";
    };
    std::optional<falha_tarefa> falha;
    if (o.em_processos) {
        trabalho w;
        w.tarefas = por_temporada * o.temporadas;
        w.processos = o.processos;
        // A match takes well under a second, a few under the sanitizers: a worker this
        // late has hung.
        w.limite_s = 300;
        w.fazer = [&](long long tarefa, int fd) {
            return jogar_no_filho(lg, t.partidas[tarefa % por_temporada], semente_de(tarefa), fd);
        };
        w.receber = receber;
        // What is buffered now would be copied into every worker.
        std::fflush(saida);
        std::fflush(erros);
        falha = executar(w);
    } else {
        // The league is only read from here on: every thread plays over it.
        trabalho_em_fios w;
        w.tarefas = por_temporada * o.temporadas;
        w.fios = o.processos;
        w.fazer = [&](long long tarefa) {
            return jogar_uma(lg, t.partidas[tarefa % por_temporada], semente_de(tarefa));
        };
        w.receber = receber;
        falha = executar_em_fios(w);
    }
    barra.apagar();
    if (!erro_saida.empty()) {
        std::fprintf(erros, "partida: standard output: %s\n", erro_saida.c_str());
        return 1;
    }
    if (falha) {
        const confronto& j = t.jogos[falha->tarefa % por_temporada];
        std::string temporada;
        if (o.temporadas > 1) temporada = " of season " + std::to_string(falha->tarefa / por_temporada + 1);
        std::fprintf(erros,
                     "partida: the %s playing match %lld%s (round %d, %s against %s, --semente %u) %s; "
                     "the season is not finished\n",
                     o.em_processos ? "process" : "thread", falha->tarefa % por_temporada + 1, temporada.c_str(), j.rodada, t.clubes[j.mandante].nome.c_str(),
                     t.clubes[j.visitante].nome.c_str(), semente_de(falha->tarefa), falha->como.c_str());
        std::fflush(saida);
        return 1;
    }
    if (o.projetar) {
        std::fprintf(saida, "%s\n", projecao_json(proj).c_str());
        std::fputs(projecao_texto(proj).c_str(), erros);
    } else {
        std::fputs(tabela_texto(tabela).c_str(), erros);
    }
    std::fflush(saida);
    return 0;
}

}  // namespace jogo
