// Letter case of single characters by the Unicode character database, whatever the device's
// language: each character maps on its own, without the context rules of whole words.
#pragma once

namespace engine {

// The lower-case form of `c`; `c` itself when it has none.
char32_t toLowerCase(char32_t c);

}  // namespace engine
