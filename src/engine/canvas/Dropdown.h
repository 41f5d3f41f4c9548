// A control that shows the chosen option and, when clicked, opens a list of all of them.
//
// The list is made from `template`, an inactive branch under the dropdown: the first Toggle
// in it is the item, copied once per option, with the option's text put in its Text. The open
// list draws above everything, and a click beside it closes it.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Delegate.h"

#include <string>
#include <vector>

namespace engine::ui {

class Text;

struct OptionData {
    std::string text;
    static void describe(Fields<OptionData>& f) { f("text", &OptionData::text); }
};

class Dropdown : public Selectable, public IPointerClickHandler {
    RF_COMPONENT(Dropdown, Selectable)
public:
    static constexpr int kListSortingOrder = 30000;

    static void describe(Fields<Dropdown>& f);

    int value() const { return value_; }
    // Clamps to the options, shows it, and tells the listeners on a change.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    const std::vector<OptionData>& options() const { return options_; }
    void setOptions(std::vector<OptionData> options);
    void refreshShownValue();

    RectTransform* templateRect() const { return template_.get(); }
    void setTemplate(RectTransform* t) { template_ = t; }
    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* t);
    Text* itemText() const { return itemText_.get(); }
    void setItemText(Text* t) { itemText_ = t; }

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list, while it is open.
    GameObject* list() const { return list_.get(); }

    Event<int> onValueChanged;
    // The item already chosen was chosen again from the open list: the value stays, so
    // onValueChanged says nothing.
    Event<int> onReselected;

    void onPointerClick(PointerEventData& e) override;

protected:
    void start() override { refreshShownValue(); }
    void onDisable() override;
    void onDestroy() override { hide(); }

private:
    void set(int v, bool notify);
    void choose(int index);

    Ref<RectTransform> template_;
    Ref<Text> caption_;
    Ref<Text> itemText_;
    std::vector<OptionData> options_;
    int value_ = 0;
    ObjectRef list_;
    ObjectRef blocker_;
};

}  // namespace engine::ui
