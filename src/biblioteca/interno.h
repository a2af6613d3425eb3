// What the C interface's calls share: the league behind the opaque handle, and how an
// exception of the engine becomes an error value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/gravacao.h"
#include "data/achar_clube.h"
#include "data/carregar.h"
#include "data/liga.h"
#include "partida.h"

struct partida_liga {
    std::unique_ptr<jogo::liga> lg;
    std::vector<int> clubes;  // the table index of each club the interface numbers 0..n-1
    // Each club's players: its keepers as -1 - their table index, then its outfielders'
    // table indices, in file order.
    std::vector<std::vector<int>> elencos;
    std::string avisos;       // one a line
    std::string impressao;    // the digest of its files as read, which its recordings carry
};

namespace jogo::biblioteca {

// A copy of `s` the caller frees with partida_liberar (free); throws std::bad_alloc.
char* copia_c(const std::string& s);

// `texto` into `destino` of `tamanho` bytes, NUL-terminated, cut short (if it must be)
// before a whole UTF-8 character, never in one.
void copiar_utf8(char* destino, std::size_t tamanho, const std::string& texto);

// The interface's structs as the caller sized them (tamanho, first in each): a program
// built against an earlier header hands in a smaller one, and the library reads and writes
// only within it.

// Whether `x` says a size that holds its tamanho at least (0: it was not set up).
template <typename T>
bool medido(const T* x) {
    return x && x->tamanho >= sizeof x->tamanho;
}

// Whether the caller's `x` holds the field that ends `fim` bytes in (PARTIDA_FIM).
template <typename T>
bool tem(const T& x, std::size_t fim) {
    return x.tamanho >= fim;
}
#define PARTIDA_FIM(tipo, campo) (offsetof(tipo, campo) + sizeof(static_cast<tipo*>(nullptr)->campo))

// The caller's `x` as this library's struct: its fields within its tamanho, the rest 0
// (which means what the release before did).
template <typename T>
T lido(const T& x) {
    T t{};
    std::memcpy(static_cast<void*>(&t), &x, std::min(x.tamanho, sizeof(T)));
    t.tamanho = sizeof(T);
    return t;
}

// `cheio` into the caller's `x`, within its tamanho, which it keeps.
template <typename T>
void escrever(T& x, const T& cheio) {
    const std::size_t tamanho = x.tamanho;
    std::memcpy(static_cast<void*>(&x), &cheio, std::min(tamanho, sizeof(T)));
    x.tamanho = tamanho;
}

// Refuses the argument `nome` whose tamanho was not set (by `iniciar`).
int sem_tamanho(partida_erro* erro, const std::string& nome, const char* iniciar);

// Fills `erro` (when given) and returns `codigo`.
int falhar(partida_erro* erro, int codigo, const std::string& mensagem);
int ok(partida_erro* erro);

// Runs `corpo`, turning what the engine throws into the code it means: broken data, a
// club not found, memory; anything else is a fault of the library. Nothing crosses the
// C interface.
template <typename F>
int guardar(partida_erro* erro, F&& corpo) noexcept {
    try {
        return corpo();
    } catch (const erro_dados& e) {
        return falhar(erro, PARTIDA_ERRO_DADOS, e.what());
    } catch (const erro_clube& e) {
        return falhar(erro, PARTIDA_ERRO_CLUBE, e.what());
    } catch (const erro_gravacao& e) {
        return falhar(erro, PARTIDA_ERRO_GRAVACAO, e.what());
    } catch (const std::bad_alloc&) {
        return falhar(erro, PARTIDA_ERRO_MEMORIA, "out of memory");
    } catch (const std::exception& e) {
        return falhar(erro, PARTIDA_ERRO_INTERNO, e.what());
    } catch (...) {
        return falhar(erro, PARTIDA_ERRO_INTERNO, "an unknown fault");
    }
}

}  // namespace jogo::biblioteca
