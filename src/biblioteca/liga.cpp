// The league through the C interface: opened from its folder, its clubs listed and found.
#include "biblioteca/interno.h"
#include "data/latin1.h"

using jogo::biblioteca::copiar_utf8;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

extern "C" {

int partida_liga_abrir(const char* pasta, partida_liga** liga, partida_erro* erro) {
    if (!liga) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "no place for the league (liga is NULL)");
    *liga = nullptr;
    if (!pasta) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "no folder (pasta is NULL)");
    return guardar(erro, [&] {
        auto nova = std::make_unique<partida_liga>();
        nova->lg = std::make_unique<jogo::liga>();
        for (const std::string& aviso : jogo::ler_liga(*nova->lg, pasta)) nova->avisos += aviso + "\n";
        nova->impressao = jogo::impressao_da_liga(pasta);
        const jogo::liga& lg = *nova->lg;
        for (int k = 0; k < jogo::MAX_TIMES; ++k) {
            if (lg.equipe[k].nome[0] == '\0') continue;
            nova->clubes.push_back(k);
            std::vector<int>& elenco = nova->elencos.emplace_back();
            for (int g = 0; g < jogo::MAX_GOLEIROS; ++g)
                if (lg.goleiro[g].cod != 0 && lg.goleiro[g].codtime == lg.equipe[k].cod) elenco.push_back(-1 - g);
            for (int j = 0; j < jogo::MAX_JOGADORES; ++j)
                if (lg.jogador[j].cod != 0 && lg.jogador[j].codtime == lg.equipe[k].cod) elenco.push_back(j);
        }
        *liga = nova.release();
        return ok(erro);
    });
}

void partida_liga_fechar(partida_liga* liga) { delete liga; }

const char* partida_liga_avisos(const partida_liga* liga) { return liga ? liga->avisos.c_str() : ""; }

const char* partida_liga_regras(const partida_liga* liga) { return liga ? liga->lg->regras.assinatura.c_str() : ""; }

int partida_liga_num_clubes(const partida_liga* liga) { return liga ? static_cast<int>(liga->clubes.size()) : 0; }

int partida_liga_clube(const partida_liga* liga, int indice, partida_clube* clube, partida_erro* erro) {
    if (!liga || !clube) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga or clube is NULL");
    if (indice < 0 || indice >= partida_liga_num_clubes(liga))
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                      "club " + std::to_string(indice) + " is not in the league (0.." +
                          std::to_string(partida_liga_num_clubes(liga) - 1) + ")");
    return guardar(erro, [&] {
        const int k = liga->clubes[static_cast<std::size_t>(indice)];
        const jogo::times& t = liga->lg->equipe[k];
        clube->indice = indice;
        clube->cod = t.cod;
        clube->divisao = t.divisao;
        copiar_utf8(clube->abrev, sizeof clube->abrev, jogo::latin1_para_utf8(t.abrev));
        copiar_utf8(clube->nome, sizeof clube->nome, jogo::latin1_para_utf8(liga->lg->nome_escrito_clube[k]));
        return ok(erro);
    });
}

int partida_liga_achar_clube(const partida_liga* liga, const char* pedido, int* indice, partida_erro* erro) {
    if (!liga || !pedido || !indice) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, pedido or indice is NULL");
    return guardar(erro, [&] {
        const int k = jogo::achar_clube(*liga->lg, pedido);
        for (std::size_t i = 0; i < liga->clubes.size(); ++i)
            if (liga->clubes[i] == k) *indice = static_cast<int>(i);
        return ok(erro);
    });
}

}  // extern "C"
