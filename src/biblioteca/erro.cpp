// Error values, the memory handed out and the library's version.
#include <cstdlib>
#include <cstring>

#include "biblioteca/interno.h"

namespace jogo::biblioteca {

char* copia_c(const std::string& s) {
    char* c = static_cast<char*>(std::malloc(s.size() + 1));
    if (!c) throw std::bad_alloc();
    std::memcpy(c, s.data(), s.size() + 1);
    return c;
}

void copiar_utf8(char* destino, std::size_t tamanho, const std::string& texto) {
    std::size_t n = texto.size() < tamanho ? texto.size() : tamanho - 1;
    while (n > 0 && n < texto.size() && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80) --n;
    std::memcpy(destino, texto.data(), n);
    destino[n] = '\0';
}

namespace {

// The message of a failure for which no memory was left: never freed.
char sem_memoria[] = "out of memory (for this message too)";

// `erro`'s message replaced by `mensagem` (NULL: none), where the caller's struct holds one.
void trocar_mensagem(partida_erro& erro, partida_erro& novo, const std::string* mensagem) {
    if (!tem(erro, PARTIDA_FIM(partida_erro, mensagem))) return;
    if (erro.mensagem != sem_memoria) std::free(erro.mensagem);
    novo.mensagem = nullptr;
    if (!mensagem) return;
    // Whole, however long; with no memory for it, a message all the same.
    novo.mensagem = static_cast<char*>(std::malloc(mensagem->size() + 1));
    if (novo.mensagem)
        std::memcpy(novo.mensagem, mensagem->c_str(), mensagem->size() + 1);
    else
        novo.mensagem = sem_memoria;
}

}  // namespace

int falhar(partida_erro* erro, int codigo, const std::string& mensagem) {
    if (!medido(erro)) return codigo;
    partida_erro e{};
    e.codigo = codigo;
    trocar_mensagem(*erro, e, &mensagem);
    escrever(*erro, e);
    return codigo;
}

int ok(partida_erro* erro) {
    if (!medido(erro)) return PARTIDA_OK;
    partida_erro e{};
    trocar_mensagem(*erro, e, nullptr);
    escrever(*erro, e);
    return PARTIDA_OK;
}

int sem_tamanho(partida_erro* erro, const std::string& nome, const char* iniciar) {
    return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                  nome + ".tamanho does not hold the struct's size: set it up with " + iniciar);
}

}  // namespace jogo::biblioteca

extern "C" {

#define PARTIDA_TEXTO(x) #x
#define PARTIDA_VERSAO_DE(a, b, c) PARTIDA_TEXTO(a) "." PARTIDA_TEXTO(b) "." PARTIDA_TEXTO(c)

const char* partida_versao(void) {
    return PARTIDA_VERSAO_DE(PARTIDA_VERSAO_MAIOR, PARTIDA_VERSAO_MENOR, PARTIDA_VERSAO_REVISAO);
}

int partida_versao_numero(void) { return PARTIDA_VERSAO_NUMERO; }

void partida_liberar(void* memoria) { std::free(memoria); }

void partida_erro_liberar(partida_erro* erro) {
    if (!jogo::biblioteca::medido(erro)) return;
    partida_erro e{};
    e.codigo = jogo::biblioteca::tem(*erro, PARTIDA_FIM(partida_erro, codigo)) ? erro->codigo : 0;
    jogo::biblioteca::trocar_mensagem(*erro, e, nullptr);
    jogo::biblioteca::escrever(*erro, e);
}

}  // extern "C"
