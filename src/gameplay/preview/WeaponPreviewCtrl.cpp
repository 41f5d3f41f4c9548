/*
 * Runs the arsenal's preview rig and its weapon demo. `Init` lets the child previews register
 * themselves; after that each switch hides the current preview before another takes its place, so
 * `_currentPreview` is the only one the rig has to clean up. The weapon demo answers `Show` by
 * spawning a pooled bullet and `Hide` by giving it back. The camera stays off until
 * `PreviewTexture` has made a picture for it.
 */
#include "gameplay/preview/WeaponPreviewCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "game/config/WeaponMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/preview/PreviewBullet.h"
#include "gameplay/preview/UISpineFx.h"
#include "gameplay/stage/ModelCreater.h"

namespace Ruinfield {

void WeaponPreviewCtrl::describe(engine::Fields<WeaponPreviewCtrl>& f) {
    f("_previewCamera", &WeaponPreviewCtrl::_previewCamera)(
        "_textureWidth", &WeaponPreviewCtrl::_textureWidth)("_textureHeight",
                                                            &WeaponPreviewCtrl::_textureHeight);
}

void WeaponPreviewCtrl::awake() {
    _instance = this;
    engine::Runtime::get().world().dontDestroyOnLoad(&gameObject());
    // Until it has a picture to draw into, the camera would draw over the screen.
    if (engine::Camera* cam = _previewCamera.get(); cam && !_target) cam->setEnabled(false);
}

void WeaponPreviewCtrl::onDestroy() {
    // A rig that woke later may have taken the place already; its entry must survive the end of
    // this one.
    if (_instance.get() == this) _instance = nullptr;
}

void WeaponPreviewCtrl::Init() {
    for (engine::Component* c : gameObject().getComponentsInChildren<engine::Component>(true))
        if (auto* preview = dynamic_cast<IPreview*>(c)) preview->Register();
}

std::shared_ptr<engine::Texture> WeaponPreviewCtrl::PreviewTexture() {
    engine::Camera* cam = _previewCamera.get();
    if (!cam) return nullptr;
    // Made on the first request and kept. If creation fails the camera stays off, and the next
    // call tries again.
    if (!_target) {
        _target = engine::RenderTexture::create(_textureWidth, _textureHeight);
        if (!_target) return nullptr;
        cam->setTargetTexture(_target);
        cam->setEnabled(true);
    }
    return _target->color();
}

void WeaponPreviewCtrl::RegisterWeaponPreview(WeaponPreview* preview) {
    // The first demo registered stays; later ones are ignored.
    if (!_weaponPreview && preview) _weaponPreview = preview;
}

void WeaponPreviewCtrl::RegisterSkillPreview(SkillType skillType, IPreview* preview) {
    if (preview) _skillPreviewDic.emplace(skillType, preview);
}

WeaponPreview* WeaponPreviewCtrl::CurrentWeaponPreview() const {
    return _weaponPreview.get();
}

UIWeapinWindowSkillSpine* WeaponPreviewCtrl::CurrentSpine() const {
    return _currentSpine.get();
}

void WeaponPreviewCtrl::ShowWeaponPreview(int weaponId) {
    // `HidePreview` switches the whole rig off, so showing a weapon has to wake it first.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    WeaponPreview* preview = _weaponPreview.get();
    if (!preview) return;
    if (_currentPreview) _currentPreview->Hide();
    // Must be set before `Show`, which looks the weapon up by this id.
    preview->_currentWeaponId = weaponId;
    preview->Show();
    _currentPreview = preview;
}

void WeaponPreviewCtrl::ShowSkillPreview(SkillType skillType, const std::string& spinePath,
                                         engine::Transform* spineNode) {
    auto it = _skillPreviewDic.find(skillType);
    // An unknown skill changes nothing: the spine and preview already on display stay.
    if (it == _skillPreviewDic.end()) return;
    if (UIWeapinWindowSkillSpine* old = _currentSpine.get()) old->DestroyModel();
    _currentSpine = nullptr;
    // If the model cannot be made, `_currentSpine` stays null and the switch still goes through.
    if (auto* spine = ModelCreater::CreateModel<UIWeapinWindowSkillSpine>(spinePath, spineNode)) {
        _currentSpine = spine;
        spine->Init();
    }
    if (_currentPreview) _currentPreview->Hide();
    // Made current without `Show`, as the spine is what the window displays for a skill.
    _currentPreview = it->second;
}

void WeaponPreviewCtrl::HidePreview() {
    if (_currentPreview) _currentPreview->Hide();
    _currentPreview = nullptr;
    gameObject().setActive(false);
    // The spine was created for the caller's node, not under the rig by this class, so it is given
    // back separately.
    if (UIWeapinWindowSkillSpine* old = _currentSpine.get()) old->DestroyModel();
    _currentSpine = nullptr;
}

// ---- The weapon demo

void WeaponPreview::describe(engine::Fields<WeaponPreview>& f) {
    f("_startPosTrans", &WeaponPreview::_startPosTrans)("_endPosTrans", &WeaponPreview::_endPosTrans)(
        "_speed", &WeaponPreview::_speed)("_delay", &WeaponPreview::_delay);
}

void WeaponPreview::Register() {
    if (WeaponPreviewCtrl* rig = WeaponPreviewCtrl::Instance()) rig->RegisterWeaponPreview(this);
}

// Null when the bullet has gone, so callers need no check of their own on the reference.
PreviewBullet* WeaponPreview::CurrentBullet() const {
    engine::GameObject* go = _currentPreviewBullet.get();
    return go ? go->getComponent<PreviewBullet>() : nullptr;
}

void WeaponPreview::Show() {
    // Comes before the lookup, so an unknown weapon id leaves an empty stage and not the previous
    // weapon's shot.
    HideCurrentWeapon();
    const WeaponConfig* row = WeaponMgr::Instance().GetWeaponConfig(_currentWeaponId);
    if (!row) return;
    auto* bullet =
        ModelCreater::CreateModel<PreviewBullet>(std::string(PrefabPath::modelPath) + row->previewBullet);
    if (!bullet) return;
    _currentPreviewBullet = &bullet->gameObject();
    const engine::Vec3 start = _startPosTrans ? _startPosTrans->position() : transform().position();
    // Without an end marker the shot still needs a direction: a start at (2, 0, 0) gets its end
    // one `kRight` further on.
    const engine::Vec3 end = _endPosTrans ? _endPosTrans->position() : start + engine::kRight;
    bullet->Init(start, end, _speed, _delay);
}

void WeaponPreview::Hide() {
    HideCurrentWeapon();
}

void WeaponPreview::HideCurrentWeapon() {
    if (PreviewBullet* bullet = CurrentBullet()) bullet->DestroyModel();
    _currentPreviewBullet = nullptr;
}

}  // namespace Ruinfield
