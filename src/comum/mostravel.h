// Outside text (a league's file, a recording's header) made safe to print in a message.
#pragma once

#include <cstddef>
#include <string>

namespace jogo {

// `texto`, read as UTF-8, as a terminal may be shown it: well-formed UTF-8 out, nothing
// a terminal acts on. Each C0 control (U+0000..U+001F), DEL and C1 control
// (U+0080..U+009F: 0x9B starts an escape sequence on some terminals) is written "\xNN"
// with its code in two lower-case hex digits ("\x1b" for ESC), and so is each byte that
// is not part of well-formed UTF-8 ("\xff"). So a Latin-1 byte 0x9B turned into UTF-8,
// or the same byte met raw, both read "\x9b": what the file holds there. A backslash is
// left as it is.
std::string mostravel(const std::string& texto);

// The first `maximo` characters of `texto` made mostravel, then "..." when there were
// more: a message quotes a file's word, never a megabyte of it.
std::string trecho_mostravel(const std::string& texto, std::size_t maximo = 40);

}  // namespace jogo
