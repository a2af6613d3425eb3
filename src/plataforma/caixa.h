// The modal message box of the desktop, which a signal can close.
#pragma once

namespace jogo {

// Shows `texto` in a box with one OK button (Return closes it) and returns once the
// user has closed it, or as soon as `interromper` says so (the box is closed then).
// Where no box can be shown, the text goes to standard error instead.
void caixa_de_mensagem(const char* texto, bool (*interromper)());

}  // namespace jogo
