// Reading of the five league tables: clubs, players, keepers, stadiums, manager.
#include "data/leitura.h"

#include "data/leitor.h"
#include "data/limpar_nome.h"
#include "data/tabelas.h"

namespace jogo {

void ler_times(const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    for (int i = 0; i < MAX_TIMES; ++i) {
        times& t = equipe[i];
        l.registro(i + 1);
        t.cod = l.inteiro("cod");
        l.palavra("nome", t.nome);
        l.palavra("abrev", t.abrev);
        t.joga = l.inteiro("joga");
        t.dinheiro = l.inteiro("dinheiro");
        // Picks the ground for the crowd and the panel.
        t.home = l.inteiro_entre("home", 0, MAX_ESTADIOS - 1);
        l.palavra("miniescudo", t.miniescudo);
        l.palavra("escudo", t.escudo);
        l.palavra("cor1", t.cor1);
        l.palavra("cor2", t.cor2);
        l.palavra("cor3", t.cor3);
        t.divisao = l.inteiro("divisao");
    }
    for (times& t : equipe) limpar_nome(t.nome, maiusculas::mantidas);
}

// level and xp stand before lesao in the file.
void ler_jogadores(const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    for (int i = 0; i < MAX_JOGADORES; ++i) {
        jogadores& j = jogador[i];
        l.registro(i + 1);
        j.cod = l.inteiro("cod");
        l.palavra("nome", j.nome);
        j.amarelo = l.inteiro("amarelo");
        j.vermelho = l.inteiro("vermelho");
        j.suspensao = l.inteiro("suspensao");
        j.level = l.inteiro("level");
        j.xp = l.inteiro("xp");
        j.lesao = l.inteiro("lesao");
        j.numero = l.inteiro("numero");
        j.velocidade = l.inteiro("velocidade");
        j.peso = l.inteiro("peso");
        j.forca = l.inteiro("forca");
        j.resistencia = l.inteiro("resistencia");
        j.chute = l.inteiro("chute");
        j.passe = l.inteiro("passe");
        j.finta = l.inteiro("finta");
        j.cruzamento = l.inteiro("cruzamento");
        j.cabeceio = l.inteiro("cabeceio");
        j.desarme = l.inteiro("desarme");
        j.intercep = l.inteiro("intercep");
        j.posicao = l.inteiro("posicao");
        j.codtime = l.inteiro("codtime");
    }
    for (jogadores& j : jogador) limpar_nome(j.nome, maiusculas::dobradas);
}

void ler_goleiros(const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    for (int i = 0; i < MAX_GOLEIROS; ++i) {
        goleiros& g = goleiro[i];
        l.registro(i + 1);
        g.cod = l.inteiro("cod");
        l.palavra("nome", g.nome);
        g.amarelo = l.inteiro("amarelo");
        g.vermelho = l.inteiro("vermelho");
        g.suspensao = l.inteiro("suspensao");
        g.level = l.inteiro("level");
        g.xp = l.inteiro("xp");
        g.lesao = l.inteiro("lesao");
        g.numero = l.inteiro("numero");
        g.peso = l.inteiro("peso");
        l.palavra("altura", g.altura);
        g.forca = l.inteiro("forca");
        g.resistencia = l.inteiro("resistencia");
        g.defesa = l.inteiro("defesa");
        g.reflexo = l.inteiro("reflexo");
        g.saidagol = l.inteiro("saidagol");
        g.penalti = l.inteiro("penalti");
        g.codtime = l.inteiro("codtime");
    }
    for (goleiros& g : goleiro) limpar_nome(g.nome, maiusculas::dobradas);
}

void ler_estadios(const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    for (int i = 0; i < MAX_ESTADIOS; ++i) {
        estadios& e = estadio[i];
        l.registro(i + 1);
        e.cod = l.inteiro("cod");
        l.palavra("nome", e.nome);
        l.palavra("local", e.local);
        e.capacidade = l.inteiro("capacidade");
        e.preco = l.real("preco");
    }
    for (estadios& e : estadio) limpar_nome(e.nome, maiusculas::mantidas);
    for (estadios& e : estadio) limpar_nome(e.local, maiusculas::mantidas);
}

// The manager's name is shown nowhere and stays as written.
void ler_player(const arquivo_dados& a) {
    leitor l(a.caminho, a.exibido);
    player.codtime = l.inteiro("codtime");
    player.habilidade = l.inteiro("habilidade");
    l.palavra("nome", player.nome);
    player.apoiotorcida = l.inteiro("apoiotorcida");
}

}  // namespace jogo
