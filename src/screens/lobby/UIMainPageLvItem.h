// One cell of the lobby's strip under the stage number: a win already counted toward the
// random box, the current one, one still ahead, or, last, the box itself.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"

#include <string>

namespace Ruinfield {

class UIMainPageLvItem : public engine::Component {
    RF_COMPONENT(UIMainPageLvItem, engine::Component)
public:
    static void describe(engine::Fields<UIMainPageLvItem>& f);

    static constexpr float kCellWidth = 78;
    static constexpr float kCellHeight = 28;

    // Cells 1 to boxMaxNum follow the box progress; cell boxMaxNum + 1 is the box.
    void InitData(int index);
    // Cells by stage id: those past `endIndex` show the skill of that stage's row.
    void InitData(int index, int endIndex);

    engine::ui::Image* SelfImg() const { return _selfImg.get(); }
    engine::ui::Image* SkillImg() const { return _skillImg.get(); }

    // Resource paths of the cell faces.
    std::string _passSprite, _curSprite, _nextSprite, _skillSprite, _boxSprite;

private:
    // Shows the face of a stage cell by how `index` stands to `current`.
    void setStageCell(int index, int current);
    // The last cell's face at 0.7 of its own size.
    void setSkillFace();

    engine::Ref<engine::ui::Image> _selfImg;
    engine::Ref<engine::ui::Image> _skillImg;
};

}  // namespace Ruinfield
