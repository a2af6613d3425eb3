// JSON written as the program's lines have it: keys in the order given, no blanks,
// commas and quotes placed by the writer, numbers in the form each field asks for.
#pragma once

#include <string>
#include <vector>

namespace jogo {

// A string as JSON text: quotes, the backslash and control bytes escaped, UTF-8 as it is.
std::string texto_json_utf8(const std::string& utf8);

class escritor_json {
public:
    escritor_json& objeto();  // opens {
    escritor_json& lista();   // opens [
    escritor_json& fim();     // closes the innermost one open
    // The key of the next value in the object open.
    escritor_json& chave(const char* nome);
    escritor_json& inteiro(long long n);
    // A decimal with `casas` figures after the point ("3155673.00", "0.1800").
    escritor_json& decimal(double x, int casas);
    escritor_json& texto(const std::string& utf8);
    escritor_json& nulo();
    escritor_json& logico(bool v);

    // The text written so far; whole once every object and list is closed.
    const std::string& resultado() const { return s_; }

private:
    void valor();
    std::string s_;
    struct aberto {
        char fecho;  // '}' or ']'
        bool vazio;  // nothing in it yet
    };
    std::vector<aberto> abertos_;
    bool chave_dada_ = false;
};

}  // namespace jogo
