/*
 * One table pairs each type name with a function that makes that setting, and both the list and
 * the factory read it, so they cannot disagree.
 */
#include "framework/kit/movers/CurveMoveSettings.h"

namespace ViredoVodededod {

namespace {
struct Kind {
    const char* name;
    std::unique_ptr<CurveMoveSettingBase> (*make)();
};
// A new kind needs a row here, with the same name its TypeName returns; Create compares names
// exactly, including case.
const Kind kKinds[] = {
    {"LineMoveSetting", [] { return std::unique_ptr<CurveMoveSettingBase>(new LineMoveSetting); }},
    {"ParabolaMoveSetting", [] { return std::unique_ptr<CurveMoveSettingBase>(new ParabolaMoveSetting); }},
};
}  // namespace

std::vector<std::string> CurveMoveSettings::GetFilteredTypeList() {
    std::vector<std::string> out;
    for (const auto& k : kKinds) out.emplace_back(k.name);
    return out;
}

std::unique_ptr<CurveMoveSettingBase> CurveMoveSettings::Create(const std::string& typeName) {
    for (const auto& k : kKinds)
        if (typeName == k.name) return k.make();
    return nullptr;
}

}  // namespace ViredoVodededod
