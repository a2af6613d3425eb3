// The result line's JSON: its fields, and club and scorer names escaped and turned
// from Latin-1 into UTF-8.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "estado_teste.h"
#include "core/partida.h"
#include "data/liga.h"
#include "comum/json.h"
#include "quadro/sumula.h"
#include "sim/ordens.h"
#include "nome_do_caso.h"

namespace jogo {
namespace {

// The reader must refuse what a broken escape would write, or the checks below prove
// nothing.
TEST(LeitorJson, RefusesBrokenTextAndDecodesEscapes) {
    const struct {
        std::string texto;
        bool valido;
    } casos[] = {
        {"\"a\\\"b\\\\c\\n\\u0001\\u00e7\\ud83d\\ude00\"", true},
        {"{\"a\":[1,-2.5e3,true,null],\"b\":{}}", true},
        {"\"a\"b\"", false},             // a quote not escaped
        {"\"a\\\"", false},              // the closing quote escaped away
        {"\"a\\x\"", false},             // no such escape
        {"\"a\nb\"", false},             // raw newline
        {"\"a\x01\"", false},            // raw control byte
        {"\"Concei\xe7\xe3o\"", false},  // Latin-1 bytes, not UTF-8
        {"\"\xc3\"", false},             // cut UTF-8
        {"\"\xc0\xa7\"", false},         // overlong UTF-8
        {"\"\\ud800\"", false},          // lone surrogate
        {"{\"a\":1,}", false},
        {"{\"a\":1} x", false},
        {std::string("{\"a\":1}\0", 8), false},          // a NUL byte is not white space
        {std::string("{\0\"a\":1}", 8), false},
        {"{\"a\":1,\"b\":2,\"a\":3}", false},              // a name given twice
        {"{\"a\":{\"b\":1},\"b\":{\"b\":2}}", true},       // one name in two objects
    };
    for (const auto& c : casos) {
        valor_json v;
        leitor_json leitor(c.texto);
        EXPECT_EQ(leitor.ler(v), c.valido) << c.texto << ": " << leitor.erro;
    }
    valor_json v;
    ASSERT_TRUE(leitor_json("\"a\\\"b\\\\c\\n\\u0001\\u00e7\\ud83d\\ude00\"").ler(v));
    EXPECT_EQ(v.texto, "a\"b\\c\n\x01\xc3\xa7\xf0\x9f\x98\x80");
}

class SumulaJson : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(equipe_antes_, lg.equipe, sizeof lg.equipe);
        std::memcpy(nomes_antes_, lg.nome_escrito_clube, sizeof lg.nome_escrito_clube);
        estado_inicial(pt);
        pt.lados[0].clube = 11, pt.lados[1].clube = 27;
    }
    void TearDown() override {
        std::memcpy(lg.equipe, equipe_antes_, sizeof lg.equipe);
        std::memcpy(lg.nome_escrito_clube, nomes_antes_, sizeof lg.nome_escrito_clube);
        estado_inicial(pt);
    }

    // The club's name as the league spells it (the line's) and as the screen shows it.
    static void nomear(int clube, const char* nome) {
        ASSERT_LT(std::strlen(nome), sizeof lg.equipe[clube].nome);
        ASSERT_LT(std::strlen(nome), sizeof lg.nome_escrito_clube[clube]);
        std::strcpy(lg.equipe[clube].nome, nome);
        std::strcpy(lg.nome_escrito_clube[clube], nome);
    }

    // The line read back; fails the test when it is not JSON.
    static valor_json lido(const std::string& linha) {
        valor_json v;
        leitor_json leitor(linha);
        EXPECT_TRUE(leitor.ler(v)) << leitor.erro << "\n" << linha;
        return v;
    }

    times equipe_antes_[MAX_TIMES];
    nome_escrito nomes_antes_[MAX_TIMES];
};

