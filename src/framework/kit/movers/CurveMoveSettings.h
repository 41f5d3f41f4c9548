// Named parameter sets for the curve movers, kept as data for the editor.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ViredoVodededod {

class CurveMoveSettingBase {
public:
    virtual ~CurveMoveSettingBase() = default;
    virtual const char* TypeName() const = 0;
};

class LineMoveSetting : public CurveMoveSettingBase {
public:
    const char* TypeName() const override { return "LineMoveSetting"; }
    float speed = 10;
};

class ParabolaMoveSetting : public CurveMoveSettingBase {
public:
    const char* TypeName() const override { return "ParabolaMoveSetting"; }
    float dHeight = 1;
    float gravity = -10;
};

class CurveMoveSettings {
public:
    // The kinds of setting there are, by type name, for the editor's list.
    static std::vector<std::string> GetFilteredTypeList();
    // A new setting of a kind the list names; null for any other name.
    static std::unique_ptr<CurveMoveSettingBase> Create(const std::string& typeName);

    std::map<std::string, std::unique_ptr<CurveMoveSettingBase>> _curveMoveSettingDic;
};

}  // namespace ViredoVodededod
