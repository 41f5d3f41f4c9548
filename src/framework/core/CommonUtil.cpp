/*
 * A static front that forwards to CommonHelper, GUIHelper and a single asset tracker, and adds
 * lookups by component name, object name and path, plus panel backdrops. Initialize has to run
 * before the asset calls, since these go through tracker(), which dereferences the shared pointer
 * without a test. Components are found and added by type name, with componentNamed doing the
 * search and AddCustomComponent holding the list of names that can be created. Blur and mask
 * backdrops share CreateBackdrop and are found again by a name derived from the panel, so showing
 * one twice reuses it.
 */
#include "framework/core/CommonUtil.h"

#include "framework/util/Constants.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "framework/core/GameManager.h"
#include "framework/core/ImageEffectUIBlur.h"
#include "framework/ui/GUIHelper.h"
#include "framework/ui/SorterTag.h"
#include "framework/ui/TouchHelper.h"
#include "framework/ui/VuxiMsgHandler.h"
#include "platform/AssetLoader.h"
#include "ui/RunScoped.h"

#include <stdexcept>

using TarnFramework::CommonHelper;
using TarnFramework::GUIHelper;

namespace {
// The one tracker behind the asset methods below. It is empty until Initialize fills it, and
// Dispose leaves it in place.
UIFramework::RunScoped<std::shared_ptr<TarnFramework::Foundation::AssetTrackMgr>> g_tracker;

// The dark backdrop behind a panel: black at 125 of 255.

// The component of the named type (or a type derived from it) on the object.
engine::Component* componentNamed(const engine::GameObject& go, const std::string& type) {
    for (const auto& c : go.components()) {
        if (c->destroying()) continue;
        for (const engine::ComponentType* t = &c->componentType(); t; t = t->base)
            if (t->name == type) return c.get();
    }
    return nullptr;
}

// Precondition: Initialize has run. The pointer is dereferenced unchecked, unlike in
// AssetTrackMgr() and Dispose().
TarnFramework::Foundation::IAssetTrackMgr& tracker() {
    return *g_tracker.get();
}
}  // namespace

// Gives a plain pointer without ownership, and null before Initialize, so this is the accessor to
// use for testing whether the tracker exists.
TarnFramework::Foundation::IAssetTrackMgr* CommonUtil::AssetTrackMgr() {
    return g_tracker.get().get();
}

// Calling it again keeps the existing tracker along with its settings and containers.
void CommonUtil::Initialize() {
    if (!g_tracker.get())
        g_tracker.get() = std::make_shared<TarnFramework::Foundation::AssetTrackMgr>(nullptr, nullptr);
}

// Releases what the tracker holds but keeps the tracker object, so later asset calls still have
// something to go to and a following Initialize creates nothing new. Does nothing before
// Initialize.
void CommonUtil::Dispose() {
    if (auto& t = g_tracker.get()) t->Release();
}

void CommonUtil::AddBtnMsg(engine::GameObject* go, CommonHelper::ButtonCallback callback) {
    CommonHelper::AddBtnMsg(go, std::move(callback));
}
void CommonUtil::RemoveBtnMsg(engine::GameObject* go, const CommonHelper::ButtonCallback& callback) {
    CommonHelper::RemoveBtnMsg(go, callback);
}
std::string CommonUtil::GetDeviceInfo() {
    return CommonHelper::GetDeviceInfo();
}
std::string CommonUtil::GetHostIp() {
    return CommonHelper::GetHostIp();
}
bool CommonUtil::CheckLocalFileExist(const std::string& filePath) {
    return CommonHelper::CheckLocalFileExist(filePath);
}
engine::Vec2 CommonUtil::WorldToUIPoint(const engine::Camera* gameCamera, const engine::ui::Canvas* canvas,
                                        engine::Vec3 worldPos) {
    return CommonHelper::WorldToUIPoint(gameCamera, canvas, worldPos);
}
float CommonUtil::GetTerrainHeight(float x, float y, float z, float fRadius) {
    return CommonHelper::GetTerrainHeight(engine::Vec3(x, y, z), fRadius);
}
std::string CommonUtil::GetAssetPath() {
    return AppConst::AssetPath();
}

