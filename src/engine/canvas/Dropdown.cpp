/*
 * Keeps a chosen index within the options, mirrors it in the caption, and builds the open list on
 * demand. Opening copies the template branch, makes one item per option and puts a blocker just
 * beneath the list. An item's toggle leads to choose(), which stores the value and closes the
 * list; the blocker's button leads straight to hide(). The reference to the list doubles as the
 * expanded state, so clearing it is what marks the dropdown closed.
 */
#include "engine/canvas/Dropdown.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::describe(Fields<Dropdown>& f) {
    f("template", &Dropdown::template_)("captionText", &Dropdown::caption_)("itemText", &Dropdown::itemText_)(
        "options", &Dropdown::options_)("value", &Dropdown::value_);
}

void Dropdown::setCaptionText(Text* t) {
    caption_ = t;
    refreshShownValue();
}

void Dropdown::setValue(int v) {
    set(v, true);
}
void Dropdown::setValueWithoutNotify(int v) {
    set(v, false);
}

void Dropdown::set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. No options is handled apart, since
    // std::clamp needs an upper bound that is not below the lower one.
    v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) {
        // The index may be the same while the text behind it has changed, so the caption is still
        // refreshed.
        refreshShownValue();
        return;
    }
    value_ = v;
    // The caption is updated before the listeners run, so they see it agree with the value.
    refreshShownValue();
    if (notify) onValueChanged(value_);
}

// The present index is clamped to the new options without telling the listeners: value 4 with two
// options left becomes 1.
void Dropdown::setOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    set(value_, false);
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (Text* t = caption_.get()) {
        // With no options the value is still 0, so the upper check is what leads to an empty
        // caption instead of a read past the end.
        const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
        t->setText(has ? options_[static_cast<std::size_t>(value_)].text : std::string());
    }
}

void Dropdown::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::onDisable() {
    // The blocker hangs under the root canvas, not under the dropdown, so it has to be removed
    // explicitly.
    hide();
    Selectable::onDisable();
}

namespace {
// The path of names from `root` down to `object`; empty when it is not below.
bool pathBelow(const Transform& root, const Transform& object, std::string& out) {
    std::vector<std::string> parts;
    // Names are gathered from the object upward and joined in reverse. The root's own name is left
    // out, so the object itself being the root gives true with an empty path.
    for (const Transform* t = &object; t; t = t->parent()) {
        if (t == &root) {
            out.clear();
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
            return true;
        }
        parts.push_back(t->gameObject().name());
    }
    return false;
}
}  // namespace

