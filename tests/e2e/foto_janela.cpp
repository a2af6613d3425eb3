// A screenshot of a window as a 24-bit BMP that ler_tela and the media library read:
//   foto_janela <window id> <file.bmp>
// The end-to-end tests look at the screen several times a second; ImageMagick's import
// and a conversion took a tenth of a second of processor each, most of a whole match's
// test. The file is written beside its name and renamed, so a reader never sees half.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The position of a mask's lowest set bit and the mask shifted down to it.
void componente(unsigned long mascara, int& deslocamento, unsigned long& alcance) {
    deslocamento = 0;
    while (mascara && !(mascara & 1)) {
        mascara >>= 1;
        ++deslocamento;
    }
    alcance = mascara;
}

unsigned char oito_bits(unsigned long pixel, int deslocamento, unsigned long alcance) {
    if (alcance == 0) return 0;
    return static_cast<unsigned char>(((pixel >> deslocamento) & alcance) * 255 / alcance);
}

void escrever_le(std::vector<unsigned char>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: foto_janela <window id> <file.bmp>\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "foto_janela: no display\n");
        return 1;
    }
    const Window janela = std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes atributos;
    if (!XGetWindowAttributes(d, janela, &atributos)) {
        std::fprintf(stderr, "foto_janela: no window %s\n", argv[1]);
        return 1;
    }
    const int w = atributos.width, h = atributos.height;
    XImage* imagem = XGetImage(d, janela, 0, 0, w, h, AllPlanes, ZPixmap);
    if (!imagem) {
        std::fprintf(stderr, "foto_janela: the window %s could not be read\n", argv[1]);
        return 1;
    }
    int dr, dg, db;
    unsigned long ar, ag, ab;
    componente(imagem->red_mask, dr, ar);
    componente(imagem->green_mask, dg, ag);
    componente(imagem->blue_mask, db, ab);

    // Bottom-up rows of blue, green, red, each padded to four bytes.
    const int linha = (w * 3 + 3) / 4 * 4;
    std::vector<unsigned char> b;
    b.reserve(54 + static_cast<std::size_t>(linha) * h);
    b.push_back('B');
    b.push_back('M');
    escrever_le(b, 54 + linha * h, 4);
    escrever_le(b, 0, 4);
    escrever_le(b, 54, 4);
    escrever_le(b, 40, 4);
    escrever_le(b, w, 4);
    escrever_le(b, h, 4);
    escrever_le(b, 1, 2);
    escrever_le(b, 24, 2);
    escrever_le(b, 0, 4);
    escrever_le(b, linha * h, 4);
    escrever_le(b, 2835, 4);
    escrever_le(b, 2835, 4);
    escrever_le(b, 0, 4);
    escrever_le(b, 0, 4);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(imagem, x, y);
            b.push_back(oito_bits(p, db, ab));
            b.push_back(oito_bits(p, dg, ag));
            b.push_back(oito_bits(p, dr, ar));
        }
        for (int i = w * 3; i < linha; ++i) b.push_back(0);
    }
    XDestroyImage(imagem);
    XCloseDisplay(d);

    const std::string provisorio = std::string(argv[2]) + ".parcial";
    std::FILE* f = std::fopen(provisorio.c_str(), "wb");
    if (!f) {
        std::perror(provisorio.c_str());
        return 1;
    }
    const bool escrito = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    if (std::fclose(f) != 0 || !escrito || std::rename(provisorio.c_str(), argv[2]) != 0) {
        std::perror(argv[2]);
        std::remove(provisorio.c_str());
        return 1;
    }
    return 0;
}
