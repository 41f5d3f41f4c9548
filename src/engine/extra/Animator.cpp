/*
 * Loads state lists from JSON and picks among them by parameter. The setters fill the parameter
 * map, evaluate compares it with each state's conditions in file order, and the first match
 * becomes the current state. Only a change of state reaches the object's Animation, so a clip is
 * not asked for again while its state lasts. Conditions and parameters share one variant type, so
 * the type of a value counts as much as its amount.
 */
#include "engine/extra/Animator.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/extra/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <nlohmann/json.hpp>

namespace engine {

void registerAnimatorAssets(Assets& assets) {
    assets.registerLoader<AnimatorController>(
        [](Assets& a, std::string_view path) -> std::shared_ptr<AnimatorController> {
            if (!a.exists(path, {".json", ".controller"})) return nullptr;
            auto text = a.loadText(path, {".json", ".controller"});
            if (!text) return nullptr;
            nlohmann::json j;
            try {
                j = nlohmann::json::parse(*text);
            } catch (const nlohmann::json::exception& e) {
                Log::error("{}: {}", path, e.what());
                return nullptr;
            }
            auto c = std::make_shared<AnimatorController>();
            for (const auto& s : j.value("states", nlohmann::json::array())) {
                AnimatorController::State state;
                state.name = s.value("name", "");
                // A state without a clip entry plays the clip that bears its own name.
                state.clip = s.value("clip", state.name);
                for (const auto& [key, v] : s.value("when", nlohmann::json::object()).items()) {
                    if (v.is_boolean()) {
                        state.when[key] = v.get<bool>();
                    } else if (v.is_number_integer()) {
                        state.when[key] = v.get<int>();
                    } else if (v.is_number()) {
                        state.when[key] = v.get<float>();
                    } else {
                        Log::error("{}: condition '{}' of state '{}' is not a number or a flag", path, key,
                                   state.name);
                    }
                }
                c->states.push_back(std::move(state));
            }
            return c;
        });
}

void Animator::describe(Fields<Animator>& f) {
    f("controller", &Animator::controllerPath_)("updateMode", &Animator::updateMode)("cullingMode",
                                                                                     &Animator::cullingMode);
}

// Forgetting the state makes the next evaluation start the chosen state's clip, even if the new
// controller uses the same state name.
void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    state_.clear();
}

void Animator::start() {
    // A controller set from code before this point wins over the path.
    if (!controllerPath_.empty() && !controller_) {
        Assets& assets = Runtime::get().assets();
        registerAnimatorAssets(assets);
        setController(assets.load<AnimatorController>(controllerPath_));
    }
}

namespace {
template <class T>
T read(const std::map<std::string, AnimatorController::Value>& params, const std::string& name) {
    auto it = params.find(name);
    if (it == params.end()) return T{};
    // A parameter stored as another type reads as zero or false: after setInteger("Speed", 3),
    // getFloat("Speed") gives 0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return T{};
}
}  // namespace

int Animator::getInteger(const std::string& name) const {
    return read<int>(params_, name);
}
float Animator::getFloat(const std::string& name) const {
    return read<float>(params_, name);
}
bool Animator::getBool(const std::string& name) const {
    return read<bool>(params_, name);
}

bool Animator::holds(const AnimatorController::State& s) const {
    for (const auto& [name, want] : s.when) {
        auto it = params_.find(name);
        AnimatorController::Value have = it == params_.end() ? AnimatorController::Value{} : it->second;
        if (it == params_.end()) {
            // An unset parameter reads as zero or false, of the type the condition asks.
            std::visit([&have](auto w) { have = decltype(w){}; }, want);
        }
        // Variants are equal only when both type and value match, so a condition of 1 is met by
        // setInteger(1) but not by setFloat(1).
        if (have != want) return false;
    }
    return true;
}

void Animator::evaluate() {
    if (!controller_) return;
    // Order is priority: a state without conditions hides those after it. When none holds, the
    // current state and its clip stay.
    for (const auto& s : controller_->states) {
        if (!holds(s)) continue;
        if (s.name != state_) {
            // The state changes even when there is no Animation or clip to play.
            state_ = s.name;
            if (auto* clips = gameObject().getComponent<Animation>(); clips && !s.clip.empty())
                clips->play(s.clip);
        }
        return;
    }
}

}  // namespace engine