engine::GameObject* CommonUtil::GetUIRootObj() {
    return GUIHelper::GetUIRootObj();
}
engine::GameObject* CommonUtil::GetUICameraObj() {
    return GUIHelper::GetUICameraObj();
}
engine::ui::Canvas* CommonUtil::GetUIRoot() {
    return GUIHelper::GetUIRoot();
}
engine::Camera* CommonUtil::GetUICamera() {
    return GUIHelper::GetUICamera();
}
engine::Camera* CommonUtil::GetMainCamera() {
    return GUIHelper::GetMainCamera();
}
engine::GameObject* CommonUtil::GetMainGameObj() {
    return GUIHelper::GetMainGameObj();
}
engine::GameObject* CommonUtil::GetEffectCameraObj() {
    return GUIHelper::GetEffectCameraObj();
}
engine::Camera* CommonUtil::GetEffectCamera() {
    return GUIHelper::GetEffectCamera();
}
// Null when there is no UI root, so the result needs a test before it is used as a parent.
engine::Transform* CommonUtil::GetUIRootTransform() {
    engine::GameObject* root = GUIHelper::GetUIRootObj();
    return root ? &root->transform() : nullptr;
}
TarnFramework::SceneMgr* CommonUtil::GetSceneMgr() {
    return TarnFramework::GameManager::Instance().GetSceneMgr();
}

// Does the same as GetGameObject: the object comes from the tracker, so it goes back through
// ReleaseGameObject with the same path, as the tracker's containers are keyed by path.
engine::GameObject* CommonUtil::InstantiatePrefab(const std::string& path, engine::Transform* parent) {
    return tracker().GetGameObject(path, parent);
}
engine::GameObject* CommonUtil::GetGameObject(const std::string& path, engine::Transform* parent) {
    return tracker().GetGameObject(path, parent);
}
void CommonUtil::SetCapcitySize(const std::string& group, int capcity) {
    tracker().SetCapcitySize(group, capcity);
}
void CommonUtil::SetDisposeInterval(const std::string& group, int disposeTimeInterval) {
    tracker().SetDisposeInterval(group, disposeTimeInterval);
}
void CommonUtil::ReleaseGameObject(const std::string& path, engine::GameObject* gameObject) {
    tracker().ReleaseGameObject(path, gameObject);
}
void CommonUtil::DiscardGameObject(const std::string& path, engine::GameObject* gameObject) {
    tracker().DiscardGameObject(path, gameObject);
}
// The type is lost in the returned pointer, so the caller has to cast it to the type it asked for.
// The check made by the GetAsset template of IAssetTrackMgr is not applied on this route.
std::shared_ptr<void> CommonUtil::GetAsset(const std::string& path, std::type_index type) {
    return tracker().GetAsset(path, type);
}
void CommonUtil::ReleaseAsset(const std::string& path, const std::shared_ptr<void>& obj) {
    tracker().ReleaseAsset(path, obj);
}

bool CommonUtil::NetAvailable() {
    return GetNetworkStatus() != 0;
}
// True just for the local area network value 2. The carrier network value 1 gives false here
// although NetAvailable is true for it.
bool CommonUtil::IsWifi() {
    return GetNetworkStatus() == 2;
}
int CommonUtil::GetNetworkStatus() {
    return CommonHelper::GetNetworkStatus();
}
float CommonUtil::GetBatteryLevel() {
    return CommonHelper::GetBatteryLevel();
}
// Passes the enum on as its position in BatteryStatus, so reordering that enum changes the numbers
// callers see; Unknown is 0.
int CommonUtil::GetBatteryStatus() {
    return static_cast<int>(CommonHelper::GetBatteryStatus());
}

// A component of a derived type counts as already present, so nothing is added then. The search
// accepts any type name, while adding works only for the names AddCustomComponent knows.
engine::Component* CommonUtil::AddSingleComponent(engine::GameObject* go, const std::string& type) {
    if (!go) {
        engine::Log::warning("要添加组件的物体为空！");
        return nullptr;
    }
    if (engine::Component* c = componentNamed(*go, type)) return c;
    return AddCustomComponent(go, type);
}

// Creates a component from an exact, case-sensitive type name and adds one without looking for an
// existing one; AddSingleComponent is the variant that looks first. A new type has to be given its
// own line here, otherwise the call logs a warning and returns null.
engine::Component* CommonUtil::AddCustomComponent(engine::GameObject* go, const std::string& type) {
    if (!go) {
        engine::Log::warning("要添加组件的物体为空！");
        return nullptr;
    }
    if (type == "ParticleOrderAutoSorter") return go->addComponent<TarnFramework::ParticleOrderAutoSorter>();
    if (type == "SorterTag") return go->addComponent<TarnFramework::SorterTag>();
    if (type == "VuxiMsgHandler") return go->addComponent<TarnFramework::VuxiMsgHandler>();
    if (type == "Canvas") return go->addComponent<engine::ui::Canvas>();
    if (type == "GraphicRaycaster") return go->addComponent<engine::ui::GraphicRaycaster>();
    if (type == "Button") return go->addComponent<engine::ui::Button>();
    if (type == "Image") return go->addComponent<engine::ui::Image>();
    if (type == "RawImage") return go->addComponent<engine::ui::RawImage>();
    // An object has one transform: its rectangle is the transform it already has, if any.
    if (type == "RectTransform") return dynamic_cast<engine::ui::RectTransform*>(&go->transform());
    engine::Log::warning("期望添加的类型{}未做处理!", type);
    return nullptr;
}

