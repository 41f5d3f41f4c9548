// A text drawn in its rectangle: wrapped, aligned, optionally shrunk to fit, with an outline
// and a drop shadow.
//
// Glyphs are rasterised at the size they are shown in real pixels, so big numerals stay
// sharp; the outline is a stroke of each glyph, not a blur.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutElementInterface.h"
#include "engine/canvas/TextLayout.h"

#include <string>

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
    RF_COMPONENT(Text, Graphic)
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    static void describe(Fields<Text>& f);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& font() const { return font_; }
    void setFont(std::string family);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    float lineSpacing() const { return lineSpacing_; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
    VerticalOverflow verticalOverflow() const { return vOverflow_; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void setResizeTextForBestFit(bool v);
    int resizeTextMinSize() const { return minSize_; }
    int resizeTextMaxSize() const { return maxSize_; }
    void setResizeTextRange(int minSize, int maxSize);

    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void setOutline(Color c, float width);
    Color shadowColor() const { return shadowColor_; }
    Vec2 shadowOffset() const { return shadowOffset_; }
    void setShadow(Color c, Vec2 offset);

    // The layout the mesh was last made from (after the next mesh() for a fresh one).
    const TextLayout& layout();
    // For each quad of the mesh as made (shadow, outline and face passes in turn), the index
    // of its glyph in layout(); glyphs that draw nothing have no quad.
    const std::vector<int>& quadGlyphs() const { return quadGlyphs_; }
    TextSettings settings() const;

    UiTexture* mainTexture() const override;

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return preferred_.x; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return preferred_.y; }

protected:
    void populateMesh(VertexHelper& vh) override;
    unsigned long meshKey() const override;

private:
    float rasterScale() const;
    void glyphQuads(VertexHelper& vh, const TextLayout& l, int outlinePx, Vec2 offset, Color c, float scale);

    std::string text_;
    std::string font_;
    int fontSize_ = 32;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    Color outlineColor_{0, 0, 0, 1};
    float outlineWidth_ = 0;
    Color shadowColor_{0, 0, 0, 0.5f};
    Vec2 shadowOffset_{0};
    TextLayout layout_;
    std::vector<int> quadGlyphs_;
    Vec2 preferred_{0};
    // What the preferred sizes were measured for, so that an unchanged text is not shaped again.
    std::string measuredKey_[2];
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::Text::HorizontalOverflow, "Wrap", "Overflow");
RF_NAMED_ENUM(engine::ui::Text::VerticalOverflow, "Truncate", "Overflow");
