/*
 * Turns JSON nodes into scene objects and scene objects back into JSON. Builder walks a node tree,
 * makes each object and fills in its transform, components and children, but only notes references
 * to other objects; resolve() connects them once the whole tree stands, so a reference may point
 * forward. Writer does the reverse with a generated id for each object, and copying an object is a
 * write followed by a build. Content errors are reported with their file and place, and building
 * goes on where it can.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {

namespace detail {

// True means accepted, not yet connected: null is applied at once, while an "@id" goes to the
// scene context and apply runs later with the object found. When apply answers false, its string
// says what the object lacks.
bool readRef(const Json& j, FieldContext& ctx, std::function<bool(GameObject*, std::string&)> apply) {
    if (j.is_null()) {
        std::string unused;
        return apply(nullptr, unused);
    }
    std::string text;
    if (!j.is_string() || (text = j.get<std::string>()).size() < 2 || text[0] != '@') {
        ctx.error("expected a reference \"@id\" or null");
        return false;
    }
    auto* scene = dynamic_cast<SceneContext*>(&ctx);
    if (!scene) {
        ctx.error("references are only allowed in scenes and templates");
        return false;
    }
    scene->defer(text.substr(1), [apply = std::move(apply)](GameObject& o, std::string& missing) {
        return apply(&o, missing);
    });
    return true;
}

void writeRef(Json& j, const GameObject* target, FieldContext& ctx) {
    if (!target) {
        j = nullptr;
        return;
    }
    auto* scene = dynamic_cast<SceneContext*>(&ctx);
    if (scene) {
        j = scene->nameOf(*target);
    } else {
        j = nullptr;
    }
}

}  // namespace detail

namespace {

// Bounds both templates within templates and styles within styles, so that one that includes
// itself ends in an error and not in endless recursion.
constexpr int kMaxTemplateDepth = 16;

const std::vector<std::string> kNodeKeys = {"name",     "id",       "layer", "tag",       "active",
                                            "position", "rotation", "scale", "transform", "components",
                                            "children", "template", "patch"};

// Builds one tree: ids are scoped by the nesting of templates, references wait until the end.
class Builder final : public SceneContext {
public:
    Builder(Assets& assets, const ComponentRegistry& registry) : assets_(assets), registry_(registry) {}

    void defer(std::string ref, std::function<bool(GameObject&, std::string&)> apply) override {
        // Prefix, file and place are captured now because they will have moved on by the time
        // resolve() runs. A braced list is evaluated left to right, so the key is built before ref
        // is moved away.
        pending_.push_back({prefix_ + ref, prefix_, std::move(ref), file, place(), std::move(apply)});
    }
    std::string nameOf(const GameObject&) override { return {}; }

    // Null means that no object came of the node. An unknown key is reported but does not stop the
    // build. Children pass the same depth on; only entering a template raises it.
    GameObject* build(const Json& node, Transform* parent, int depth) {
        if (!node.is_object()) {
            error("expected an object node");
            return nullptr;
        }
        for (const auto& item : node.items()) {
            if (std::find(kNodeKeys.begin(), kNodeKeys.end(), item.key()) == kNodeKeys.end()) {
                Scope s(*this, item.key());
                error(fmt::format("unknown key '{}'", item.key()));
            }
        }
        GameObject* o = nullptr;
        const std::string localId = idOf(node);
        if (auto it = node.find("template"); it != node.end()) {
            if (!it->is_string()) {
                Scope s(*this, "template");
                error("expected a template path");
                return nullptr;
            }
            o = buildNested(it->get<std::string>(), localId, parent, depth);
            if (!o) return nullptr;
            // The outer node is laid over the finished template as an override. The prefix is back
            // to the outer one by now, so references written here are looked up among the outer
            // file's ids.
            applyNode(*o, node, depth, true);
        } else {
            o = createObject(node, parent);
            if (!o) return nullptr;
            applyNode(*o, node, depth, false);
        }
        // Stored as an ObjectRef, so an object destroyed before resolve() reads as absent. When an
        // id repeats within one scope, the object built last takes the entry.
        if (!localId.empty()) ids_[prefix_ + localId] = ObjectRef(o);
        return o;
    }

    // Runs the deferred references; those that dangle are reported where they were written.
    void resolve() {
        for (auto& p : pending_) {
            // A second "@" marks a reference by slot: readRef strips the first from "@@12:3", and
            // globalLookup gets "12:3". Other references are searched for in the scope they were
            // written in.
            GameObject* target =
                p.ref.rfind('@', 0) == 0 ? globalLookup(p.ref.substr(1)) : lookup(p.key, p.scope);
            if (!target) {
                reportAt(p, fmt::format("reference '@{}' names no object", p.ref));
                continue;
            }
            std::string missing;
            if (!p.apply(*target, missing))
                reportAt(p, fmt::format("reference '@{}' has no {}", p.ref, missing));
        }
        pending_.clear();
    }

private:
    struct Pending {
        std::string key;
        std::string scope;
        std::string ref;
        std::string file;
        std::string place;
        std::function<bool(GameObject&, std::string&)> apply;
    };

    void reportAt(const Pending& p, const std::string& message) {
        ++errors;
        Log::error("{}: {}: {}", p.file, p.place, message);
    }

    static std::string idOf(const Json& node) {
        if (auto it = node.find("id"); it != node.end() && it->is_string()) return it->get<std::string>();
        return {};
    }

    // An id first, then the longest id that prefixes it followed by a child path.
    GameObject* lookup(const std::string& key, const std::string& scope) {
        if (auto it = ids_.find(key); it != ids_.end()) return it->second.get();
        std::string head = key;
        while (true) {
            const auto slash = head.rfind('/');
            // The search stays inside the scope. With scope "enemy/" and key "enemy/gun/barrel",
            // the slash at 9 gives the id "enemy/gun", whose child "barrel" is then sought;
            // without that id the next slash, at 5, lies before the scope's size of 6 and the
            // search ends.
            if (slash == std::string::npos || slash < scope.size()) return nullptr;
            head.resize(slash);
            if (auto it = ids_.find(head); it != ids_.end()) {
                GameObject* base = it->second.get();
                if (!base) return nullptr;
                Transform* t = base->transform().find(std::string_view(key).substr(slash + 1));
                return t ? &t->gameObject() : nullptr;
            }
        }
    }

    // "@index:generation": an object outside the copied tree, written by serialize().
    static GameObject* globalLookup(const std::string& text) {
        const auto colon = text.find(':');
        if (colon == std::string::npos) return nullptr;
        try {
            // stoul throws on text that does not start with a number or is out of range; the catch
            // turns that into a missing object.
            SlotId id{static_cast<std::uint32_t>(std::stoul(text.substr(0, colon))),
                      static_cast<std::uint32_t>(std::stoul(text.substr(colon + 1)))};
            return ObjectRef::fromId(id).get();
        } catch (...) {
            return nullptr;
        }
    }

    GameObject* buildNested(const std::string& path, const std::string& localId, Transform* parent,
                            int depth) {
        // The outermost file is at depth 0, so sixteen levels of templates can open below it and
        // the next is refused.
        if (depth >= kMaxTemplateDepth) {
            Scope s(*this, "template");
            error(fmt::format("templates nest too deep at '{}' (a template that includes itself?)", path));
            return nullptr;
        }
        auto json = assets_.loadJson(path);
        if (!json) {
            Scope s(*this, "template");
            error(fmt::format("template '{}' cannot be read", path));
            return nullptr;
        }
        // Ids inside the nested template live under this node's id or name.
        const std::string savedFile = file;
        // The place starts empty for the nested file, so its errors are located from its own root;
        // file, place and prefix are all put back afterwards.
        const auto savedPath = std::exchange(this->path, {});
        const std::string savedPrefix = prefix_;
        // A node with id "gun" makes the prefix "gun/", so the nested id "barrel" is stored as
        // "gun/barrel" and the outer file can refer to it as "@gun/barrel". Without an id the
        // template's path takes that part.
        prefix_ += localId.empty() ? path : localId;
        prefix_ += "/";
        file = path + ".json";
        GameObject* o = build(*json, parent, depth + 1);
        prefix_ = savedPrefix;
        file = savedFile;
        this->path = savedPath;
        return o;
    }

    GameObject* createObject(const Json& node, Transform* parent) {
        std::unique_ptr<Transform> transform;
        // The transform is handed over when the object is created, so its type must be settled
        // first; a node laid over a template cannot change it. An unusable type is reported and
        // the object is still created.
        if (auto t = node.find("transform"); t != node.end() && t->is_object() && t->contains("type")) {
            Scope s(*this, "transform");
            const auto typeName = (*t)["type"].is_string() ? (*t)["type"].get<std::string>() : std::string();
            const ComponentType* type = registry_.find(typeName);
            if (!type || !type->create || !type->is(componentTypeOf<Transform>())) {
                error(fmt::format("unknown transform type '{}'", typeName));
            } else {
                transform.reset(static_cast<Transform*>(type->create().release()));
            }
        }
        std::string name = node.value("name", std::string("GameObject"));
        return Runtime::get().world().create(std::move(name), parent, std::move(transform));
    }

    // The order matters: children come before patch, so a patch can also reach children added by
    // the same node, and active comes last, when the contents are in place. Absent keys leave the
    // object as it was.
    void applyNode(GameObject& o, const Json& node, int depth, bool isOverride) {
        if (auto it = node.find("name"); it != node.end() && it->is_string())
            o.setName(it->get<std::string>());
        if (auto it = node.find("layer"); it != node.end()) {
            Scope s(*this, "layer");
            // Stays -1 for a value that is neither a string nor an integer, so the range check
            // below reports that too.
            int layer = -1;
            if (it->is_string()) layer = Layers::nameToLayer(it->get<std::string>());
            if (it->is_number_integer()) layer = it->get<int>();
            if (layer < 0 || layer >= Layers::kCount) {
                error(fmt::format("unknown layer {}", it->dump()));
            } else {
                o.setLayer(layer);
            }
        }
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) o.setTag(it->get<std::string>());
        readTransform(o, node);
        if (auto it = node.find("components"); it != node.end()) {
            Scope s(*this, "components");
            if (!it->is_array()) {
                error("expected a list of components");
            } else {
                for (std::size_t i = 0; i < it->size(); ++i) {
                    Scope si(*this, std::to_string(i));
                    readComponent(o, (*it)[i], isOverride);
                }
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            Scope s(*this, "children");
            if (!it->is_array()) {
                error("expected a list of children");
            } else {
                for (std::size_t i = 0; i < it->size(); ++i) {
                    Scope si(*this, std::to_string(i));
                    // These are added to the children a template already made; changing an
                    // existing one is the work of patch. A child that fails is left out and the
                    // rest are still built.
                    build((*it)[i], &o.transform(), depth);
                }
            }
        }
        if (auto it = node.find("patch"); it != node.end()) {
            Scope s(*this, "patch");
            if (!it->is_object()) {
                error("expected an object of child paths");
            } else {
                for (const auto& item : it->items()) {
                    Scope si(*this, item.key());
                    Transform* target = o.transform().find(item.key());
                    if (!target) {
                        error(fmt::format("no child '{}' to patch", item.key()));
                        continue;
                    }
                    applyNode(target->gameObject(), item.value(), depth, true);
                }
            }
        }
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean()) {
                o.setActive(it->get<bool>());
            } else {
                Scope s(*this, "active");
                error("expected true or false");
            }
        }
    }

    void readTransform(GameObject& o, const Json& node) {
        Json fields = Json::object();
        if (auto t = node.find("transform"); t != node.end()) {
            if (!t->is_object()) {
                Scope s(*this, "transform");
                error("expected an object");
            } else {
                fields = *t;
                fields.erase("type");
            }
        }
        // Keys written straight on the node win over the same keys inside "transform".
        for (const char* key : {"position", "rotation", "scale"})
            if (node.contains(key)) fields[key] = node[key];
        if (fields.empty()) return;
        Transform& t = o.transform();
        const ComponentType& type = t.componentType();
        Scope s(*this, "transform");
        type.fields.read(fields, type.self(&t), *this);
        // Runs once all fields are in, and not at all for a node that gave none.
        t.fieldsLoaded();
    }

    void readComponent(GameObject& o, const Json& entry, bool isOverride) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            error("expected a component with a \"type\"");
            return;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = registry_.find(typeName);
        if (!type) {
            error(fmt::format("unknown component '{}'", typeName));
            return;
        }
        Component* c = nullptr;
        if (isOverride) {
            // Type descriptions are compared by address. The first match is taken, so of two
            // components of one type an override reaches only the first; with no match the entry
            // adds a component.
            for (const auto& existing : o.components())
                if (&existing->componentType() == type) {
                    c = existing.get();
                    break;
                }
        }
        if (!c) {
            if (!type->create) {
                error(fmt::format("component '{}' cannot be made from content", typeName));
                return;
            }
            c = o.addComponent(type->create());
        }
        // Values are gathered first and read once, with the entry's own keys laid over the styles:
        // a style's speed of 2 and an entry's speed of 5 read as 5.
        Json fields = Json::object();
        if (auto st = entry.find("style"); st != entry.end()) {
            Scope s(*this, "style");
            mergeStyles(fields, *st, 0);
        }
        for (const auto& item : entry.items())
            if (item.key() != "type" && item.key() != "style" && item.key() != "enabled")
                fields[item.key()] = item.value();
        type->fields.read(fields, type->self(c), *this);
        if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean())
            c->setEnabled(en->get<bool>());
    }

    // Later wins: in a list each style overwrites the ones before it, and a style's own keys
    // overwrite those of the styles it builds on. Only a style naming another adds depth, a list
    // does not. A style that cannot be read is reported and skipped, while the others still apply.
    void mergeStyles(Json& into, const Json& styles, int depth) {
        if (depth > kMaxTemplateDepth) {
            error("styles nest too deep");
            return;
        }
        if (styles.is_array()) {
            for (const auto& s : styles) mergeStyles(into, s, depth);
            return;
        }
        if (!styles.is_string()) {
            error("expected a style path or a list of them");
            return;
        }
        auto json = assets_.loadJson(styles.get<std::string>());
        if (!json || !json->is_object()) {
            error(fmt::format("style '{}' cannot be read", styles.get<std::string>()));
            return;
        }
        if (auto inner = json->find("style"); inner != json->end()) mergeStyles(into, *inner, depth + 1);
        for (const auto& item : json->items())
            if (item.key() != "style") into[item.key()] = item.value();
    }

    Assets& assets_;
    const ComponentRegistry& registry_;
    std::map<std::string, ObjectRef> ids_;
    std::vector<Pending> pending_;
    // Either empty or ending in "/", so an id can be appended directly.
    std::string prefix_;
};

// Writes a tree with ids for every object, so references inside it can be named.
class Writer final : public SceneContext {
public:
    // Names the whole tree before anything is written, so a reference to an object written later
    // already has its name. The key is only the slot index, so the full id is kept beside the name
    // for nameOf to compare.
    explicit Writer(const GameObject& root) {
        int n = 0;
        root.visit(true, [&](const GameObject& o) {
            names_[o.id().index] = {o.id(), "#" + std::to_string(n++)};
            return true;
        });
    }
    void defer(std::string, std::function<bool(GameObject&, std::string&)>) override {}
    // Inside the tree the answer is like "@#3"; an object outside it gets "@@index:generation",
    // which Builder resolves to that same object while it lives.
    std::string nameOf(const GameObject& o) override {
        auto it = names_.find(o.id().index);
        if (it != names_.end() && it->second.first == o.id()) return "@" + it->second.second;
        return fmt::format("@@{}:{}", o.id().index, o.id().generation);
    }

    Json write(const GameObject& o) {
        Json node = Json::object();
        node["name"] = o.name();
        node["id"] = names_[o.id().index].second;
        node["layer"] = o.layer();
        if (!o.tag().empty()) node["tag"] = o.tag();
        if (!o.activeSelf()) node["active"] = false;
        const Transform& t = o.transform();
        Json tf = Json::object();
        t.componentType().fields.write(tf, t.componentType().self(const_cast<Transform*>(&t)), *this);
        tf["type"] = std::string(t.typeName());
        node["transform"] = std::move(tf);
        Json comps = Json::array();
        for (const auto& c : o.components()) {
            // The transform is written under its own key, and a component already being destroyed
            // must not come back in a copy.
            if (c.get() == &t || c->destroying()) continue;
            Json cj = Json::object();
            c->componentType().fields.write(cj, c->componentType().self(c.get()), *this);
            cj["type"] = std::string(c->typeName());
            if (!c->enabled()) cj["enabled"] = false;
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) node["components"] = std::move(comps);
        Json kids = Json::array();
        for (Transform* child : t.children())
            if (!child->gameObject().destroying()) kids.push_back(write(child->gameObject()));
        if (!kids.empty()) node["children"] = std::move(kids);
        return node;
    }

private:
    std::map<std::uint32_t, std::pair<SlotId, std::string>> names_;
};

}  // namespace

TemplateBuilder::TemplateBuilder(Assets& assets, const ComponentRegistry& registry)
    : assets_(assets), registry_(registry) {}

GameObject* TemplateBuilder::instantiate(std::string_view templatePath, Transform* parent) {
    auto json = assets_.loadJson(templatePath);
    if (!json) {
        Log::error("template '{}' cannot be read", templatePath);
        return nullptr;
    }
    return instantiate(*json, std::string(templatePath) + ".json", parent);
}

GameObject* TemplateBuilder::instantiate(const Json& node, std::string_view file, Transform* parent) {
    // One batch of the world covers both the building and the connecting of references.
    World::Batch batch(Runtime::get().world());
    Builder b(assets_, registry_);
    b.file = std::string(file);
    GameObject* root = b.build(node, parent, 0);
    b.resolve();
    return root;
}

// False only when the document has no list of objects, and then nothing has been made. A node that
// yields no object is left out of roots and the answer is still true. One builder serves all the
// objects, so they can refer to each other by id in any order.
bool TemplateBuilder::instantiateScene(const Json& scene, std::string_view file,
                                       std::vector<GameObject*>* roots) {
    Builder b(assets_, registry_);
    b.file = std::string(file);
    const auto objects = scene.is_object() ? scene.find("objects") : scene.end();
    if (!scene.is_object() || objects == scene.end() || !objects->is_array()) {
        b.error("expected a scene: {\"objects\": [...]}");
        return false;
    }
    World::Batch batch(Runtime::get().world());
    FieldContext::Scope s(b, "objects");
    for (std::size_t i = 0; i < objects->size(); ++i) {
        FieldContext::Scope si(b, std::to_string(i));
        GameObject* o = b.build((*objects)[i], nullptr, 0);
        if (o && roots) roots->push_back(o);
    }
    b.resolve();
    return true;
}

// The copy passes through JSON, so it carries names, layers, tags and the fields the type
// descriptions write, and no other component state. References within the tree lead to the copies,
// while those to objects outside still lead to the originals.
GameObject* instantiate(const GameObject& original, Transform* parent) {
    Writer w(original);
    const Json node = w.write(original);
    Runtime& rt = Runtime::get();
    return TemplateBuilder(rt.assets(), rt.registry())
        .instantiate(node, "<copy of " + original.name() + ">", parent);
}

GameObject* instantiate(std::string_view templatePath, Transform* parent) {
    Runtime& rt = Runtime::get();
    return TemplateBuilder(rt.assets(), rt.registry()).instantiate(templatePath, parent);
}

// References that leave the tree are stored as slot ids, so they mean something only while those
// objects live.
Json serialize(const GameObject& root) {
    return Writer(root).write(root);
}

}  // namespace engine