// Needs the full name, unlike CommonHelper::GetGameObjectsByName, which accepts a part of it. The
// object itself is tested as well, and inactive objects are included.
engine::GameObject* CommonUtil::GetGameObjectByName(engine::GameObject* go, const std::string& childName) {
    if (!go) return nullptr;
    engine::GameObject* found = nullptr;
    go->visit(true, [&](const engine::GameObject& o) {
        if (o.name() == childName) found = const_cast<engine::GameObject*>(&o);
        // Returning false ends the walk at the first match, so with duplicate names the one
        // visited first wins.
        return found == nullptr;
    });
    return found;
}

// "." and ".." are handled here only when they are the whole path; anything else goes to the
// transform's own find. ".." on an object without a parent gives null.
engine::GameObject* CommonUtil::FindChildByPath(engine::GameObject* obj, const std::string& childPath) {
    if (!obj) {
        engine::Log::warning("FindChildByPath方法传入的根节点为空！");
        return nullptr;
    }
    if (childPath == ".") return obj;
    if (childPath == "..") {
        engine::Transform* p = obj->transform().parent();
        return p ? &p->gameObject() : nullptr;
    }
    engine::Transform* t = obj->transform().find(childPath);
    return t ? &t->gameObject() : nullptr;
}

// A path that leads nowhere gives null without a message from this method, while an object found
// without the component logs a warning. The type may also be the name of a base type, as
// componentNamed accepts those.
engine::Component* CommonUtil::GetComponentByPath(engine::GameObject* obj, const std::string& childPath,
                                                  const std::string& type) {
    engine::GameObject* target = FindChildByPath(obj, childPath);
    if (!target) return nullptr;
    engine::Component* c = componentNamed(*target, type);
    if (!c) engine::Log::warning("没有在路径:{}上找到组件:{}!", childPath, type);
    return c;
}

int CommonUtil::ChildCount(engine::GameObject* obj) {
    return obj ? static_cast<int>(obj->transform().childCount()) : 0;
}

// Out of range gives null, where a caller that kept the index wrong would otherwise crash.
engine::GameObject* CommonUtil::GetChild(engine::GameObject* obj, int index) {
    // The negative test has to come before the cast: as a size_t, -1 would turn into a huge index.
    if (!obj || index < 0) return nullptr;
    engine::Transform* c = obj->transform().child(static_cast<std::size_t>(index));
    return c ? &c->gameObject() : nullptr;
}

// Counts direct children by their own active flag, so the result does not depend on whether the
// parent itself is active. Deeper descendants are not counted.
int CommonUtil::ActivedChildCount(engine::Transform* transform) {
    if (!transform) return 0;
    int n = 0;
    for (engine::Transform* c : transform->children()) n += c->gameObject().activeSelf() ? 1 : 0;
    return n;
}

std::vector<engine::Component*> CommonUtil::GetComponentsInChildren(engine::GameObject* obj,
                                                                    const std::string& type, bool) {
    std::vector<engine::Component*> out;
    if (!obj) return out;
    obj->visit(true, [&](const engine::GameObject& o) {
        out.push_back(componentNamed(o, type));
        return true;
    });
    return out;
}

bool CommonUtil::IsNull(const std::any& asset) {
    if (!asset.has_value()) return false;
    if (const auto* p = std::any_cast<std::shared_ptr<void>>(&asset)) return *p != nullptr;
    if (const auto* t = std::any_cast<std::shared_ptr<engine::Texture>>(&asset)) return *t != nullptr;
    if (const auto* o = std::any_cast<engine::ObjectRef>(&asset)) return o->get() && !(*o)->destroying();
    if (const auto* g = std::any_cast<engine::GameObject*>(&asset)) {
        engine::ObjectRef ref(*g);
        return ref.get() && !ref->destroying();
    }
    if (const auto* c = std::any_cast<engine::Ref<engine::Component>>(&asset))
        return c->get() && !(*c)->destroying();
    throw std::invalid_argument(std::string("InVaild Asset Type:") + asset.type().name());
}

// An asset that could not be loaded gives nullopt, while an empty text gives an empty vector, so
// the two can be told apart. The bytes are copied, so the result does not depend on the asset
// staying loaded.
std::optional<std::vector<unsigned char>> CommonUtil::LoadTextWithBytes(const std::string& path) {
    auto text = AssetLoader::Load<engine::TextAsset>(path);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->text.begin(), text->text.end());
}

