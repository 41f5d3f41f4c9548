/*
 * Finds or builds the UI root, the main camera and the effect camera, and hands out references to
 * them. The references sit in one Objects record reached through objects(). Each getter first runs
 * its create step and then reads the record, so callers need no set-up order. The UI step looks
 * the root up again on every call, while the two camera steps build only when the record holds no
 * camera object. The drag callbacks read the record directly and never build anything.
 */
#include "framework/ui/GUIHelper.h"

#include "engine/audio/AudioListener.h"
#include "engine/canvas/Canvas.h"
#include "engine/extra/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/ImageEffectUIBlur.h"
#include "framework/core/MainCameraCtrl.h"
#include "ui/RunScoped.h"
#include "ui/UIController.h"

namespace TarnFramework {

namespace {
struct Objects {
    engine::ObjectRef uiRootObj, uiCameraObj;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::ui::Canvas> uiRoot;
    engine::Ref<engine::Camera> mainCamera;
    engine::ObjectRef mainCameraObj;
    engine::ObjectRef effectCameraObj;
    engine::Ref<engine::Camera> effectCamera;
    engine::Ref<MainCameraCtrl> mainCamCtrl;
};
UIFramework::RunScoped<Objects> g_objects;
Objects& objects() {
    return g_objects.get();
}

// Searches the world's root objects in turn and returns the first match, or null if there is none.
// Objects already being destroyed are skipped, so a dying root is not handed out again. The
// callback returns false once something is found, and the loop then leaves the remaining roots
// alone.
engine::GameObject* findWithTag(const std::string& tag) {
    engine::GameObject* found = nullptr;
    for (engine::GameObject* root : engine::Runtime::get().world().roots()) {
        root->visit(false, [&](const engine::GameObject& o) {
            if (o.tag() == tag && !o.destroying()) found = const_cast<engine::GameObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}
}  // namespace

// A layer missing from this list, such as one for UI, is drawn by neither the main nor the effect
// camera unless their masks are changed later.
std::uint32_t GUIHelper::DefaultSceneCullMask() {
    return engine::Layers::mask(
        {"Default", "Water", "Terrain", "Building", "SmallBuilding", "Sky", "Grass", "Ground"});
}

// Refreshes all four UI references from the tagged root. The instantiated template must itself
// contain an object tagged "UIRoot": the next call searches by that tag again, and without it
// would make another root.
void GUIHelper::VuxiCreate() {
    Objects& o = objects();
    engine::GameObject* root = findWithTag("UIRoot");
    if (!root) {
        auto layout = UIFramework::UIController::LoadTemplate(kUIRootTemplate);
        root = CommonHelper::InstantiateGoByPrefab(layout.get(), nullptr);
        if (root) engine::Runtime::get().world().dontDestroyOnLoad(root);
    }
    o.uiRoot = CommonHelper::GetComponentByName<engine::ui::Canvas>(root, "Canvas");
    // From here each reference depends on the one before: without a Canvas there is no root
    // object, and then the camera is looked up under null.
    o.uiRootObj = o.uiRoot ? &o.uiRoot->gameObject() : nullptr;
    o.uiCamera = CommonHelper::GetComponentByName<engine::Camera>(o.uiRootObj.get(), "UICamera");
    o.uiCameraObj = o.uiCamera ? &o.uiCamera->gameObject() : nullptr;
}

engine::GameObject* GUIHelper::GetUIRootObj() {
    VuxiCreate();
    return objects().uiRootObj.get();
}
engine::GameObject* GUIHelper::GetUICameraObj() {
    VuxiCreate();
    return objects().uiCameraObj.get();
}
engine::ui::Canvas* GUIHelper::GetUIRoot() {
    VuxiCreate();
    return objects().uiRoot.get();
}
engine::Camera* GUIHelper::GetUICamera() {
    VuxiCreate();
    return objects().uiCamera.get();
}

// Builds the camera once; later calls return at the guard while the stored object reference holds.
// The camera hangs under its own root object, and only that root is marked to outlive scene loads,
// so the camera must stay its child.
void GUIHelper::CreateMainCamera() {
    Objects& o = objects();
    if (o.mainCameraObj) return;
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* root = world.create("Main Camera Root");
    world.dontDestroyOnLoad(root);
    engine::GameObject* go = world.create("Main Camera");
    auto* camera = go->addComponent<engine::Camera>();
    go->setTag("MainCamera");
    go->addComponent<engine::Animation>();
    auto* box = go->addComponent<engine::BoxCollider>();
    box->setSize({1, 1, 10});
    // With a depth of 10 and its centre at z = 5, the box reaches from z = 0 to z = 10 in local
    // space, so it starts at the camera and extends forward only.
    box->setCenter({0, 0, 5});
    box->setIsTrigger(true);
    auto* body = go->addComponent<engine::Rigidbody>();
    body->setMass(0);
    body->setUseGravity(false);
    camera->setClearFlags(engine::ClearFlags::SolidColor);
    camera->setBackgroundColor({0, 0, 0, 1});
    camera->setNearClipPlane(1);
    camera->setFarClipPlane(1000);
    camera->setCullingMask(DefaultSceneCullMask());
    go->addComponent<engine::AudioListener>();
    go->transform().setParent(&root->transform(), false);
    o.mainCameraObj = go;
    o.mainCamera = camera;
    o.mainCamCtrl = go->getOrAddComponent<MainCameraCtrl>();
}

engine::Camera* GUIHelper::GetMainCamera() {
    CreateMainCamera();
    return objects().mainCamera.get();
}
engine::GameObject* GUIHelper::GetMainGameObj() {
    CreateMainCamera();
    return objects().mainCameraObj.get();
}
MainCameraCtrl* GUIHelper::GetMainCamCtrl() {
    CreateMainCamera();
    return objects().mainCamCtrl.get();
}

// Creates the effect camera on first use, but moves it to the main camera's position on every
// call, so each getter also refreshes the position. Rotation is not copied. If no main camera
// exists yet, none is made and the position stays as it was.
void GUIHelper::CreateEffectCamera() {
    Objects& o = objects();
    if (!o.effectCameraObj) {
        engine::World& world = engine::Runtime::get().world();
        engine::GameObject* go = world.create("EffectCamera");
        world.dontDestroyOnLoad(go);
        auto* camera = go->addComponent<engine::Camera>();
        camera->setCullingMask(DefaultSceneCullMask());
        go->addComponent<ImageEffectUIBlur>();
        // The camera starts disabled, so it draws nothing on its own until other code enables it.
        camera->setEnabled(false);
        o.effectCameraObj = go;
        o.effectCamera = camera;
    }
    if (engine::GameObject* main = o.mainCameraObj.get())
        o.effectCameraObj->transform().setPosition(main->transform().position());
}

engine::GameObject* GUIHelper::GetEffectCameraObj() {
    CreateEffectCamera();
    return objects().effectCameraObj.get();
}
engine::Camera* GUIHelper::GetEffectCamera() {
    CreateEffectCamera();
    return objects().effectCamera.get();
}

// Takes the controller from the record without creating a camera, so a drag that arrives before
// the main camera exists is dropped.
void GUIHelper::MainCameraOnDrag(const std::string&, engine::Vec2 deltaPos, engine::Vec2) {
    if (MainCameraCtrl* c = objects().mainCamCtrl.get()) c->HandleCameraEvent(deltaPos);
}

// Ends the drag by passing a zero movement to the same controller method that the drag uses.
void GUIHelper::MainCameraOnEndDrag(const std::string&, engine::Vec2, engine::Vec2) {
    if (MainCameraCtrl* c = objects().mainCamCtrl.get()) c->HandleCameraEvent(engine::Vec2(0));
}

}  // namespace TarnFramework
