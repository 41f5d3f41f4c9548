// Localised texts as the screens use them: a text of the table by id, with a stand-in while the
// table or the row is missing.
#pragma once

#include "ui/LanguageCtrl.h"

#include <string>

namespace Ruinfield {

inline std::string languageText(int id, std::string fallback = {}) {
    UIFramework::LanguageCtrl* language = UIFramework::LanguageCtrl::Instance();
    std::optional<std::string> text = language ? language->GetLanguageById(id) : std::nullopt;
    return text && !text->empty() ? *text : fallback;
}

}  // namespace Ruinfield