TEST_F(SumulaJson, TheLineIsOneJsonObjectWithTheClubsScoreScorersAndPanels) {
    nomear(pt.lados[0].clube, "Alfa");
    nomear(pt.lados[1].clube, "Beta");
    pt.lados[0].figuras.gols = 2, pt.lados[1].figuras.gols = 1;
    pt.lados[0].posse = 3, pt.lados[1].posse = 1;
    pt.lados[0].figuras.chutes = 4, pt.lados[0].figuras.passes_errados = 12, pt.lados[0].figuras.impedimentos = 1, pt.lados[0].figuras.desarmes = 9;
    pt.lados[1].figuras.chutes = 7, pt.lados[1].figuras.passes_errados = 0, pt.lados[1].figuras.impedimentos = 3, pt.lados[1].figuras.desarmes = 15;
    sumula s;
    s.gols_marcados = {{0, 11, "Um", 1, 3, 5}, {1, 22, "Dois", 1, 44, 59}, {0, 33, "Tres", 2, 90, 0}};

    const std::string linha = sumula_json(pt, s, 42);
    EXPECT_EQ(linha.find('\n'), std::string::npos) << "one line";
    const valor_json v = lido(linha);
    ASSERT_EQ(v.tipo, valor_json::OBJETO);
    ASSERT_TRUE(v["semente"] && v["mandante"] && v["visitante"] && v["placar"] && v["gols"] && v["estatisticas"])
        << linha;
    EXPECT_EQ(linha.rfind("{\"semente\":42,\"mandante\":", 0), 0u) << "the seed first, for a season's round before it";
    EXPECT_EQ(v["mandante"]->texto, "Alfa");
    EXPECT_EQ(v["visitante"]->texto, "Beta");
    ASSERT_EQ(v["placar"]->itens.size(), 2u);
    EXPECT_EQ(v["placar"]->itens[0].numero, 2);
    EXPECT_EQ(v["placar"]->itens[1].numero, 1);

    const struct {
        const char *lado, *autor;
        int cod, tempo, minuto, segundo;
    } gols[] = {
        {"mandante", "Um", 11, 1, 3, 5}, {"visitante", "Dois", 22, 1, 44, 59}, {"mandante", "Tres", 33, 2, 90, 0}};
    ASSERT_EQ(v["gols"]->itens.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const valor_json& g = v["gols"]->itens[i];
        ASSERT_TRUE(g["lado"] && g["cod"] && g["autor"] && g["tempo"] && g["minuto"] && g["segundo"]) << "goal " << i;
        EXPECT_EQ(g["lado"]->texto, gols[i].lado);
        EXPECT_EQ(g["cod"]->numero, gols[i].cod);
        EXPECT_EQ(g["autor"]->texto, gols[i].autor);
        EXPECT_EQ(g["tempo"]->numero, gols[i].tempo);
        EXPECT_EQ(g["minuto"]->numero, gols[i].minuto);
        EXPECT_EQ(g["segundo"]->numero, gols[i].segundo);
    }
    EXPECT_NE(linha.find("\"gols\":[{\"lado\":\"mandante\",\"cod\":11,\"autor\":\"Um\",\"tempo\":1,\"minuto\":3,"
                         "\"segundo\":5,\"acrescimo\":null}"),
              std::string::npos)
        << linha;

    const struct {
        const char* lado;
        int posse, chutes, passes_errados, impedimentos, desarmes;
    } paineis[] = {{"mandante", 75, 4, 12, 1, 9}, {"visitante", 25, 7, 0, 3, 15}};
    for (const auto& p : paineis) {
        const valor_json* q = (*v["estatisticas"])[p.lado];
        ASSERT_TRUE(q) << p.lado;
        const std::pair<const char*, int> campos[] = {{"posse", p.posse},
                                                      {"chutes", p.chutes},
                                                      {"passes_errados", p.passes_errados},
                                                      {"impedimentos", p.impedimentos},
                                                      {"desarmes", p.desarmes}};
        for (const auto& [nome, esperado] : campos) {
            ASSERT_TRUE((*q)[nome]) << p.lado << " " << nome;
            EXPECT_EQ((*q)[nome]->numero, esperado) << p.lado << " " << nome;
        }
    }
}

