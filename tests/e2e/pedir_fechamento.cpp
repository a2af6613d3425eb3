// Asks a window to close the way a window manager's close button does, with a
// WM_DELETE_WINDOW message, so the end-to-end tests need no window manager.
//   pedir_fechamento <window id>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pedir_fechamento <window id>\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "pedir_fechamento: no display\n");
        return 1;
    }
    Window janela = std::strtoul(argv[1], nullptr, 0);
    Atom protocolos = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom apagar = XInternAtom(d, "WM_DELETE_WINDOW", False);

    // A window manager only sends the message to a window that asks for it.
    Atom* lista = nullptr;
    int n = 0;
    bool pede = false;
    if (XGetWMProtocols(d, janela, &lista, &n)) {
        for (int i = 0; i < n; ++i) pede = pede || lista[i] == apagar;
        XFree(lista);
    }
    if (!pede) {
        std::fprintf(stderr, "pedir_fechamento: the window does not take WM_DELETE_WINDOW\n");
        XCloseDisplay(d);
        return 1;
    }

    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = janela;
    e.xclient.message_type = protocolos;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(apagar);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, janela, False, NoEventMask, &e);
    XCloseDisplay(d);  // flushes the request
    return 0;
}
