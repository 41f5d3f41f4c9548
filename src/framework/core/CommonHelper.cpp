/*
 * Free-standing static helpers that reach the engine through Runtime, Physics and the objects
 * handed to them, and mostly answer missing input with null, zero or an empty value instead of
 * throwing. Version strings live in the runtime's prefs under two keys, and both the integer forms
 * and the comparison go through versionParts. Button handling goes through buttonOf, which does
 * the null checks and warnings for adding and removing handlers. The typewriter effect is the one
 * helper here that keeps working after it returns: a repeating timer and a shared state carry it
 * on until the text is complete or its component is gone.
 */
#include "framework/core/CommonHelper.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiTexture.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/FrameworkTimer.h"
#include "framework/core/GameManager.h"
#include "framework/kit/character/SceneCharacter.h"
#include "ui/UIController.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>

namespace TarnFramework {

// Has to be filled in before GetHostIp is called; while it is empty that method makes no request
// and returns its fallback text.
std::string CommonHelper::HostIpService;

// Matches by substring, so "Item" also finds "Item_2" and "BagItem", and an empty childName
// matches the whole hierarchy. The root itself is tested too, and inactive objects are included.
std::vector<engine::GameObject*> CommonHelper::GetGameObjectsByName(engine::GameObject* go,
                                                                    const std::string& childName) {
    std::vector<engine::GameObject*> out;
    if (!go) return out;
    go->visit(true, [&](const engine::GameObject& o) {
        // The visitor hands out const objects while callers want to change what they find, hence
        // the const_cast. Returning true keeps the walk going after a match.
        if (o.name().find(childName) != std::string::npos) out.push_back(const_cast<engine::GameObject*>(&o));
        return true;
    });
    return out;
}

namespace {
// Finishes a copy made from a template object: name first, then parent, then local placement. A
// null copy passes through as null, so the caller can hand over the result of instantiate
// unchecked.
engine::GameObject* placeCopy(engine::GameObject* copy, const engine::Transform& from,
                              const std::string& name, engine::Transform* parent) {
    if (!copy) return nullptr;
    copy->setName(name);
    if (parent) copy->transform().setParent(parent, false);
    // Written after setParent so that the template's local values are what remains, whatever the
    // change of parent did to the transform.
    copy->transform().setLocalPosition(from.localPosition());
    copy->transform().setLocalRotation(from.localRotation());
    copy->transform().setLocalScale(from.localScale());
    return copy;
}
}  // namespace

engine::GameObject* CommonHelper::InstantiateGoByPrefab(const engine::GameObject* prefab,
                                                        engine::Transform* parent) {
    if (!prefab) return nullptr;
    return placeCopy(engine::instantiate(*prefab), prefab->transform(), prefab->name(), parent);
}

// A layout template has no live transform to copy from, so the placement is read off the fresh
// copy itself. Unlike the overload for objects, this one does not set a name and leaves the one
// the builder gave. Null comes back for a null template, a template without a node, or a failed
// build.
engine::GameObject* CommonHelper::InstantiateGoByPrefab(const UIFramework::PanelTemplate* prefab,
                                                        engine::Transform* parent) {
    if (!prefab || !prefab->node) return nullptr;
    engine::Runtime& rt = engine::Runtime::get();
    engine::GameObject* copy =
        engine::TemplateBuilder(rt.assets(), rt.registry()).instantiate(*prefab->node, prefab->path);
    // These three values have to be read before setParent and written back after it; read later,
    // they could already reflect the new parent.
    if (!copy) return nullptr;
    // The template's own placement, as the copy was made with it.
    const engine::Vec3 p = copy->transform().localPosition();
    const engine::Quat r = copy->transform().localRotation();
    const engine::Vec3 s = copy->transform().localScale();
    if (parent) copy->transform().setParent(parent, false);
    copy->transform().setLocalPosition(p);
    copy->transform().setLocalRotation(r);
    copy->transform().setLocalScale(s);
    return copy;
}

// A character that still exists but reports itself invalid counts as null here, so callers need
// just this one test.
bool CommonHelper::isNotNull(const ISceneCharacter* character) {
    return character && character->IsValid();
}

namespace {
// Shared lookup for AddBtnMsg and RemoveBtnMsg. A missing object and an object without a Button
// log different warnings, and both give null, which the callers treat as nothing to do.
engine::ui::Button* buttonOf(engine::GameObject* go) {
    if (!go) {
        engine::Log::warning("ButtonObj为空！");
        return nullptr;
    }
    auto* b = go->getComponent<engine::ui::Button>();
    if (!b) engine::Log::warning("该按钮没有挂载button组件！");
    return b;
}
}  // namespace

// Sets the click handler instead of adding to a list: after two calls on the same object, a click
// runs the second callback alone.
void CommonHelper::AddBtnMsg(engine::GameObject* go, ButtonCallback callback) {
    engine::ui::Button* b = buttonOf(go);
    if (!b) return;
    // Clears everything on onClick, including listeners that were added by other code.
    b->onClick.clear();
    // The handler keeps an ObjectRef and resolves it at click time, so no raw pointer to the
    // object is stored in the closure.
    engine::ObjectRef target(go);
    b->onClick.add(engine::Action<>(*b, [target, callback]() { callback(target.get()); }));
}

// The callback argument is ignored. All click listeners of the button go, not just the one that
// was passed in.
void CommonHelper::RemoveBtnMsg(engine::GameObject* go, const ButtonCallback&) {
    if (engine::ui::Button* b = buttonOf(go)) b->onClick.clear();
}

UIMgr* CommonHelper::GetUIMgr() {
    return GameManager::Instance().GetUIMgr();
}

namespace {
// A file that is missing or cannot be read gives an empty string, since getline then leaves the
// line empty.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}
}  // namespace

// Builds the report as "label: value" lines, each ending in a space and CRLF. Values that are not
// looked up are written as constants, such as 0 for the graphics device ids, so the set of lines
// stays the same on each machine.
std::string CommonHelper::GetDeviceInfo() {
    utsname u{};
    uname(&u);
    char host[256] = {};
    // The buffer starts zeroed and its last byte is never offered to gethostname, so the name
    // stays terminated even when it is cut short.
    gethostname(host, sizeof host - 1);
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 when it cannot tell, which ends up as 0 MB. The cast comes before the
    // multiplication so the product is computed in 64 bits: 4194304 pages of 4096 bytes give
    // 16384.
    const long long memoryMb =
        pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize / 1048576 : 0;
    std::string s = "Device And Sysinfo:\r\n";
    auto line = [&s](const char* label, const auto& value) { s += fmt::format("{}: {} \r\n", label, value); };
    line("DeviceModel", u.machine);
    line("DeviceName", host);
    line("DeviceType", "Desktop");
    line("BatteryLevel", GetBatteryLevel());
    line("DeviceUniqueIdentifier", firstLine("/etc/machine-id"));
    line("SystemMemorySize", memoryMb);
    line("OperatingSystem", fmt::format("{} {}", u.sysname, u.release));
    // What the GL context says of itself; empty without one.
    engine::Runtime* rt = engine::Runtime::tryGet();
    // Uses tryGet, so the report can also be made when no runtime exists; the three GL lines are
    // then left empty.
    const engine::Renderer* renderer = rt ? rt->system<engine::Renderer>() : nullptr;
    const std::string none;
    line("GraphicsDeviceID", 0);
    line("GraphicsDeviceName", renderer ? renderer->glRenderer() : none);
    line("GraphicsDeviceType", "OpenGLES3");
    line("GraphicsDeviceVendor", renderer ? renderer->glVendor() : none);
    line("GraphicsDeviceVendorID", 0);
    line("GraphicsDeviceVersion", renderer ? renderer->glVersion() : none);
    line("GraphicsMemorySize", 0);
    line("GraphicsMultiThreaded", false);
    line("SupportedRenderTargetCount", 1);
    return s;
}

// A desktop is not a mobile platform: its battery reads full and its status unknown.
float CommonHelper::GetBatteryLevel() {
    return 1;
}
BatteryStatus CommonHelper::GetBatteryStatus() {
    return BatteryStatus::Unknown;
}

int CommonHelper::GetNetworkStatus() {
    return static_cast<int>(engine::Runtime::get().app().reachability);
}

int CommonHelper::GetNotSystemArchType() {
    return -1;
}

// Both parameters are ignored, so no feature is held back through this check.
CheckFuncResult CommonHelper::CheckFuncOpen(const std::string&, bool) {
    return CheckFuncResult::True;
}

// Waits for the request to finish before it returns, so the calling thread is held for that long.
// With no host set, a failed request or an empty reply, the result is the fixed fallback text, so
// callers never get an empty string and cannot use emptiness to detect failure.
std::string CommonHelper::GetHostIp() {
    std::string result;
    std::string error;
    if (HostIpService.empty()) {
        engine::Log::warning("no address-echo host is set");
    } else {
        engine::net::WebRequest request("http://" + HostIpService + ":8100/test/getNameByOtherIp");
        request.wait();
        if (request.failed())
            engine::Log::warning("{}", request.error());
        else
            result = request.text();
    }
    if (result.empty()) result = "未获取到外网ip";
    engine::Log::info("get host ip :{}", result);
    return result;
}

// Goes from world to screen through the camera, then from screen to the canvas rectangle's local
// space. (0, 0) is also the answer for a missing camera, canvas or rectangle, so a caller cannot
// tell that from a real point at the local origin.
engine::Vec2 CommonHelper::WorldToUIPoint(const engine::Camera* gameCamera, const engine::ui::Canvas* canvas,
                                          engine::Vec3 worldPos) {
    if (!gameCamera || !canvas || !canvas->rectTransform()) return engine::Vec2(0);
    const engine::Vec3 screen = gameCamera->worldToScreenPoint(worldPos);
    // A depth of zero or less means the point is not in front of the camera; its projected x and y
    // would put a marker at a misleading place.
    if (screen.z <= 0) return engine::Vec2(0);
    return canvas->rectTransform()->screenToLocal(engine::Vec2(screen.x, screen.y));
}

// Looks straight down on the Terrain layer from 300 above the given point. 0 is returned for no
// physics and for no hit as well as for ground that really lies at height 0.
float CommonHelper::GetTerrainHeight(engine::Vec3 vPos, float fRadius) {
    engine::Physics* physics = engine::Physics::instance();
    if (!physics) return 0;
    const std::uint32_t mask = engine::Layers::mask({"Terrain"});
    const engine::Vec3 origin(vPos.x, vPos.y + 300, vPos.z);
    engine::RaycastHit hit;
    if (fRadius == 0) {
        // The start is y + 300 and the reach y + 400, so the ray ends at world height -100
        // whatever y is: from y = 10 it starts at 310 and runs 410 down. Ground below that height
        // is not found.
        return physics->raycast({origin, engine::Vec3(0, -1, 0)}, vPos.y + 400, mask, hit) ? hit.point.y : 0;
    }
    // A sphere swept down; it stops 50 short of a ray's reach.
    return physics->sphereCast({origin, engine::Vec3(0, -1, 0)}, std::abs(fRadius), vPos.y + 350, mask, hit)
               ? hit.point.y
               : 0;
}

// Null for either pointer reads as not contained. The comparison is exact and case-sensitive.
bool CommonHelper::IsArrayContainString(const std::string* key, const std::vector<std::string>* strList) {
    if (!key || !strList) return false;
    return std::find(strList->begin(), strList->end(), *key) != strList->end();
}

// Has a side effect: when the parent directory is missing, the whole chain is created and the
// answer is false. Asking for "save/a/b.txt" without "save/a" makes both directories, and the file
// can then be written there.
bool CommonHelper::CheckLocalFileExist(const std::string& filePath) {
    if (filePath.empty()) return false;
    const std::filesystem::path p(filePath);
    const std::filesystem::path dir = p.parent_path();
    // The error_code overloads keep file system errors from throwing; a failed query simply reads
    // as false.
    std::error_code ec;
    // A bare file name has an empty parent path, which is not a directory to create, so it goes
    // straight to the file test.
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        return false;
    }
    return std::filesystem::is_regular_file(p, ec);
}

