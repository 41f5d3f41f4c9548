/*
 * Tests a money text by constructing a Long2 from it and throwing the value away.
 */
#include "game/config/MoneyTexts.h"

#include "engine/core/Log.h"
#include "foundation/Long2.h"

namespace Ruinfield {

bool CheckMoneyText(std::string_view table, std::size_t row, std::string_view field, std::string& text) {
    try {
        (void)Foundation::Long2(std::string_view(text));
        return true;
    } catch (const Foundation::Long2FormatError& e) {
        engine::Log::error("the table {}, row {}: {} \"{}\" cannot be read as money ({}); it counts as 0",
                           table, row, field, text, e.what());
        // Replaced only after logging, so the message still shows the text as it was read.
        text = "0,0";
        return false;
    }
}

}  // namespace Ruinfield
