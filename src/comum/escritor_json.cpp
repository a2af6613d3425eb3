/*
 * Builds JSON text by appending to one string, through calls that return the writer so they can be
 * chained. A stack holds, for each container still open, its closing character and whether it is
 * empty, which settles where commas go. Each value first goes through valor(), which either uses
 * up a pending key or adds the comma.
 */
#include "comum/escritor_json.h"

#include <cstdio>
#include <stdexcept>

namespace jogo {

std::string texto_json_utf8(const std::string& utf8) {
    std::string s = "\"";
    // Unsigned, so UTF-8 bytes from 0x80 up do not turn negative and pass for control bytes.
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

// A value in a list takes a comma after the one before; in an object the key took it.
void escritor_json::valor() {
    if (chave_dada_) {
        chave_dada_ = false;
        return;
    }
    if (!abertos_.empty()) {
        if (!abertos_.back().vazio) s_ += ',';
        abertos_.back().vazio = false;
    }
}

escritor_json& escritor_json::objeto() {
    valor();
    s_ += '{';
    abertos_.push_back({'}', true});
    return *this;
}

escritor_json& escritor_json::lista() {
    valor();
    s_ += '[';
    abertos_.push_back({']', true});
    return *this;
}

escritor_json& escritor_json::fim() {
    // A key still waiting for its value also stops the closing, so {"a":} is refused before
    // anything is appended.
    if (abertos_.empty() || chave_dada_) throw std::logic_error("escritor_json: nothing to close");
    s_ += abertos_.back().fecho;
    abertos_.pop_back();
    return *this;
}

escritor_json& escritor_json::chave(const char* nome) {
    if (abertos_.empty() || abertos_.back().fecho != '}' || chave_dada_)
        throw std::logic_error("escritor_json: a key outside an object");
    if (!abertos_.back().vazio) s_ += ',';
    abertos_.back().vazio = false;
    s_ += texto_json_utf8(nome);
    s_ += ':';
    // The next valor() clears this and adds no comma: the key already placed it.
    chave_dada_ = true;
    return *this;
}

escritor_json& escritor_json::inteiro(long long n) {
    valor();
    s_ += std::to_string(n);
    return *this;
}

escritor_json& escritor_json::decimal(double x, int casas) {
    valor();
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", casas, x);
    s_ += texto;
    return *this;
}

escritor_json& escritor_json::texto(const std::string& utf8) {
    valor();
    s_ += texto_json_utf8(utf8);
    return *this;
}

escritor_json& escritor_json::nulo() {
    valor();
    s_ += "null";
    return *this;
}

escritor_json& escritor_json::logico(bool v) {
    valor();
    s_ += v ? "true" : "false";
    return *this;
}

}  // namespace jogo
