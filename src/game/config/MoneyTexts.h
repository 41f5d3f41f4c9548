// Money amounts in the tables are Long2 texts, "x,y". Each is read once as its table loads: one
// that cannot be read is logged as an error naming the table, the row and the field, and counts
// as 0 from then on, so no screen meets it later.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ruinfield {

// False (and the error logged) when `text` is not a money amount; it is then set to "0,0".
bool CheckMoneyText(std::string_view table, std::size_t row, std::string_view field, std::string& text);

template <class Row>
void CheckMoneyTexts(std::string_view table, std::vector<Row>& rows,
                     std::initializer_list<std::pair<const char*, std::string Row::*>> fields) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const auto& [name, member] : fields) CheckMoneyText(table, i + 1, name, rows[i].*member);
}

}  // namespace Ruinfield