// The two shares of possession add up to 100, the home side's rounded to the nearer
// whole percent (one half up), whatever the samples.
TEST_F(SumulaJson, PossessionAddsUpToAHundred) {
    const struct {
        int casa, fora, posse_casa;
    } casos[] = {{3, 1, 75}, {1, 2, 33}, {2, 1, 67}, {1, 0, 100}, {1, 199, 1}, {1, 7, 13}, {7, 1, 88}, {500, 500, 50}};
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.casa << " against " << c.fora);
        pt.lados[0].posse = c.casa;
        pt.lados[1].posse = c.fora;
        const valor_json v = lido(sumula_json(pt, sumula{}, 0));
        const valor_json* e = v["estatisticas"];
        ASSERT_TRUE(e && (*e)["mandante"] && (*e)["visitante"]);
        EXPECT_EQ((*(*e)["mandante"])["posse"]->numero, c.posse_casa);
        EXPECT_EQ((*(*e)["visitante"])["posse"]->numero, 100 - c.posse_casa);
    }
}

// Stoppage time has a key of its own, for goals and events alike: the minutes the clock
// has run past the half's 45 (null before), so the first half's 46th minute is never
// read as the second half's.
TEST_F(SumulaJson, StoppageTimeIsToldApartFromTheNextHalf) {
    const struct {
        int tempo, minuto, segundo;
        int acrescimo;  // -1: null
    } casos[] = {
        {1, 0, 0, -1}, {1, 44, 59, -1}, {1, 45, 0, 0}, {1, 46, 10, 1}, {1, 47, 59, 2},
        {2, 45, 0, -1}, {2, 46, 10, -1}, {2, 89, 59, -1}, {2, 90, 0, 0}, {2, 93, 7, 3},
    };
    sumula s;
    for (const auto& c : casos) {
        s.gols_marcados.push_back({0, 7, "Um", c.tempo, c.minuto, c.segundo});
        s.eventos.push_back({c.tempo, c.minuto, c.segundo, 0, tipo_evento::gol, {7}});
    }
    const valor_json v = lido(sumula_json(pt, s, 1));
    ASSERT_TRUE(v["gols"] && v["eventos"]);
    ASSERT_EQ(v["gols"]->itens.size(), std::size(casos));
    ASSERT_EQ(v["eventos"]->itens.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(::testing::Message() << "half " << c.tempo << " at " << c.minuto << ":" << c.segundo);
        for (const valor_json* lista : {v["gols"], v["eventos"]}) {
            const valor_json& g = lista->itens[i];
            ASSERT_TRUE(g["tempo"] && g["minuto"] && g["segundo"] && g["acrescimo"]);
            EXPECT_EQ(g["tempo"]->numero, c.tempo);
            EXPECT_EQ(g["minuto"]->numero, c.minuto);
            EXPECT_EQ(g["segundo"]->numero, c.segundo);
            if (c.acrescimo < 0) {
                EXPECT_EQ(g["acrescimo"]->tipo, valor_json::NULO);
            } else {
                ASSERT_EQ(g["acrescimo"]->tipo, valor_json::NUMERO);
                EXPECT_EQ(g["acrescimo"]->numero, c.acrescimo);
            }
        }
    }
}

TEST_F(SumulaJson, ASheetWithoutGoalsHasAnEmptyList) {
    nomear(pt.lados[0].clube, "Alfa");
    nomear(pt.lados[1].clube, "Beta");
    const valor_json v = lido(sumula_json(pt, sumula{}, 0));
    ASSERT_TRUE(v["gols"]);
    EXPECT_EQ(v["gols"]->tipo, valor_json::LISTA);
    EXPECT_TRUE(v["gols"]->itens.empty());
}

struct caso_nome {
    const char* o_que;
    const char* latin1;  // as the league files hold it
    const char* utf8;    // what the JSON string must decode to
};
void PrintTo(const caso_nome& c, std::ostream* os) { *os << c.o_que; }

