/*
 * Passes the character through ICU's simple one-to-one lower-case mapping.
 */
#include "engine/core/TextCase.h"

#include <unicode/uchar.h>

namespace engine {

char32_t toLowerCase(char32_t c) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

}  // namespace engine
