// The result line's JSON: its fields, and club and scorer names escaped and turned
// from Latin-1 into UTF-8.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/estado.h"
#include "data/tabelas.h"
#include "sumula.h"
#include "nome_do_caso.h"

namespace jogo {
namespace {

// A JSON value, as much of it as the checks read.
struct valor_json {
    enum tipo_t { NULO, LOGICO, NUMERO, TEXTO, LISTA, OBJETO } tipo = NULO;
    double numero = 0;
    std::string texto;  // strings decoded to UTF-8
    std::vector<valor_json> itens;
    std::vector<std::pair<std::string, valor_json>> membros;

    const valor_json* operator[](const char* nome) const {
        for (const auto& m : membros)
            if (m.first == nome) return &m.second;
        return nullptr;
    }
};

// A strict reader of JSON text (RFC 8259): no raw control byte in a string, only the
// defined escapes, well-formed UTF-8, nothing after the value. The line is read here
// rather than by an outside tool so that the tests need nothing but the compiler.
class leitor_json {
public:
    explicit leitor_json(const std::string& t) : t_(t) {}

    // The whole text as one value; on failure `erro` says what and where.
    bool ler(valor_json& v) {
        espacos();
        if (!valor(v)) return false;
        espacos();
        return i_ == t_.size() || falha("text after the value");
    }
    std::string erro;

private:
    bool falha(const char* o_que) {
        erro = std::string(o_que) + " at byte " + std::to_string(i_);
        return false;
    }
    unsigned char atual() const { return i_ < t_.size() ? static_cast<unsigned char>(t_[i_]) : 0; }
    bool fim() const { return i_ >= t_.size(); }
    void espacos() {
        while (!fim() && std::strchr(" \t\n\r", t_[i_])) ++i_;
    }
    bool literal(const char* palavra) {
        const std::size_t n = std::strlen(palavra);
        if (t_.compare(i_, n, palavra) != 0) return falha("bad literal");
        i_ += n;
        return true;
    }

    bool valor(valor_json& v) {
        if (fim()) return falha("missing value");
        switch (atual()) {
            case '{':
                return objeto(v);
            case '[':
                return lista(v);
            case '"':
                v.tipo = valor_json::TEXTO;
                return texto(v.texto);
            case 't':
                v.tipo = valor_json::LOGICO;
                return literal("true");
            case 'f':
                v.tipo = valor_json::LOGICO;
                return literal("false");
            case 'n':
                return literal("null");
            default:
                v.tipo = valor_json::NUMERO;
                return numero(v.numero);
        }
    }

    bool objeto(valor_json& v) {
        v.tipo = valor_json::OBJETO;
        ++i_;
        espacos();
        if (atual() == '}') return ++i_, true;
        for (;;) {
            espacos();
            std::pair<std::string, valor_json> m;
            if (atual() != '"') return falha("member name expected");
            if (!texto(m.first)) return false;
            espacos();
            if (atual() != ':') return falha("':' expected");
            ++i_;
            espacos();
            if (!valor(m.second)) return false;
            v.membros.push_back(std::move(m));
            espacos();
            if (atual() == '}') return ++i_, true;
            if (atual() != ',') return falha("',' or '}' expected");
            ++i_;
        }
    }

    bool lista(valor_json& v) {
        v.tipo = valor_json::LISTA;
        ++i_;
        espacos();
        if (atual() == ']') return ++i_, true;
        for (;;) {
            espacos();
            v.itens.emplace_back();
            if (!valor(v.itens.back())) return false;
            espacos();
            if (atual() == ']') return ++i_, true;
            if (atual() != ',') return falha("',' or ']' expected");
            ++i_;
        }
    }

    bool numero(double& n) {
        const std::size_t inicio = i_;
        if (atual() == '-') ++i_;
        if (atual() == '0')
            ++i_;
        else if (std::isdigit(atual()))
            while (std::isdigit(atual())) ++i_;
        else
            return falha("bad number");
        if (atual() == '.') {
            ++i_;
            if (!std::isdigit(atual())) return falha("bad fraction");
            while (std::isdigit(atual())) ++i_;
        }
        if (atual() == 'e' || atual() == 'E') {
            ++i_;
            if (atual() == '+' || atual() == '-') ++i_;
            if (!std::isdigit(atual())) return falha("bad exponent");
            while (std::isdigit(atual())) ++i_;
        }
        n = std::stod(t_.substr(inicio, i_ - inicio));
        return true;
    }