void CommonHelper::ClearMemory() {
    // Releasing what nothing holds is the whole collection here: memory is owned, not collected.
    engine::Runtime::get().assets().releaseUnused();
}

// Cuts a pixel rectangle out of a texture. A rectangle reaching past the right or upper limit is
// shortened with a warning instead of being refused: with a 256 wide texture, x = 200 and width =
// 100 leave a width of 56.
std::shared_ptr<engine::ui::Sprite> CommonHelper::SliceTextureToSprite(
    const std::shared_ptr<engine::Texture>& texture2D, int x, int y, int width, int height) {
    if (!texture2D) {
        engine::Log::warning("Texture2D 不能为空！");
        return nullptr;
    }
    if (x + width > texture2D->width()) {
        engine::Log::warning("the width is larger then texture2D width!");
        width = texture2D->width() - x;
    }
    if (y + height > texture2D->height()) {
        engine::Log::warning("the height is larger then texture2D height!");
        height = texture2D->height() - y;
    }
    // Sprites are built on a UiTexture, so the texture gets a thin wrapper. The wrapper shares
    // ownership, which keeps the texture loaded for as long as the wrapper lives.
    auto ui = std::make_shared<engine::ui::UiTexture>();
    ui->gpu = texture2D;
    return engine::ui::Sprite::fromTexture(ui, {static_cast<float>(x), static_cast<float>(y),
                                                static_cast<float>(width), static_cast<float>(height)});
}

