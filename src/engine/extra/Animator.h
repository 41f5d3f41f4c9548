// A state machine over named clips, driven by parameters.
//
// The controller is a JSON asset: {"states": [{"name": "Run", "clip": "Run",
// "when": {"AnimEnum": 1, "Idle": false}}, ...]}. Each frame the first state whose conditions
// all hold (integers and floats equal, booleans equal) becomes the current one, and its clip
// plays on the object's Animation. A state without conditions always holds.
#pragma once

#include "engine/scene/ComponentType.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Assets;

struct AnimatorController {
    using Value = std::variant<int, float, bool>;
    struct State {
        std::string name;
        std::string clip;
        std::map<std::string, Value> when;
    };
    std::vector<State> states;
};
// Registers the loader of AnimatorController with `assets` (JSON files).
void registerAnimatorAssets(Assets& assets);

class Animator : public Component {
    RF_COMPONENT(Animator, Component)
public:
    enum class UpdateMode { Normal, UnscaledTime };
    enum class CullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

    static void describe(Fields<Animator>& f);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void setController(std::shared_ptr<const AnimatorController> c);
    UpdateMode updateMode = UpdateMode::Normal;
    CullingMode cullingMode = CullingMode::CullUpdateTransforms;

    void setInteger(const std::string& name, int v) { params_[name] = v; }
    void setFloat(const std::string& name, float v) { params_[name] = v; }
    void setBool(const std::string& name, bool v) { params_[name] = v; }
    int getInteger(const std::string& name) const;
    float getFloat(const std::string& name) const;
    bool getBool(const std::string& name) const;
    // The name of the current state; empty before the first evaluation.
    const std::string& currentState() const { return state_; }

    // Picks the state now, as a frame would.
    void evaluate();

protected:
    void start() override;
    void update() override { evaluate(); }

private:
    bool holds(const AnimatorController::State& s) const;

    std::string controllerPath_;
    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, AnimatorController::Value> params_;
    std::string state_;
};

}  // namespace engine

#include "engine/canvas/EnumCodec.h"
RF_NAMED_ENUM(engine::Animator::UpdateMode, "Normal", "UnscaledTime");
RF_NAMED_ENUM(engine::Animator::CullingMode, "AlwaysAnimate", "CullUpdateTransforms", "CullCompletely");
