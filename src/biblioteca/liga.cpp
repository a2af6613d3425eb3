// The league through the C interface: opened from its folder, its clubs listed and found.
#include "biblioteca/interno.h"
#include "data/latin1.h"

using jogo::biblioteca::copiar_utf8;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::medido;
using jogo::biblioteca::ok;

// A name turned to UTF-8 takes at most two bytes a Latin-1 one: the interface's fields hold
// the longest the league's files can, never cut.
static_assert(sizeof(partida_clube::nome) >= 2 * sizeof(jogo::nome_escrito) - 1);
// Both sizes count the terminating NUL, and n bytes hold n - 1 letters, which need 2(n - 1) + 1 =
// 2n - 1 bytes. A 4-byte field, for instance, needs 7.
static_assert(sizeof(partida_clube::abrev) >= 2 * sizeof(jogo::times::abrev) - 1);

extern "C" {

// Everything is built in nova and released to the caller at the end, so a failure on the way frees
// it and leaves *liga NULL.
int partida_liga_abrir(const char* pasta, partida_liga** liga, partida_erro* erro) {
    if (!liga) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "no place for the league (liga is NULL)");
    *liga = nullptr;
    if (!pasta) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "no folder (pasta is NULL)");
    return guardar(erro, [&] {
        auto nova = std::make_unique<partida_liga>();
        nova->lg = std::make_unique<jogo::liga>();
        // Warnings do not stop the opening; they are kept one to a line for partida_liga_avisos.
        for (const std::string& aviso : jogo::ler_liga(*nova->lg, pasta)) nova->avisos += aviso + "\n";
        nova->impressao = jogo::impressao_da_liga(pasta);
        const jogo::liga& lg = *nova->lg;
        for (int k = 0; k < jogo::MAX_TIMES; ++k) {
            // Slots without a name are skipped, so a club's public index is its place in clubes,
            // not its slot. With slots 0 and 2 filled, clubes is {0, 2} and index 1 means slot 2.
            if (lg.equipe[k].nome[0] == '\0') continue;
            nova->clubes.push_back(k);
            // Added in step with clubes, so elencos[i] is the squad of clubes[i].
            std::vector<int>& elenco = nova->elencos.emplace_back();
            // Keepers and outfield men live in separate arrays, so keepers are stored as negatives
            // to share one list: g = 0 gives -1 and g = 3 gives -4, and -1 - value gives g back.
            // Outfield men keep their own index, 0 or more.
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

// The text belongs to the league: the pointer is good until partida_liga_fechar and must not be
// freed.
const char* partida_liga_avisos(const partida_liga* liga) { return liga ? liga->avisos.c_str() : ""; }

const char* partida_liga_regras(const partida_liga* liga) { return liga ? liga->lg->regras.assinatura.c_str() : ""; }

int partida_liga_num_clubes(const partida_liga* liga) { return liga ? static_cast<int>(liga->clubes.size()) : 0; }

int partida_liga_clube(const partida_liga* liga, int indice, partida_clube* clube, partida_erro* erro) {
    if (!liga || !clube) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga or clube is NULL");
    if (!medido(clube)) return jogo::biblioteca::sem_tamanho(erro, "clube", "partida_clube_iniciar");
    if (indice < 0 || indice >= partida_liga_num_clubes(liga))
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                      "club " + std::to_string(indice) + " is not in the league (0.." +
                          std::to_string(partida_liga_num_clubes(liga) - 1) + ")");
    return guardar(erro, [&] {
        // From here on the slot is what counts, because equipe and nome_escrito_clube are both
        // indexed by it.
        const int k = liga->clubes[static_cast<std::size_t>(indice)];
        const jogo::times& t = liga->lg->equipe[k];
        partida_clube c{};
        c.indice = indice;
        c.cod = t.cod;
        c.divisao = t.divisao;
        copiar_utf8(c.abrev, sizeof c.abrev, jogo::latin1_para_utf8(t.abrev));
        copiar_utf8(c.nome, sizeof c.nome, jogo::latin1_para_utf8(liga->lg->nome_escrito_clube[k]));
        jogo::biblioteca::escrever(*clube, c);
        return ok(erro);
    });
}

int partida_liga_achar_clube(const partida_liga* liga, const char* pedido, int* indice, partida_erro* erro) {
    if (!liga || !pedido || !indice) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga, pedido or indice is NULL");
    return guardar(erro, [&] {
        const int k = jogo::achar_clube(*liga->lg, pedido);
        // Turns the slot that was found back into the public index by searching clubes. Each slot
        // is listed at most once, so at most one entry matches.
        for (std::size_t i = 0; i < liga->clubes.size(); ++i)
            if (liga->clubes[i] == k) *indice = static_cast<int>(i);
        return ok(erro);
    });
}

}  // extern "C"