// Makes the given object the drag surface for the main camera: dragging on it and letting go are
// passed to the camera handlers in GUIHelper.
void CommonUtil::HandleMainCameraEvent(engine::GameObject* fullMask) {
    TarnFramework::TouchHelper::AddDragListener(fullMask, &GUIHelper::MainCameraOnDrag);
    TarnFramework::TouchHelper::AddEndDragListener(fullMask, &GUIHelper::MainCameraOnEndDrag);
}

// Creates the full-size child that both the blur and the mask are built on. uiPanel must not be
// null; ShowUIBlur and ShowUIMask test it before they get here.
engine::GameObject* CommonUtil::CreateBackdrop(engine::GameObject* uiPanel, const std::string& name) {
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* go =
        world.create(name, &uiPanel->transform(), std::make_unique<engine::ui::RectTransform>());
    go->setLayer(uiPanel->layer());
    auto* r = dynamic_cast<engine::ui::RectTransform*>(&go->transform());
    // Anchors at (0, 0) and (1, 1) with a zero size delta make the child as large as its parent
    // and let it follow later size changes: in a 1280 by 720 panel it is 1280 by 720.
    r->setAnchors(engine::Vec2(0), engine::Vec2(1));
    r->setPivot(engine::Vec2(0.5f));
    r->setSizeDelta(engine::Vec2(0));
    r->setAnchoredPosition(engine::Vec2(0));
    // Siblings are drawn in order, so being first puts the backdrop behind the panel's own
    // content. Left as the last child, it would cover that content.
    go->transform().setAsFirstSibling();
    return go;
}

// The child's name is the key for reuse: for panelName "Bag" it is "blur_Bag". When that child
// exists it just gets the current blur texture, so repeated calls do not stack backdrops. The same
// panelName has to be passed each time.
void CommonUtil::ShowUIBlur(engine::GameObject* uiPanel, const std::string& panelName) {
    if (!uiPanel) return;
    const std::string path = "blur_" + panelName;
    if (engine::GameObject* existing = FindChildByPath(uiPanel, path)) {
        SetBlurRawImage(existing);
        return;
    }
    CreateUIBlur(uiPanel, path);
}

void CommonUtil::CreateUIBlur(engine::GameObject* uiPanel, const std::string& blurName) {
    engine::GameObject* go = CreateBackdrop(uiPanel, blurName);
    go->addComponent<engine::ui::RawImage>();
    // Without a transition the backdrop keeps its look when it is hovered or pressed.
    go->addComponent<engine::ui::Button>()->setTransition(engine::ui::Selectable::Transition::None);
    SetBlurRawImage(go);
}

// Puts the effect camera's last blurred picture on the image. An object that is null or has no
// RawImage is left untouched.
void CommonUtil::SetBlurRawImage(engine::GameObject* rawImageObject) {
    auto* image = rawImageObject ? rawImageObject->getComponent<engine::ui::RawImage>() : nullptr;
    if (!image) return;
    // Hidden while the texture is exchanged and shown again at the end. The last step also runs
    // when there was no texture to set, so a backdrop that had been hidden becomes visible in
    // either case.
    rawImageObject->setActive(false);
    engine::GameObject* fx = GUIHelper::GetEffectCameraObj();
    auto* blur = fx ? fx->getComponent<TarnFramework::ImageEffectUIBlur>() : nullptr;
    // With no effect camera, no blur component or no finished picture, the image keeps the texture
    // it already had.
    if (blur)
        if (auto texture = blur->FinalTexture()) image->setTexture(texture);
    rawImageObject->setActive(true);
}

// Works like ShowUIBlur with the prefix "mask_", but an existing mask only needs to be made active
// again, as its colour was set when it was created.
void CommonUtil::ShowUIMask(engine::GameObject* uiPanel, const std::string& panelName) {
    if (!uiPanel) return;
    const std::string path = "mask_" + panelName;
    if (engine::GameObject* existing = FindChildByPath(uiPanel, path)) {
        existing->setActive(true);
        return;
    }
    CreateUIMask(uiPanel, path);
}

void CommonUtil::CreateUIMask(engine::GameObject* uiPanel, const std::string& maskName) {
    engine::GameObject* go = CreateBackdrop(uiPanel, maskName);
    go->addComponent<engine::ui::Image>()->setColor(TarnFramework::Constants::ColorUIMask);
    go->addComponent<engine::ui::Button>()->setTransition(engine::ui::Selectable::Transition::None);
}

// Clears the picture held by the blur effect and leaves the "blur_" children of panels alone.
// Until the effect has a new picture, SetBlurRawImage finds none and changes no texture.
void CommonUtil::DestroyUIBlur() {
    engine::GameObject* fx = GUIHelper::GetEffectCameraObj();
    if (auto* blur = fx ? fx->getComponent<TarnFramework::ImageEffectUIBlur>() : nullptr)
        blur->SetFinalTexture(nullptr);
}
