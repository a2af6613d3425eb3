// libasound's own error lines kept off standard error.
#pragma once

namespace jogo {

// Gives libasound an error handler that says nothing, before the sound drivers are
// probed. Nothing happens where the machine has no libasound.
void calar_alsa();

}  // namespace jogo
