// Reads text drawn with the library's built-in 8 x 8 font out of a screenshot, so
// the end-to-end tests can check the clock and the frame rate on the real window;
// or tells which of some pictures is drawn at a place of it (the replay badge).
//   ler_tela <screenshot.bmp> <x> <y> <characters>
//   ler_tela --figura <screenshot.bmp> <x> <y> <picture.bmp>...
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The ink of a cell: the pixels of exactly the text colour (white).
bool tinta(BITMAP* b, int x, int y) {
    int c = getpixel(b, x, y);
    return c >= 0 && getr(c) == 255 && getg(c) == 255 && getb(c) == 255;
}

char ler_celula(BITMAP* tela, BITMAP* glifo, int x, int y) {
    for (int c = 32; c < 127; ++c) {
        clear_to_color(glifo, makecol(0, 0, 0));
        char texto[2] = {static_cast<char>(c), 0};
        textout_ex(glifo, font, texto, 0, 0, makecol(255, 255, 255), makecol(0, 0, 0));
        bool igual = true;
        for (int j = 0; j < 8 && igual; ++j)
            for (int i = 0; i < 8 && igual; ++i) igual = tinta(glifo, i, j) == tinta(tela, x + i, y + j);
        if (igual) return static_cast<char>(c);
    }
    return '?';
}

// Every pixel of `figura` that is not the mask colour is on `tela` at (x, y).
bool desenhada(BITMAP* tela, BITMAP* figura, int x, int y) {
    const int mascara = makecol(255, 0, 255);
    for (int j = 0; j < figura->h; ++j)
        for (int i = 0; i < figura->w; ++i) {
            const int c = getpixel(figura, i, j);
            if (c != mascara && getpixel(tela, x + i, y + j) != c) return false;
        }
    return true;
}

// Prints the 1-based place in the list of the first picture drawn at (x, y), or 0.
int achar_figura(BITMAP* tela, int x, int y, int n, char** figuras) {
    for (int k = 0; k < n; ++k) {
        BITMAP* f = load_bitmap(figuras[k], nullptr);
        if (!f) {
            std::fprintf(stderr, "ler_tela: cannot load %s\n", figuras[k]);
            return 2;
        }
        const bool achou = desenhada(tela, f, x, y);
        destroy_bitmap(f);
        if (achou) {
            std::printf("%d\n", k + 1);
            return 0;
        }
    }
    std::printf("0\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool figura = argc >= 6 && std::string(argv[1]) == "--figura";
    if (figura) {
        ++argv;
        --argc;
    }
    if (!figura && argc != 5) {
        std::fprintf(stderr, "usage: ler_tela <screenshot.bmp> <x> <y> <characters>\n"
                             "       ler_tela --figura <screenshot.bmp> <x> <y> <picture.bmp>...\n");
        return 2;
    }
    set_uformat(U_ASCII);
    install_allegro(SYSTEM_NONE, &errno, std::atexit);
    set_color_depth(32);
    BITMAP* tela = load_bitmap(argv[1], nullptr);
    if (!tela) {
        std::fprintf(stderr, "ler_tela: cannot load %s\n", argv[1]);
        return 2;
    }
    int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    if (figura) return achar_figura(tela, x, y, argc - 4, argv + 4);
    BITMAP* glifo = create_bitmap(8, 8);
    int n = std::atoi(argv[4]);
    std::string lido;
    for (int k = 0; k < n; ++k) lido += ler_celula(tela, glifo, x + 8 * k, y);
    std::printf("%s\n", lido.c_str());
    return 0;
}
