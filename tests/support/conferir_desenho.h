// The one check of the frame drawing, run on every picture a test's match shows: the
// buffer, drawn incrementally, equals what it holds drawn whole on a fresh bitmap,
// and a screen that takes the program's own copy equals a masked copy of that.
#pragma once

#include <allegro.h>

#include <string>

namespace jogo {

// The whole matches check every picture in the release build. Under the sanitizers,
// where a whole drawing a picture costs ten times more, they play the same frames
// unchecked and the sanitizers watch them; the drawing tests check there too.
#ifdef PARTIDA_SANITIZE
constexpr bool CONFERIR_PARTIDAS_INTEIRAS = false;
#else
constexpr bool CONFERIR_PARTIDAS_INTEIRAS = true;
#endif

class conferente_do_desenho {
public:
    conferente_do_desenho();  // the screen opens black, as the window does
    ~conferente_do_desenho();
    conferente_do_desenho(const conferente_do_desenho&) = delete;
    conferente_do_desenho& operator=(const conferente_do_desenho&) = delete;

    // After each picture shown (the platform's ao_mostrar). Keeps the first difference.
    void operator()();

    BITMAP* tela = nullptr;  // the screen: takes the program's own copy
    std::string falha;       // empty while every picture matched
    int conferidos = 0;

private:
    BITMAP* inteiro_ = nullptr;
    BITMAP* tela_esperada_ = nullptr;
    BITMAP* campo_ = nullptr;  // the pitch on black, the start of every whole scene
    BITMAP* grama_ = nullptr;  // the pitch picture it was made from
};

}  // namespace jogo