const caso_nome NOMES[] = {
    {"plain", "Gremio 1903", "Gremio 1903"},
    {"quotes", "\"Os\" Reis", "\"Os\" Reis"},
    {"backslash", "A\\B", "A\\B"},
    {"backslash before a quote", "\\\"", "\\\""},
    {"a name ending in a backslash", "Fim\\", "Fim\\"},
    {"slash", "Sub/20", "Sub/20"},
    {"newline", "Linha\nDois", "Linha\nDois"},
    {"tab and carriage return", "a\tb\rc", "a\tb\rc"},
    {"control bytes 01 and 1F", "x\x01y\x1fz", "x\x01y\x1fz"},
    {"backspace and form feed", "\b\f", "\b\f"},
    {"delete is plain text", "a\x7f", "a\x7f"},
    {"cedilla and tilde", "Concei\xe7\xe3o", "Concei\xc3\xa7\xc3\xa3o"},
    {"capital accents", "\xc1VILA \xc9 \xd5", "\xc3\x81VILA \xc3\x89 \xc3\x95"},
    {"first and last Latin-1 bytes", "\x80\xa0\xbf\xc0\xff", "\xc2\x80\xc2\xa0\xc2\xbf\xc3\x80\xc3\xbf"},
    {"all together", "S\xe3o \"J\xfa\"\\\n\x01", "S\xc3\xa3o \"J\xc3\xba\"\\\n\x01"},
    {"a full 29 byte name of escapes",
     "\"\"\"\"\"\"\"\"\"\"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\xe7\xe7\xe7\xe7\xe7\\\\\\\\",
     "\"\"\"\"\"\"\"\"\"\"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\xc3\xa7\xc3\xa7\xc3\xa7\xc3\xa7\xc3\xa7\\\\\\\\"},
};

class SumulaJsonNomes : public SumulaJson, public ::testing::WithParamInterface<caso_nome> {};