void Dropdown::show() {
    RectTransform* tpl = template_.get();
    if (isExpanded() || !tpl || !isActiveAndEnabled() || !isInteractable()) return;
    Canvas* root = gameObject().getComponentInParent<Canvas>();
    if (root) root = root->rootCanvas();
    World& world = Runtime::get().world();

    // A see-through blocker over the whole screen closes the list on a click beside it.
    if (root) {
        GameObject* b = world.create("Blocker", &root->transform(), std::make_unique<RectTransform>());
        auto* brt = dynamic_cast<RectTransform*>(&b->transform());
        brt->setAnchors(Vec2(0), Vec2(1));
        brt->setSizeDelta(Vec2(0));
        brt->setAnchoredPosition(Vec2(0));
        auto* c = b->addComponent<Canvas>();
        c->setOverrideSorting(true);
        // One below the list: the blocker covers the rest of the screen but leaves the items
        // clickable.
        c->setSortingOrder(kListSortingOrder - 1);
        b->addComponent<GraphicRaycaster>();
        b->addComponent<Image>()->setColor(Color(0, 0, 0, 0));
        b->addComponent<Button>()->onClick.add(Action<>(this, &Dropdown::hide));
        blocker_ = b;
    }

    // itemText_ points into the template, not into the copy, so its place is remembered as a path
    // and looked up again in each item.
    std::string itemTextPath;
    const bool hasItemText = itemText_ && pathBelow(*tpl, itemText_->transform(), itemTextPath);
    GameObject* list = engine::instantiate(tpl->gameObject(), tpl->parent());
    list->setName("Dropdown List");
    auto* listCanvas = list->getOrAddComponent<Canvas>();
    listCanvas->setOverrideSorting(true);
    listCanvas->setSortingOrder(kListSortingOrder);
    list->getOrAddComponent<GraphicRaycaster>();
    list_ = list;

    Toggle* proto = list->getComponentInChildren<Toggle>(true);
    if (proto) {
        auto* itemRect = dynamic_cast<RectTransform*>(&proto->transform());
        auto* content = itemRect ? itemRect->parentRectTransform() : nullptr;
        // The item text's place inside the item, as the template had it.
        std::string textInItem;
        if (hasItemText) {
            std::string protoPath;
            pathBelow(list->transform(), proto->transform(), protoPath);
            // With the item at "Item" and its text at "Item/Row/Label", this leaves "Row/Label".
            // The std::min keeps substr within the string when the text sits on the item itself.
            if (itemTextPath.starts_with(protoPath))
                textInItem = itemTextPath.substr(std::min(itemTextPath.size(), protoPath.size() + 1));
        }
        const float itemHeight = itemRect ? itemRect->rect().height : 0;
        for (std::size_t i = 0; i < options_.size(); ++i) {
            GameObject* item = engine::instantiate(proto->gameObject(), proto->transform().parent());
            item->setName("Item " + std::to_string(i) + ": " + options_[i].text);
            item->setActive(true);
            Text* label = nullptr;
            if (!textInItem.empty())
                if (Transform* t = item->transform().find(textInItem))
                    label = t->gameObject().getComponent<Text>();
            if (!label) label = item->getComponentInChildren<Text>(true);
            if (label) label->setText(options_[i].text);
            auto* toggle = item->getComponent<Toggle>();
            toggle->setGroup(nullptr);
            // Set silently and before the listener is added, so that filling the list does not
            // count as a choice.
            toggle->setIsOnWithoutNotify(static_cast<int>(i) == value_);
            const int index = static_cast<int>(i);
            // The toggle's new state is ignored: clicking the item that is already on switches it
            // off, yet it still counts as choosing that index.
            toggle->onValueChanged.add(Action<bool>(*this, [this, index](bool) { choose(index); }));
            if (auto* r = dynamic_cast<RectTransform*>(&item->transform())) {
                Vec2 ap = r->anchoredPosition();
                // Items stack downward from the first: at a height of 40 and a start of -5, the
                // third lies at -85.
                ap.y = itemRect->anchoredPosition().y - itemHeight * static_cast<float>(i);
                r->setAnchoredPosition(ap);
            }
        }
        // The prototype is hidden only after the loop, having served as the source of the copies.
        proto->gameObject().setActive(false);
        if (content) {
            const float total = itemHeight * static_cast<float>(options_.size());
            const float before = content->rect().height;
            // Whatever height the content had beyond one item is kept as padding: 50 with items of
            // 40 and three options becomes 120 + 10 = 130.
            content->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, total + (before - itemHeight));
            // A short list shrinks the box around it.
            auto* listRect = dynamic_cast<RectTransform*>(&list->transform());
            // Read after the content was resized. A list of 300 around content of 130 has 170 to
            // spare and shrinks to 130; content taller than the list leaves the list's height
            // alone.
            const float spare = listRect ? listRect->rect().height - content->rect().height : 0;
            if (listRect && spare > 0)
                listRect->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                    listRect->rect().height - spare);
        }
    }
    list->setActive(true);
}

void Dropdown::choose(int index) {
    // Compared before setValue(), which would make the two equal.
    const bool again = index == value_;
    setValue(index);
    hide();
    if (again) onReselected(index);
}

void Dropdown::hide() {
    World* world = World::current();
    if (!world) return;
    // hide() can run more than once, for instance from onDisable() and then onDestroy(), so
    // objects already being destroyed are passed over.
    if (GameObject* l = list_.get(); l && !l->destroying()) world->destroy(l);
    if (GameObject* b = blocker_.get(); b && !b->destroying()) world->destroy(b);
    list_.reset();
    blocker_.reset();
}

}  // namespace engine::ui
