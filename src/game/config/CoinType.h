// The currencies that have a balance; tables name the currency of a price with it.
#pragma once

#include <cstdint>

namespace Ruinfield {

enum class CoinType : std::int32_t { money = 1, diamond = 2 };

}  // namespace Ruinfield
