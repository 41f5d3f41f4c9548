// The arsenal's preview rig: a scene object with its own camera and models that lives for the
// whole run. The arsenal window shows what its camera films: a looping demo shot of the
// selected weapon, or, for a skill, a looping bone animation in the window itself.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentType.h"
#include "game/config/SkillMgr.h"
#include "gameplay/preview/IPreview.h"

#include <map>
#include <memory>
#include <string>

namespace Ruinfield {

class WeaponPreview;
class UIWeapinWindowSkillSpine;

class WeaponPreviewCtrl : public engine::Component {
    RF_COMPONENT(WeaponPreviewCtrl, engine::Component)
public:
    static void describe(engine::Fields<WeaponPreviewCtrl>& f);

    static WeaponPreviewCtrl* Instance() { return _instance.get(); }

    // Registers every preview among the rig's children, inactive ones included.
    void Init();
    void RegisterWeaponPreview(WeaponPreview* preview);
    void RegisterSkillPreview(SkillType skillType, IPreview* preview);
    void ShowWeaponPreview(int weaponId);
    void ShowSkillPreview(SkillType skillType, const std::string& spinePath, engine::Transform* spineNode);
    void HidePreview();

    // What the rig's camera films, for the window's picture; null without a drawing context.
    std::shared_ptr<engine::Texture> PreviewTexture();
    IPreview* CurrentPreview() const { return _currentPreview; }
    WeaponPreview* CurrentWeaponPreview() const;
    UIWeapinWindowSkillSpine* CurrentSpine() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<WeaponPreviewCtrl> _instance;
    std::map<SkillType, IPreview*> _skillPreviewDic;
    engine::Ref<WeaponPreview> _weaponPreview;
    IPreview* _currentPreview = nullptr;
    engine::Ref<UIWeapinWindowSkillSpine> _currentSpine;

    engine::Ref<engine::Camera> _previewCamera;
    int _textureWidth = 512, _textureHeight = 512;
    std::shared_ptr<engine::RenderTexture> _target;
};

// The weapon demo among the rig's children.
class WeaponPreview : public engine::Component, public IPreview {
    RF_COMPONENT(WeaponPreview, engine::Component)
public:
    static void describe(engine::Fields<WeaponPreview>& f);

    void Register() override;
    void Show() override;
    void Hide() override;
    void HideCurrentWeapon();
    void InitWeapon(int weaponId) { _currentWeaponId = weaponId; }

    int CurrentWeaponId() const { return _currentWeaponId; }
    class PreviewBullet* CurrentBullet() const;

private:
    friend class WeaponPreviewCtrl;
    engine::Ref<engine::Transform> _startPosTrans, _endPosTrans;
    float _speed = 8;
    float _delay = 1.5f;
    int _currentWeaponId = 0;
    engine::ObjectRef _currentPreviewBullet;
};

}  // namespace Ruinfield
