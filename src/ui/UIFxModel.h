// Pooled UI effects started with a list of loosely typed arguments: the common base, an
// effect that plays its particle systems for a while, and a money label that rises and fades.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Delegate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"

#include <any>
#include <vector>

namespace TarnFramework {

class UIFxModel : public engine::Component {
    RF_COMPONENT(UIFxModel, engine::Component)
public:
    virtual void Init(const std::vector<std::any>& args) = 0;
};

// Arguments: parent rectangle, completion action, loop flag, time (-1: as long as the
// particles run).
class UIFxEffectModel : public UIFxModel {
    RF_COMPONENT(UIFxEffectModel, UIFxModel)
public:
    void Init(const std::vector<std::any>& args) override;
    void Play();
    void Stop();
    void InitData();
    float MaxTime() const { return _maxt; }
    float TimeLeft() const { return _t; }

protected:
    void awake() override;
    void update() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    float _maxt = 0;
    engine::Ref<engine::ui::RectTransform> _rectTrans;
    engine::Ref<engine::ui::RectTransform> _parent;
    float _t = 0;
    engine::Action<> _callback;
    bool _isLoop = false;
};

// Arguments: parent rectangle, world position, text, icon sprite (may be absent or left out).
class UIMoneyFxModel : public UIFxModel {
    RF_COMPONENT(UIMoneyFxModel, UIFxModel)
public:
    void Init(const std::vector<std::any>& args) override;
    bool IsRunning() const { return _isRuning; }
    engine::ui::Text* Label() const { return _txt.get(); }
    engine::ui::Image* Icon() const { return _icon.get(); }

protected:
    void awake() override;

private:
    engine::Ref<engine::ui::RectTransform> _rectTrans;
    engine::Ref<engine::ui::Text> _txt;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::RectTransform> _txtRectTrans;
    engine::Ref<engine::ui::RectTransform> _parent;
    engine::Vec3 _woldPos{0};
    bool _isRuning = false;
    float _offsetX = 0;
};

}  // namespace TarnFramework