namespace {
// Names under which the versions are stored in prefs. Changing one makes versions saved earlier
// read back as empty.
constexpr const char* kPackageVersionKey = "__PACKAGE_VERSION__";
constexpr const char* kCurrentVersionKey = "__CURRENT_VERSION__";

// Splits at dots and reads the leading digits of each piece. There is always at least one part: ""
// gives {0}, "1.2.x" gives {1, 2, 0} and "1..3" gives {1, 0, 3}.
std::vector<int> versionParts(const std::string& v) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = v.find('.', start);
        const std::string part = v.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int n = 0;
        // from_chars leaves n alone when a piece has no leading number or does not fit an int, so
        // such a piece keeps the 0 set above. It does not throw and ignores trailing characters,
        // so "3b" reads as 3.
        std::from_chars(part.data(), part.data() + part.size(), n);
        parts.push_back(n);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}
}  // namespace

std::string CommonHelper::PackageVersion() {
    return engine::Runtime::get().prefs().getString(kPackageVersionKey, "");
}
void CommonHelper::SetPackageVersion(const std::string& v) {
    engine::Runtime::get().prefs().setString(kPackageVersionKey, v);
}
std::vector<int> CommonHelper::PackageVersionInt() {
    return versionParts(PackageVersion());
}
// Until a current version has been stored, the package version stands in for it, so both report
// the same string on a first run.
std::string CommonHelper::HotUpdateVersion() {
    std::string v = engine::Runtime::get().prefs().getString(kCurrentVersionKey, "");
    return v.empty() ? PackageVersion() : v;
}
void CommonHelper::SetHotUpdateVersion(const std::string& v) {
    engine::Runtime::get().prefs().setString(kCurrentVersionKey, v);
}
std::vector<int> CommonHelper::HotUpdateVersionInt() {
    return versionParts(HotUpdateVersion());
}

