// JSON text read back into values: the projection lines partida --juntar adds up, and
// the result lines the tests check.
#pragma once

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace jogo {

// A JSON value as read.
struct valor_json {
    enum tipo_t { NULO, LOGICO, NUMERO, TEXTO, LISTA, OBJETO } tipo = NULO;
    double numero = 0;
    std::string texto;  // strings decoded to UTF-8; a number's own text
    std::vector<valor_json> itens;
    std::vector<std::pair<std::string, valor_json>> membros;

    // Null when no member has that name, and also for a value that is not an object, since its
    // membros is empty. The pointer leads into this value's own vector, so it lasts only while
    // membros is left unchanged.
    const valor_json* operator[](const char* nome) const {
        for (const auto& m : membros)
            if (m.first == nome) return &m.second;
        return nullptr;
    }
};

// A strict reader of JSON text (RFC 8259): no raw control byte in a string, only the
// defined escapes, well-formed UTF-8, nothing after the value. The program reads its
// own lines back with it (partida --juntar), and the tests the lines it writes, so
// neither needs anything but the compiler.
class leitor_json {
public:
    // The text is copied, so the argument may be a temporary. The position does not return to the
    // start between calls: one reader serves one text.
    explicit leitor_json(const std::string& t) : t_(t) {}

    // The whole text as one value; on failure `erro` says what and where.
    bool ler(valor_json& v) {
        // Pass a fresh value: members and items are appended to what it holds, and null leaves the
        // type as it was. After a failure it may be partly filled.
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
    // Past the end this gives 0, which matches no character the grammar looks for, so callers can
    // compare without a bounds check. A NUL byte in the text gives 0 as well; where the difference
    // matters, fim() tells them apart. Unsigned also keeps the argument in the range isdigit and
    // its kin accept.
    unsigned char atual() const { return i_ < t_.size() ? static_cast<unsigned char>(t_[i_]) : 0; }
    bool fim() const { return i_ >= t_.size(); }
    // JSON's four white-space characters; a NUL byte is not one of them.
    void espacos() {
        while (!fim() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    bool literal(const char* palavra) {
        const std::size_t n = std::strlen(palavra);
        // With fewer bytes left than the word has, compare sees a shorter string and reports a
        // difference, so a cut "tru" fails here.
        if (t_.compare(i_, n, palavra) != 0) return falha("bad literal");
        i_ += n;
        return true;
    }

    // Nesting is bounded, so no line can exhaust the stack.
    bool valor(valor_json& v) {
        // 256 lists one inside another pass if the innermost is empty; a value inside that one
        // would be level 257 and is refused.
        if (profundidade_ >= 256) return falha("nested too deeply");
        ++profundidade_;
        const bool lido = valor_de(v);
        --profundidade_;
        return lido;
    }

    // The first byte alone picks the kind of value. Whatever starts none of the others is tried as
    // a number, so a stray letter is reported as a bad number.
    bool valor_de(valor_json& v) {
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
                return numero(v.numero, v.texto);
        }
    }

    bool objeto(valor_json& v) {
        v.tipo = valor_json::OBJETO;
        ++i_;
        espacos();
        // An empty object can close only here. After a comma the loop insists on a name, so
        // {"a":1,} fails.
        if (atual() == '}') return ++i_, true;
        for (;;) {
            espacos();
            std::pair<std::string, valor_json> m;
            if (atual() != '"') return falha("member name expected");
            // Kept so that the error for a repeated name points at its opening quote and not past
            // its end.
            const std::size_t inicio_nome = i_;
            if (!texto(m.first)) return false;
            // A name given twice would leave which value counts to the reader: refused.
            for (const auto& outro : v.membros)
                if (outro.first == m.first) return i_ = inicio_nome, falha("member name given twice");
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
            // The item is added first and read in place, which spares a move; if the read fails,
            // the unfinished item stays in the list.
            v.itens.emplace_back();
            if (!valor(v.itens.back())) return false;
            espacos();
            if (atual() == ']') return ++i_, true;
            if (atual() != ',') return falha("',' or ']' expected");
            ++i_;
        }
    }

    bool numero(double& n, std::string& texto) {
        const std::size_t inicio = i_;
        if (atual() == '-') ++i_;
        // A leading zero stands alone: "012" stops after the 0, and the 1 is then refused by
        // whoever expects a comma, a bracket or the end.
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
        // The digits are kept as written because a double cannot hold every whole number past
        // 2^53; a caller needing the exact figure can parse this text.
        texto = t_.substr(inicio, i_ - inicio);
        n = std::strtod(texto.c_str(), nullptr);  // out of range: infinity, not a throw
        return true;
    }

    // Encodes one code point in one to four bytes, six bits in each byte after the first. U+00E9
    // takes two: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits, 0x29, give 0xA9. Surrogates
    // must be ruled out or joined before the call, as escape does.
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

    // Exactly four hex digits, each shifting the earlier ones up by 16: "00e9" goes 0, 0, 14, 233.
    // On failure i_ stays at the offending byte, which is the one reported.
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
        // The two strings run in parallel: a letter's place in `de` is its character's place in
        // `para`. strchr also finds the terminator when asked for 0, so the test of *p keeps a NUL
        // byte after the backslash from being taken as an escape.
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
        // The lead byte may narrow the range of the byte right after it. From 0xA0 after 0xE0 and
        // from 0x90 after 0xF0 shut out overlong forms; up to 0x9F after 0xED shuts out
        // surrogates; up to 0x8F after 0xF4 keeps within U+10FFFF.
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
            // Only the first continuation byte is narrowed; the later ones take the full range.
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
            // Both readers move i_ past what they consumed and append its decoded form, so the
            // loop always starts at a character boundary.
            if (!(c == '\\' ? escape(s) : caractere_utf8(s))) return false;
        }
    }

    const std::string t_;
    std::size_t i_ = 0;
    // Values being read at this moment, scalars included; valor() lowers it on failure too.
    int profundidade_ = 0;
};

}  // namespace jogo