    static void utf8(unsigned ponto, std::string& s) {
        if (ponto < 0x80) {
            s += static_cast<char>(ponto);
        } else if (ponto < 0x800) {
            s += static_cast<char>(0xC0 | ponto >> 6);
            s += static_cast<char>(0x80 | (ponto & 0x3F));
        } else if (ponto < 0x10000) {
            s += static_cast<char>(0xE0 | ponto >> 12);
            s += static_cast<char>(0x80 | (ponto >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (ponto & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | ponto >> 18);
            s += static_cast<char>(0x80 | (ponto >> 12 & 0x3F));
            s += static_cast<char>(0x80 | (ponto >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (ponto & 0x3F));
        }
    }

    bool hex4(unsigned& ponto) {
        ponto = 0;
        for (int k = 0; k < 4; ++k, ++i_) {
            const unsigned char c = atual();
            if (!std::isxdigit(c)) return falha("bad \\u escape");
            ponto = ponto * 16 + (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        return true;
    }

    bool escape(std::string& s) {
        ++i_;  // the backslash
        const char* de = "\"\\/bfnrt";
        const char* para = "\"\\/\b\f\n\r\t";
        if (const char* p = fim() ? nullptr : std::strchr(de, atual()); p && *p) {
            s += para[p - de];
            ++i_;
            return true;
        }
        if (atual() != 'u') return falha("unknown escape");
        ++i_;
        unsigned ponto;
        if (!hex4(ponto)) return false;
        if (ponto >= 0xDC00 && ponto < 0xE000) return falha("lone low surrogate");
        if (ponto >= 0xD800 && ponto < 0xDC00) {
            unsigned baixo;
            if (t_.compare(i_, 2, "\\u") != 0) return falha("high surrogate alone");
            i_ += 2;
            if (!hex4(baixo)) return false;
            if (baixo < 0xDC00 || baixo >= 0xE000) return falha("high surrogate alone");
            ponto = 0x10000 + ((ponto - 0xD800) << 10) + (baixo - 0xDC00);
        }
        utf8(ponto, s);
        return true;
    }

    // One raw UTF-8 character, checked: no stray continuation byte, no overlong form,
    // no surrogate, nothing past U+10FFFF.
    bool caractere_utf8(std::string& s) {
        const unsigned char c = atual();
        int seguintes;
        unsigned char minimo = 0x80, maximo = 0xBF;
        if (c < 0x80)
            seguintes = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            seguintes = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            seguintes = 2, minimo = c == 0xE0 ? 0xA0 : 0x80, maximo = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4)
            seguintes = 3, minimo = c == 0xF0 ? 0x90 : 0x80, maximo = c == 0xF4 ? 0x8F : 0xBF;
        else
            return falha("invalid UTF-8 lead byte");
        s += static_cast<char>(c);
        ++i_;
        for (int k = 0; k < seguintes; ++k, ++i_) {
            const unsigned char d = atual();
            if (fim() || d < minimo || d > maximo) return falha("invalid UTF-8 continuation");
            minimo = 0x80, maximo = 0xBF;
            s += static_cast<char>(d);
        }
        return true;
    }

    bool texto(std::string& s) {
        ++i_;  // the opening quote
        for (;;) {
            if (fim()) return falha("unterminated string");
            const unsigned char c = atual();
            if (c == '"') return ++i_, true;
            if (c < 0x20) return falha("raw control byte in a string");
            if (!(c == '\\' ? escape(s) : caractere_utf8(s))) return false;
        }
    }

    const std::string t_;
    std::size_t i_ = 0;
};

// The reader must refuse what a broken escape would write, or the checks below prove
// nothing.
TEST(LeitorJson, RefusesBrokenTextAndDecodesEscapes) {
    const struct {
        const char* texto;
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
        std::memcpy(equipe_antes_, equipe, sizeof equipe);
        estado_inicial();
        cod_home = 11, cod_away = 27;
    }
    void TearDown() override {
        std::memcpy(equipe, equipe_antes_, sizeof equipe);
        estado_inicial();
    }

    static void nomear(int clube, const char* nome) {
        ASSERT_LT(std::strlen(nome), sizeof equipe[clube].nome);
        std::strcpy(equipe[clube].nome, nome);
    }

    // The line read back; fails the test when it is not JSON.
    static valor_json lido(const std::string& linha) {
        valor_json v;
        leitor_json leitor(linha);
        EXPECT_TRUE(leitor.ler(v)) << leitor.erro << "\n" << linha;
        return v;
    }

    times equipe_antes_[MAX_TIMES];
};

TEST_F(SumulaJson, TheLineIsOneJsonObjectWithTheClubsScoreScorersAndPanels) {
    nomear(cod_home, "Alfa");
    nomear(cod_away, "Beta");
    score1 = 2, score2 = 1;
    possedebola_home = 3, possedebola_away = 1;
    chutes_home = 4, passeserrados_home = 12, impedimentos_home = 1, desarmes_home = 9;
    chutes_away = 7, passeserrados_away = 0, impedimentos_away = 3, desarmes_away = 15;
    sumula s;
    s.gols_marcados = {{0, "Um", 3}, {1, "Dois", 44}, {0, "Tres", 90}};

    const std::string linha = sumula_json(s);
    EXPECT_EQ(linha.find('\n'), std::string::npos) << "one line";
    const valor_json v = lido(linha);
    ASSERT_EQ(v.tipo, valor_json::OBJETO);
    ASSERT_TRUE(v["mandante"] && v["visitante"] && v["placar"] && v["gols"] && v["estatisticas"]) << linha;
    EXPECT_EQ(v["mandante"]->texto, "Alfa");
    EXPECT_EQ(v["visitante"]->texto, "Beta");
    ASSERT_EQ(v["placar"]->itens.size(), 2u);
    EXPECT_EQ(v["placar"]->itens[0].numero, 2);
    EXPECT_EQ(v["placar"]->itens[1].numero, 1);

    const struct {
        const char *lado, *autor;
        int minuto;
    } gols[] = {{"mandante", "Um", 3}, {"visitante", "Dois", 44}, {"mandante", "Tres", 90}};
    ASSERT_EQ(v["gols"]->itens.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const valor_json& g = v["gols"]->itens[i];
        ASSERT_TRUE(g["lado"] && g["autor"] && g["minuto"]) << "goal " << i;
        EXPECT_EQ(g["lado"]->texto, gols[i].lado);
        EXPECT_EQ(g["autor"]->texto, gols[i].autor);
        EXPECT_EQ(g["minuto"]->numero, gols[i].minuto);
    }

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

TEST_F(SumulaJson, ASheetWithoutGoalsHasAnEmptyList) {
    nomear(cod_home, "Alfa");
    nomear(cod_away, "Beta");
    const valor_json v = lido(sumula_json(sumula{}));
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
    nomear(cod_home, c.latin1);
    nomear(cod_away, c.latin1);
    sumula s;
    s.gols_marcados = {{0, c.latin1, 12}, {1, c.latin1, 80}};

    const std::string linha = sumula_json(s);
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

// Names are written as UTF-8 text, not as \u escapes of their letters, so that the
// line reads as the names to whoever looks at it.
TEST_F(SumulaJson, Latin1LettersAreWrittenAsRawUtf8Bytes) {
    nomear(cod_home, "Concei\xe7\xe3o");
    nomear(cod_away, "\xc1vila");
    sumula s;
    s.gols_marcados = {{0, "Jo\xe3o", 5}};
    const std::string linha = sumula_json(s);
    EXPECT_NE(linha.find("\"Concei\xc3\xa7\xc3\xa3o\""), std::string::npos) << linha;
    EXPECT_NE(linha.find("\"\xc3\x81vila\""), std::string::npos) << linha;
    EXPECT_NE(linha.find("\"Jo\xc3\xa3o\""), std::string::npos) << linha;
}

}  // namespace
}  // namespace jogo