// Compares numbers rather than text, so "1.10" is newer than "1.9". "1.2.1" against "1.2" compares
// its last part with 0 and gives 1, while "1.2" against "1.2.5" stops after two equal parts and
// gives 0. The order of the arguments therefore matters.
int CommonHelper::CompareVersion(const std::string& baseV, const std::string& newV) {
    const std::vector<int> a = versionParts(baseV), b = versionParts(newV);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int bi = i < b.size() ? b[i] : 0;
        if (a[i] < bi) return -1;
        if (a[i] > bi) return 1;
    }
    return 0;
}

// A key that was never stored reads as empty, so it compares equal to an empty value.
bool CommonHelper::IsValueEqualPrefs(const std::string& key, const std::string& value) {
    const std::string stored = engine::Runtime::get().prefs().getString(key, "");
    engine::Log::info("IsValueEqualPrefs, key:{}, val:{}, compare val:{}", key, stored, value);
    return stored == value;
}

// Below 1024 the count is printed whole, from 1048576 up in MB, and between them in KB: 1023 gives
// "1023B", 1536 gives "1.50KB" and 1572864 gives "1.50MB".
std::string CommonHelper::FormatByte(long long bytes) {
    if (bytes < 1024) return fmt::format("{}B", bytes);
    if (bytes > 1048575) return fmt::format("{:.2f}MB", static_cast<float>(bytes) / 1048576.0f);
    return fmt::format("{:.2f}KB", static_cast<float>(bytes) / 1024.0f);
}

