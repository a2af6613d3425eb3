// The match sheet and its JSON line.
#include "sumula.h"

#include <cstdio>

#include "core/estado.h"
#include "sim/posse.h"
#include "data/latin1.h"
#include "data/tabelas.h"

namespace jogo {

// Turns the match state into a sheet of events by comparing snapshots: comecar takes the first,
// and each observar takes another, adds the differences to the sheet and keeps the new one for the
// next call. comecar has to run first and observar after every frame, or separate events blur into
// one difference. sumula_json takes just the scorers from the sheet; clubs, score and panels come
// from the live state, so it must run while that match's state still stands.
anotador::retrato anotador::tirar() {
    return {lancamento,
            score1,
            score2,
            chutes_home + chutes_away,
            passeserrados_home + passeserrados_away,
            desarmes_home + desarmes_away,
            impedimentos_home + impedimentos_away,
            traveou,
            tiro_meta};
}

void anotador::comecar() {
    folha_ = sumula{};
    antes_ = tirar();
}

// Counters the events restart at 0 are read as restarted when they went down.
void anotador::observar() {
    const retrato agora = tirar();
    sumula& f = folha_;
    // A pass is played at the end of a frame, so its request is still up.
    if (som_passe) ++(lancamento == LANCE_CRUZAMENTO ? f.cruzamentos : f.passes);
    const int cortes = agora.passes_errados - antes_.passes_errados;
    f.interceptacoes += cortes;
    // A rise in lost passes is an interception whatever the ball was doing, but a misplaced pass
    // just when the previous snapshot had a ground pass under way. A cross that is cut out
    // therefore adds to interceptacoes alone.
    if (antes_.lancamento == LANCE_PASSE_RASTEIRO) f.passes_errados += cortes;
    if (lancamento == LANCE_DISPUTA && antes_.lancamento != LANCE_DISPUTA) ++f.duelos;
    f.desarmes += agora.desarmes - antes_.desarmes;
    const int chutes = agora.chutes - antes_.chutes;
    f.chutes += chutes;
    if (chutes > 0 && cabeceio) ++f.cabeceios;
    f.impedimentos += agora.impedimentos - antes_.impedimentos;
    // A fall from 12 to 0, say, marks one hit; a rise is the counter running on and adds nothing.
    if (agora.traveou < antes_.traveou) ++f.traves;
    if (agora.tiro_meta < antes_.tiro_meta) ++(defendido ? f.defesas : f.tiros_de_meta);
    for (int lado = 0; lado < 2; ++lado) {
        const int novos = lado == 0 ? agora.score1 - antes_.score1 : agora.score2 - antes_.score2;
        for (int n = 0; n < novos; ++n) {
            // The scorer is the player the side's ball was with when it went in.
            const jogadores& autor = lado == 0 ? jogadorhome[jogador_bola] : jogadoraway[jogador_bola];
            f.gols_marcados.push_back({lado, autor.nome, min});
            ++f.gols;
        }
    }
    // Replaced last, because the differences above need the old snapshot.
    antes_ = agora;
}

painel_lado painel_do_lado(int lado) {
    int posse1, posse2;
    percentuais_posse(possedebola_home, possedebola_away, posse1, posse2);
    if (lado == 0) return {posse1, chutes_home, passeserrados_home, impedimentos_home, desarmes_home};
    return {posse2, chutes_away, passeserrados_away, impedimentos_away, desarmes_away};
}

namespace {

std::string painel_json(const painel_lado& p) {
    char texto[200];
    // Five ints of up to 11 characters each and under 70 characters of fixed text stay below 200,
    // so the JSON is not cut short.
    std::snprintf(texto, sizeof texto,
                  "{\"posse\":%d,\"chutes\":%d,\"passes_errados\":%d,\"impedimentos\":%d,\"desarmes\":%d}", p.posse,
                  p.chutes, p.passes_errados, p.impedimentos, p.desarmes);
    return texto;
}

}  // namespace

std::string texto_json_utf8(const std::string& utf8) {
    std::string s = "\"";
    // Read as unsigned so that bytes from 0x80 up, the parts of UTF-8 sequences, are copied
    // unchanged; as negative values they would fall under 0x20 and be escaped.
    for (const unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            s += escape;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

std::string texto_json(const char* latin1) { return texto_json_utf8(latin1_para_utf8(latin1)); }

std::string sumula_json(const sumula& s) {
    std::string j = "{\"mandante\":" + texto_json(equipe[cod_home].nome) +
                    ",\"visitante\":" + texto_json(equipe[cod_away].nome) +
                    ",\"placar\":[" + std::to_string(score1) + "," + std::to_string(score2) + "],\"gols\":[";
    for (std::size_t i = 0; i < s.gols_marcados.size(); ++i) {
        const gol_marcado& g = s.gols_marcados[i];
        if (i) j += ",";
        j += "{\"lado\":\"" + std::string(g.lado == 0 ? "mandante" : "visitante") +
             "\",\"autor\":" + texto_json(g.autor.c_str()) + ",\"minuto\":" + std::to_string(g.minuto) + "}";
    }
    j += "],\"estatisticas\":{\"mandante\":" + painel_json(painel_do_lado(0)) +
         ",\"visitante\":" + painel_json(painel_do_lado(1)) + "}}";
    return j;
}

}  // namespace jogo
