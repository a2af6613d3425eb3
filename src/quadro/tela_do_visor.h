// What a viewer that draws asks of its screen. The window program's and the tests' screen
// draws with the media library (present/tela_janela.h); a viewer without one draws nothing,
// and the frame, the replay's timing, the keys and the sounds need no media library at all.
#pragma once

struct BITMAP;  // the media library's picture type, only passed through here

namespace jogo {

struct partida;

class tela_do_visor {
public:
    virtual ~tela_do_visor() = default;

    // The pictures and sounds of this match, its shirts painted; and their undoing.
    virtual void abrir(partida& pt) = 0;
    virtual void fechar() = 0;
    // Whether the replay ring has its memory; a slow machine frees it for good.
    virtual bool tem_replay() const = 0;
    virtual void largar_replay() = 0;

    // The scene of this moment, kept as the last one (what the replay records); drawn into
    // the buffer too when `desenhar` (a frame the machine is too late to draw is not).
    virtual void cena(partida& pt, int fps, bool desenhar) = 0;
    // The last scene into slot `slot` of the replay ring.
    virtual void guardar_no_replay(int slot) = 0;
    // Slot `slot` of the ring into the buffer, with its badge.
    virtual void desenhar_replay(partida& pt, int slot) = 0;
    // The pause picture over the frozen frame, in the buffer.
    virtual void pausa() = 0;
    // The buffer, to put on the screen.
    virtual BITMAP* buffer() = 0;
};

}  // namespace jogo