std::string CommonHelper::FormatKB(float kb) {
    if (kb < 1024) return fmt::format("{:.2f}KB", kb);
    return fmt::format("{:.2f}MB", kb / 1024.0f);
}

// For a null component or empty content it returns at once, without calling onComplete. Otherwise
// the text is blanked now and filled in by the timer.
void CommonHelper::TextTyperEffect(engine::ui::Text* textCommponent, const std::string& content, float delta,
                                   std::function<void()> onComplete) {
    if (!textCommponent || content.empty()) return;
    textCommponent->setText({});
    struct State {
        engine::Ref<engine::ui::Text> text;
        std::string content;
        std::size_t shown = 1;
        std::int64_t timer = 0;
        std::function<void()> onComplete;
    };
    // The timer id is known only once RunBySeconds has returned, after the callback was built.
    // Both sides share this state so the callback can read the id later and cancel its own timer.
    auto state = std::make_shared<State>(State{textCommponent, content, 1, 0, std::move(onComplete)});
    state->timer =
        Timer::RunBySeconds(delta, engine::Action<>([state] {
                                // Resolved anew on each tick because the component may be
                                // destroyed while the effect runs. In that case the timer is
                                // cancelled and onComplete is not called.
                                engine::ui::Text* t = state->text.get();
                                if (!t) {
                                    Timer::Cancel(state->timer);
                                    return;
                                }
                                // Whole UTF-8 characters: the shown length counts characters, not bytes.
                                std::size_t bytes = 0, chars = 0;
                                while (bytes < state->content.size() && chars < state->shown) {
                                    ++bytes;
                                    // Takes in the continuation bytes (10xxxxxx) so a cut never
                                    // falls inside a character. For "aéb", 4 bytes long, the
                                    // second tick counts "a" and the two bytes of "é" and shows 3
                                    // bytes.
                                    while (bytes < state->content.size() &&
                                           (static_cast<unsigned char>(state->content[bytes]) & 0xC0) == 0x80)
                                        ++bytes;
                                    ++chars;
                                }
                                t->setText(state->content.substr(0, bytes));
                                ++state->shown;
                                // The tick that shows the last character also ends the effect. The
                                // timer is cancelled before onComplete runs, so a callback that
                                // starts another effect does not have this one still ticking.
                                if (bytes >= state->content.size()) {
                                    Timer::Cancel(state->timer);
                                    if (state->onComplete) state->onComplete();
                                }
                            }),
                            nullptr);
}

}  // namespace TarnFramework