// Club and scorer names go through the same writing; each one must read back as the
// UTF-8 form of its Latin-1 text, and the line must hold no raw control byte.
TEST_P(SumulaJsonNomes, NamesReadBackAsTheUtf8FormOfTheirLatin1Text) {
    const caso_nome& c = GetParam();
    nomear(pt.lados[0].clube, c.latin1);
    nomear(pt.lados[1].clube, c.latin1);
    sumula s;
    s.gols_marcados = {{0, 1, c.latin1, 1, 12, 0}, {1, 2, c.latin1, 2, 80, 0}};

    const std::string linha = sumula_json(pt, s, 42);
    for (unsigned char b : linha) ASSERT_GE(b, 0x20) << "raw control byte in " << linha;
    const valor_json v = lido(linha);
    ASSERT_TRUE(v["mandante"] && v["visitante"] && v["gols"]) << linha;
    EXPECT_EQ(v["mandante"]->texto, c.utf8);
    EXPECT_EQ(v["visitante"]->texto, c.utf8);
    ASSERT_EQ(v["gols"]->itens.size(), 2u);
    for (const valor_json& g : v["gols"]->itens) {
        ASSERT_TRUE(g["autor"]);
        EXPECT_EQ(g["autor"]->texto, c.utf8);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SumulaJsonNomes, ::testing::ValuesIn(NOMES), nome_do_caso<caso_nome>);

// A club is named one way in the line, as the league spells it, whatever the screen
// shows: a program joining the lines to the tables by name finds every club.
TEST_F(SumulaJson, AClubIsNamedAsTheLeagueSpellsItEverywhereInTheLine) {
    nomear(pt.lados[0].clube, "Gremio");
    nomear(pt.lados[1].clube, "Uniao");
    std::strcpy(lg.nome_escrito_clube[pt.lados[0].clube], "Gr\xeamio");
    std::strcpy(lg.nome_escrito_clube[pt.lados[1].clube], "Uni\xe3o");
    const valor_json v = lido(sumula_json(pt, sumula{}, 42));
    ASSERT_TRUE(v["mandante"] && v["visitante"] && v["clubes"]);
    EXPECT_EQ(v["mandante"]->texto, "Gr\xc3\xaamio");
    EXPECT_EQ(v["visitante"]->texto, "Uni\xc3\xa3o");
    const valor_json* mandante = (*v["clubes"])["mandante"];
    const valor_json* visitante = (*v["clubes"])["visitante"];
    ASSERT_TRUE(mandante && visitante && (*mandante)["nome"] && (*visitante)["nome"]);
    EXPECT_EQ((*mandante)["nome"]->texto, v["mandante"]->texto);
    EXPECT_EQ((*visitante)["nome"]->texto, v["visitante"]->texto);
}

// Names are written as UTF-8 text, not as \u escapes of their letters, so that the
// line reads as the names to whoever looks at it.
TEST_F(SumulaJson, Latin1LettersAreWrittenAsRawUtf8Bytes) {
    nomear(pt.lados[0].clube, "Concei\xe7\xe3o");
    nomear(pt.lados[1].clube, "\xc1vila");
    sumula s;
    s.gols_marcados = {{0, 1, "Jo\xe3o", 1, 5, 0}};
    const std::string linha = sumula_json(pt, s, 42);
    EXPECT_NE(linha.find("\"Concei\xc3\xa7\xc3\xa3o\""), std::string::npos) << linha;
    EXPECT_NE(linha.find("\"\xc3\x81vila\""), std::string::npos) << linha;
    EXPECT_NE(linha.find("\"Jo\xc3\xa3o\""), std::string::npos) << linha;
}

// Each side lists the eleven who started, then the men who came on in the order they
// came; a man off keeps the figures he had, and both say when.
TEST_F(SumulaJson, MenWhoCameOnAreListedAfterTheStartersAndMenOffKeepTheirFigures) {
    lado_da_partida& l = pt.lados[0];
    l.num_jogadores = 13;
    for (int i = 0; i < 13; ++i) l.jogador[i].cod = i + 1;
    l.num_goleiros = 2;
    l.goleiro[0].cod = 721;
    l.goleiro[1].cod = 722;
    l.numeros[3].passes = 7;
    l.numeros[GOLEIRO_NOS_NUMEROS].defesas = 2;
    const auto substituir = [&](int minuto, int sai, int entra) {
        pt.periodo = 2, pt.min = minuto, pt.seg = 5;
        ordem o;
        o.o_que = ordem::tipo::substituicao;
        o.sai = sai;
        o.entra = entra;
        ASSERT_EQ(ordem_invalida(pt, o), "");
        cumprir_ordem(pt, o);
    };
    substituir(60, 3, 11);
    l.numeros[3].passes = 2;  // the man who came on plays his own
    substituir(75, 3, 12);    // ... and goes off in his turn
    l.numeros[3].gols = 1;
    substituir(91, GOLEIRO_NOS_NUMEROS, 722);

    const valor_json v = lido(sumula_json(pt, sumula{}, 1));
    const std::vector<valor_json>& elenco = (*v["jogadores"])["mandante"]->itens;
    const struct {
        int cod;
        int entrou, saiu;  // the minute, or -1
        int passes, gols;
    } esperados[] = {
        {721, -1, 91, 0, 0}, {1, -1, -1, 0, 0},  {2, -1, -1, 0, 0},  {3, -1, -1, 0, 0},  {4, -1, 60, 7, 0},
        {5, -1, -1, 0, 0},   {6, -1, -1, 0, 0},  {7, -1, -1, 0, 0},  {8, -1, -1, 0, 0},  {9, -1, -1, 0, 0},
        {10, -1, -1, 0, 0},  {11, 60, 75, 2, 0}, {12, 75, -1, 0, 1}, {722, 91, -1, 0, 0},
    };
    ASSERT_EQ(elenco.size(), std::size(esperados));
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const valor_json& j = elenco[i];
        const auto& e = esperados[i];
        SCOPED_TRACE(e.cod);
        EXPECT_EQ(j["cod"]->numero, e.cod);
        EXPECT_EQ(j["passes"]->numero, e.passes);
        EXPECT_EQ(j["gols"]->numero, e.gols);
        EXPECT_EQ(j["linha"]->texto == "goleiro", e.cod > 700);
        for (const auto& [chave, minuto] : {std::pair{"entrou", e.entrou}, std::pair{"saiu", e.saiu}}) {
            if (minuto < 0) {
                EXPECT_FALSE(j[chave]) << chave;
                continue;
            }
            ASSERT_TRUE(j[chave]) << chave;
            EXPECT_EQ((*j[chave])["tempo"]->numero, 2);
            EXPECT_EQ((*j[chave])["minuto"]->numero, minuto);
            EXPECT_EQ((*j[chave])["segundo"]->numero, 5);
        }
    }
    // When, as for every event: the keeper went off in stoppage time.
    EXPECT_EQ((*(*elenco[0]["saiu"])["acrescimo"]).numero, 1);
    EXPECT_EQ((*(*elenco[4]["saiu"])["acrescimo"]).tipo, valor_json::NULO);
    EXPECT_EQ((*elenco[0]["defesas"]).numero, 2);
    EXPECT_EQ((*v["jogadores"])["visitante"]->itens.size(), 11u);
}

}  // namespace
}  // namespace jogo
