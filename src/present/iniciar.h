// Start-up of the library: window, input, sound, timers, random seed.
#pragma once

#include <stdexcept>

namespace jogo {

// The machine cannot give what the match needs (no display, no window, no timers).
struct erro_plataforma : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Opens the 800 x 700 window and installs everything; throws erro_plataforma.
// Returns whether sound is available: without it the match plays silently.
bool init();

}  // namespace jogo
