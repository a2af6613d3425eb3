// The match sheet and its JSON line.
#include "quadro/sumula.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "comum/escritor_json.h"
#include "core/acrescimo.h"
#include "core/partida.h"
#include "sim/posse.h"
#include "sim/regras.h"
#include "data/latin1.h"
#include "data/liga.h"
#include "quadro/quadro.h"

namespace jogo {

void anotador::comecar(const partida&) {
    folha_ = sumula{};
    chutador_[0] = chutador_[1] = 0;
    ultimo_chute_ = -1;
}

const char* nome_escrito_de(const partida& pt, int cod, bool goleiro) {
    if (goleiro) {
        const int i = cod - PRIMEIRO_COD_GOLEIRO;
        return i >= 0 && i < MAX_GOLEIROS ? pt.liga->nome_escrito_goleiro[i] : "";
    }
    return cod >= 1 && cod <= MAX_JOGADORES ? pt.liga->nome_escrito_jogador[cod - 1] : "";
}

int codigo_do_jogador(const partida& pt, int lado, int slot) {
    if (slot == GOLEIRO_NOS_NUMEROS) return pt.lados[lado].goleiro[0].cod;
    return pt.lados[lado].jogador[slot].cod;
}

// Each event is stamped with the clock as its frame ends, after the frame's tick, as the
// sheet always has (the result lines on record hold it): half time, whose frame puts the
// clock to 45:00, keeps the clock of its whistle, and a substitution, made before the
// tick's play, the clock it was made at, as the side's players in the line tell it.
void anotador::anotar(const partida& pt, const ocorrido& o, int lado, std::vector<int> jogadores) {
    if (o.o_que == ocorrido::tipo::intervalo || o.o_que == ocorrido::tipo::substituicao)
        folha_.eventos.push_back({o.periodo, o.min, o.seg, lado, o.o_que, std::move(jogadores)});
    else
        folha_.eventos.push_back({pt.periodo, pt.min, pt.seg, lado, o.o_que, std::move(jogadores)});
    evento& e = folha_.eventos.back();
    switch (o.o_que) {
        case ocorrido::tipo::chute:
        case ocorrido::tipo::gol:
        case ocorrido::tipo::chute_fora:
        case ocorrido::tipo::trave:
        case ocorrido::tipo::defesa:
        case ocorrido::tipo::desarme:
        case ocorrido::tipo::interceptacao:
            if (!o.tem_lugar || lado < 0) break;
            e.tem_lugar = true;
            // The side's end is the one it played toward in the half the event was told in.
            e.lugar = em_metros(o.lugar_x, o.lugar_y, (lado == 0) == (o.periodo == 1));
            e.de_cabeca = o.o_que == ocorrido::tipo::chute && o.de_cabeca;
            e.bloqueio = o.o_que == ocorrido::tipo::interceptacao && o.de_chute;
            e.rebote = o.o_que == ocorrido::tipo::defesa && o.rebote;
            break;
        default: break;
    }
}

// The place of an event among the frame's on the sheet: the ball won (by the side that
// lost it, then the side that won it, slot by slot), shots and goals, the keepers'
// catches, offside, a ball off the post or out for a goal kick, the whistles. The passes
// and duels are only counted (contar), not listed.
static int ordem_na_folha(const ocorrido& o) {
    using t = ocorrido::tipo;
    switch (o.o_que) {
        case t::interceptacao: return 0 * 1000 + (1 - o.lado) * 100 + o.outro * 2;
        case t::desarme: return 0 * 1000 + o.lado * 100 + o.slot * 2 + 1;
        case t::chute:
        case t::gol: return 1 * 1000 + o.lado * 100 + o.slot * 2 + (o.o_que == t::gol);
        case t::defesa: return 2 * 1000 + o.lado * 100;
        case t::impedimento: return 3 * 1000 + o.lado * 100 + o.slot * 2;
        case t::trave: return 4000;
        case t::chute_fora: return 4001;
        case t::intervalo: return 4002;
        case t::fim_de_jogo: return 4003;
        case t::passe:
        case t::cruzamento:
        case t::disputa:
        case t::reinicio: return 5000;
        case t::formacao:
        case t::substituicao: return -1;  // an order is played before the tick's play
    }
    return 5000;
}

void anotador::observar(const partida& pt) {
    // Nearly every frame tells none or one: only more are put in order, on a copy.
    const std::vector<ocorrido>* ocorridos = &pt.ocorridos;
    std::vector<ocorrido> em_ordem;
    if (pt.ocorridos.size() > 1) {
        em_ordem = pt.ocorridos;
        std::stable_sort(em_ordem.begin(), em_ordem.end(),
                         [](const ocorrido& a, const ocorrido& b) { return ordem_na_folha(a) < ordem_na_folha(b); });
        ocorridos = &em_ordem;
    }
    // A ball off the post or wide is the last shot's.
    const auto do_chute = [&]() -> std::vector<int> {
        if (ultimo_chute_ < 0) return {};
        return {chutador_[ultimo_chute_]};
    };
    for (const ocorrido& o : *ocorridos) {
        const int lado = o.lado;
        switch (o.o_que) {
            case ocorrido::tipo::interceptacao:
                // The line names the man the side's ball is with at the frame's end: the one
                // who cut it out, or the team-mate he played it on to at once.
                anotar(pt, o, lado, {codigo_do_jogador(pt, lado, pt.jogador_bola), codigo_do_jogador(pt, 1 - lado, o.outro)});
                break;
            case ocorrido::tipo::desarme:
                anotar(pt, o, lado, {codigo_do_jogador(pt, lado, o.slot), codigo_do_jogador(pt, 1 - lado, o.outro)});
                break;
            case ocorrido::tipo::chute:
                chutador_[lado] = codigo_do_jogador(pt, lado, o.slot);
                ultimo_chute_ = lado;
                anotar(pt, o, lado, {chutador_[lado]});
                break;
            case ocorrido::tipo::gol: {
                // The scorer is the player the side's ball was with when it went in.
                const jogadores& autor = pt.lados[lado].jogador[o.slot];
                folha_.gols_marcados.push_back(
                    {lado, autor.cod, nome_escrito_de(pt, autor.cod, false), pt.periodo, pt.min, pt.seg});
                anotar(pt, o, lado, {codigo_do_jogador(pt, lado, o.slot)});
                break;
            }
            case ocorrido::tipo::defesa: {
                std::vector<int> quem{codigo_do_jogador(pt, lado, GOLEIRO_NOS_NUMEROS)};
                if (o.de_chute && chutador_[1 - lado]) quem.push_back(chutador_[1 - lado]);
                anotar(pt, o, lado, quem);
                break;
            }
            case ocorrido::tipo::impedimento:
                anotar(pt, o, lado, {codigo_do_jogador(pt, lado, o.slot)});
                break;
            case ocorrido::tipo::trave:
                anotar(pt, o, ultimo_chute_, do_chute());
                break;
            case ocorrido::tipo::chute_fora:
                anotar(pt, o, ultimo_chute_, do_chute());
                break;
            case ocorrido::tipo::intervalo: anotar(pt, o, -1, {}); break;
            case ocorrido::tipo::fim_de_jogo: anotar(pt, o, -1, {}); break;
            case ocorrido::tipo::substituicao:
                anotar(pt, o, lado, {o.outro, o.saiu});
                break;
            case ocorrido::tipo::formacao: {
                std::vector<int> dez;
                for (int i = 0; i < 10; ++i) dez.push_back(codigo_do_jogador(pt, lado, i));
                anotar(pt, o, lado, dez);
                folha_.eventos.back().formacao = o.outro;
                break;
            }
            case ocorrido::tipo::passe:
            case ocorrido::tipo::cruzamento:
            case ocorrido::tipo::disputa:
            case ocorrido::tipo::reinicio: break;
        }
    }
}

painel_lado painel_do_lado(const partida& pt, int lado) {
    int posse[2];
    percentuais_posse(pt.lados[0].posse, pt.lados[1].posse, posse[0], posse[1]);
    const figuras_lado& f = pt.lados[lado].figuras;
    return {posse[lado], f.chutes, f.passes_errados, f.impedimentos, f.desarmes};
}

void posse_inteira(const partida& pt, int& casa, int& fora) {
    const long long h = pt.lados[0].posse, a = pt.lados[1].posse;
    casa = static_cast<int>((200 * h + (h + a)) / (2 * (h + a)));  // to the nearer whole percent
    fora = 100 - casa;
}

namespace {

void painel_json(escritor_json& j, const painel_lado& p) {
    j.objeto()
        .chave("posse").inteiro(p.posse)
        .chave("chutes").inteiro(p.chutes)
        .chave("passes_errados").inteiro(p.passes_errados)
        .chave("impedimentos").inteiro(p.impedimentos)
        .chave("desarmes").inteiro(p.desarmes)
        .fim();
}

}  // namespace

namespace {

const char* const LADOS[2] = {"mandante", "visitante"};

void lado_json(escritor_json& j, int lado) {
    if (lado < 0)
        j.nulo();
    else
        j.texto(LADOS[lado]);
}

void clube_json(const partida& pt, escritor_json& j, int lado) {
    const int k = pt.lados[lado].clube;
    j.objeto()
        .chave("cod")
        .inteiro(pt.liga->equipe[k].cod)
        .chave("abrev")
        .texto(latin1_para_utf8(pt.liga->equipe[k].abrev))
        .chave("nome")
        .texto(latin1_para_utf8(pt.liga->nome_escrito_clube[k]))
        .chave("formacao")
        .inteiro(pt.lados[lado].formacao)
        .fim();
}

const char* const LINHAS[3] = {"defesa", "meio", "ataque"};

// When it happened: the half, the match clock, and the minutes into the half's stoppage
// time (null before its 45 minutes are up), so that the first half's 46th minute is
// never taken for the second half's.
void momento_json(escritor_json& j, int tempo, int minuto, int segundo) {
    j.chave("tempo").inteiro(tempo).chave("minuto").inteiro(minuto).chave("segundo").inteiro(segundo);
    const int acrescimo = minutos_de_acrescimo(tempo, minuto);
    j.chave("acrescimo");
    if (acrescimo < 0)
        j.nulo();
    else
        j.inteiro(acrescimo);
}

// The substitution that brought on (or took off) side `l`'s man of code `cod`.
const substituicao_feita* entrada_de(const lado_da_partida& l, int cod, bool goleiro) {
    for (int i = 0; i < l.num_substituicoes; ++i)
        if (l.substituicoes[i].entrou == cod && l.substituicoes[i].goleiro == goleiro) return &l.substituicoes[i];
    return nullptr;
}
const substituicao_feita* saida_de(const lado_da_partida& l, int cod, bool goleiro) {
    for (int i = 0; i < l.num_substituicoes; ++i)
        if (l.substituicoes[i].saiu == cod && l.substituicoes[i].goleiro == goleiro) return &l.substituicoes[i];
    return nullptr;
}

// The man at slot `slot` of side `lado` now, the keeper at GOLEIRO_NOS_NUMEROS.
homem_da_sumula em_campo(const partida& pt, int lado, int slot) {
    const lado_da_partida& l = pt.lados[lado];
    homem_da_sumula h{};
    h.goleiro = slot == GOLEIRO_NOS_NUMEROS;
    h.cod = codigo_do_jogador(pt, lado, slot);
    h.numero = h.goleiro ? l.goleiro[0].numero : l.jogador[slot].numero;
    h.posicao = h.goleiro ? -1 : l.jogador[slot].posicao;
    h.numeros = &l.numeros[slot];
    if (!h.goleiro) h.folego = l.folego[slot];
    h.entrou = entrada_de(l, h.cod, h.goleiro);
    return h;
}

// The man side `lado` took off in `s`, as he went: he waits on the bench.
homem_da_sumula fora_de_campo(const partida& pt, int lado, const substituicao_feita& s) {
    const lado_da_partida& l = pt.lados[lado];
    homem_da_sumula h{};
    h.cod = s.saiu;
    h.goleiro = s.goleiro;
    if (h.goleiro) {
        for (int i = 0; i < l.num_goleiros; ++i)
            if (l.goleiro[i].cod == h.cod) h.numero = l.goleiro[i].numero;
    } else {
        for (int i = 0; i < l.num_jogadores; ++i)
            if (l.jogador[i].cod == h.cod) h.numero = l.jogador[i].numero, h.posicao = l.jogador[i].posicao;
    }
    h.numeros = &s.numeros;
    h.folego = s.folego;
    h.entrou = entrada_de(l, h.cod, h.goleiro);
    h.saiu = &s;
    return h;
}

// The man side `lado` brought on in `s`: on the pitch still, or off again.
homem_da_sumula que_entrou(const partida& pt, int lado, const substituicao_feita& s) {
    const lado_da_partida& l = pt.lados[lado];
    if (const substituicao_feita* fora = saida_de(l, s.entrou, s.goleiro)) return fora_de_campo(pt, lado, *fora);
    if (s.goleiro) return em_campo(pt, lado, GOLEIRO_NOS_NUMEROS);
    int slot = 0;
    while (slot < 9 && l.jogador[slot].cod != s.entrou) ++slot;
    return em_campo(pt, lado, slot);
}

void jogador_json(const partida& pt, escritor_json& j, const homem_da_sumula& h) {
    const numeros_jogador& n = *h.numeros;
    j.objeto()
        .chave("cod")
        .inteiro(h.cod)
        .chave("nome")
        .texto(latin1_para_utf8(nome_escrito_de(pt, h.cod, h.goleiro)))
        .chave("numero")
        .inteiro(h.numero)
        .chave("linha")
        .texto(h.goleiro                         ? "goleiro"
               : h.posicao >= 0 && h.posicao < 3 ? LINHAS[h.posicao]
                                                 : "meio")
        .chave("gols")
        .inteiro(n.gols)
        .chave("chutes")
        .inteiro(n.chutes)
        .chave("passes")
        .inteiro(n.passes)
        .chave("passes_perdidos")
        .inteiro(n.passes_perdidos)
        .chave("desarmes")
        .inteiro(n.desarmes)
        .chave("impedimentos")
        .inteiro(n.impedimentos);
    if (h.goleiro) j.chave("defesas").inteiro(n.defesas);
    // What he had left at the end (or as he went off), in percent, where the rules
    // profile tires the players.
    if (!h.goleiro && pt.liga->regras[peso::resistencia] > 0)
        j.chave("folego").inteiro(static_cast<int>(std::lround(100.0 * h.folego)));
    for (const auto& [chave, s] : {std::pair{"entrou", h.entrou}, std::pair{"saiu", h.saiu}}) {
        if (!s) continue;
        j.chave(chave).objeto();
        momento_json(j, s->periodo, s->min, s->seg);
        j.fim();
    }
    j.fim();
}

void elenco_json(const partida& pt, escritor_json& j, int lado) {
    j.lista();
    for (const homem_da_sumula& h : homens_do_lado(pt, lado)) jogador_json(pt, j, h);
    j.fim();
}

void evento_json(escritor_json& j, const evento& e) {
    j.objeto();
    momento_json(j, e.tempo, e.minuto, e.segundo);
    j.chave("lado");
    lado_json(j, e.lado);
    j.chave("tipo").texto(nome_do_evento(e.tipo));
    if (e.tipo == tipo_evento::formacao) j.chave("formacao").inteiro(e.formacao);
    j.chave("jogadores").lista();
    for (const int cod : e.jogadores) j.inteiro(cod);
    j.fim();
    if (e.tem_lugar) j.chave("x").decimal(e.lugar.x, 1).chave("y").decimal(e.lugar.y, 1);
    if (e.de_cabeca) j.chave("cabeca").logico(true);
    if (e.bloqueio) j.chave("bloqueio").logico(true);
    if (e.rebote) j.chave("rebote").logico(true);
    j.fim();
}

}  // namespace

std::vector<homem_da_sumula> homens_do_lado(const partida& pt, int lado) {
    const lado_da_partida& l = pt.lados[lado];
    std::vector<homem_da_sumula> homens;
    for (int k = 0; k <= 10; ++k) {
        homem_da_sumula h = em_campo(pt, lado, k == 0 ? GOLEIRO_NOS_NUMEROS : k - 1);
        if (const substituicao_feita* s = h.entrou) {
            while (const substituicao_feita* antes = entrada_de(l, s->saiu, s->goleiro)) s = antes;
            h = fora_de_campo(pt, lado, *s);
        }
        homens.push_back(h);
    }
    for (int i = 0; i < l.num_substituicoes; ++i) homens.push_back(que_entrou(pt, lado, l.substituicoes[i]));
    return homens;
}

std::string sumula_json(const partida& pt, const sumula& s, unsigned semente) {
    escritor_json j;
    j.objeto().chave("semente").inteiro(semente);
    // The rules profile played, when the league has one: lines played under other weights
    // are other matches.
    if (pt.liga->regras.lido) j.chave("regras").texto(pt.liga->regras.assinatura);
    j.chave("mandante")
        .texto(latin1_para_utf8(pt.liga->nome_escrito_clube[pt.lados[0].clube]))
        .chave("visitante")
        .texto(latin1_para_utf8(pt.liga->nome_escrito_clube[pt.lados[1].clube]))
        .chave("placar")
        .lista()
        .inteiro(pt.lados[0].figuras.gols)
        .inteiro(pt.lados[1].figuras.gols)
        .fim();
    // How the match ended, and when: a match left before full time (Escape, the close
    // button, a signal, a recording cut short) is no result, and says so.
    j.chave("fim").objeto().chave("motivo").texto(pt.apito_final ? "apito_final" : "interrompida");
    momento_json(j, primeiro_tempo(pt) ? 1 : 2, pt.min, pt.seg);
    j.fim();
    j.chave("gols").lista();
    for (const gol_marcado& g : s.gols_marcados) {
        j.objeto().chave("lado");
        lado_json(j, g.lado);
        j.chave("cod").inteiro(g.cod).chave("autor").texto(latin1_para_utf8(g.autor.c_str()));
        momento_json(j, g.tempo, g.minuto, g.segundo);
        j.fim();
    }
    j.fim();
    painel_lado paineis[2] = {painel_do_lado(pt, 0), painel_do_lado(pt, 1)};
    posse_inteira(pt, paineis[0].posse, paineis[1].posse);
    j.chave("estatisticas").objeto().chave("mandante");
    painel_json(j, paineis[0]);
    j.chave("visitante");
    painel_json(j, paineis[1]);
    j.fim().chave("clubes").objeto().chave("mandante");
    clube_json(pt, j, 0);
    j.chave("visitante");
    clube_json(pt, j, 1);
    j.fim().chave("publico").inteiro(pt.publico).chave("renda").decimal(static_cast<double>(pt.renda), 2);
    j.chave("jogadores").objeto().chave("mandante");
    elenco_json(pt, j, 0);
    j.chave("visitante");
    elenco_json(pt, j, 1);
    j.fim().chave("eventos").lista();
    for (const evento& e : s.eventos) evento_json(j, e);
    j.fim().fim();
    return j.resultado();
}

}  // namespace jogo
