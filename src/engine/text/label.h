// A node that shows a text.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace ombrel {

class Font;
struct TextLayout;
struct TextPicture;

/// Anchored at its centre, and white at first. It is laid out when its size is asked for and painted when it is drawn,
/// so changing and measuring it many times is cheap.
class Label : public Node {
public:
    /// Never null: a font that cannot be read is logged, and the fallback font stands in for it.
    static std::shared_ptr<Label> create(const std::string& text, const std::string& fontPath, float fontSize,
                                         const TextBox& box = {}) {
        return make<Label>(text, fontPath, fontSize, box);
    }

    Label();
    ~Label() override;

    bool init(const std::string& text, const std::string& fontPath, float fontSize, const TextBox& box = {});

    const std::string& getString() const { return text; }
    /// Forgets the colours of single letters.
    void setString(const std::string& value);
    /// In code points.
    int getStringLength() const;

    const std::string& getFontPath() const { return fontPath; }
    /// A TrueType or OpenType file or collection. False when it cannot be read.
    bool setFont(const std::string& path);
    /// A bitmap font in the text ".fnt" format. It keeps its own size, takes the node's colour and not the text colour,
    /// and has no effects. False, with nothing changed, when it cannot be read.
    bool setBitmapFont(const std::string& path);
    /// Whether the font asked for is the one in use.
    bool hasFont() const { return fontFound; }
    float getFontSize() const { return fontSize; }
    /// Keeps the effects, and a line height that was set keeps its proportion to the size.
    void setFontSize(float size);

    Size getDimensions() const { return box.dimensions; }
    void setAlignment(HAlign horizontal) { setAlignment(horizontal, box.vertical); }
    void setAlignment(HAlign horizontal, VAlign vertical);
    float getLineHeight() const;
    void setLineHeight(float height);
    /// Extra points between lines; may be negative.
    void setLineSpacing(float spacing);
    /// The dimensions where they are fixed, else the text's own extent, which for an empty text is 0.
    Size getContentSize() const override;

    Color4 getTextColor() const { return paint.color; }
    void setTextColor(Color4 value);
    void setTextColor(Color3 value) { setTextColor(withAlpha(value)); }
    /// The letter's own colour, or else the text's. Letters are counted in code points.
    Color3 getLetterColor(int index) const { return paint.getColorOf(index).rgb(); }
    void setLetterColor(int index, Color3 value);

    const TextEffects& getEffects() const { return paint.effects; }
    void setBold(bool bold);
    /// A width of 0 takes the outline away.
    void enableOutline(Color4 outlineColor, float width);
    float getOutlineSize() const { return paint.effects.outlineWidth; }
    void enableShadow(Color4 shadowColor, Vec2 offset, float blur = 0);
    void enableGlow(Color4 glowColor);

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    const TextLayout& getLayout() const;
    void invalidateLayout();
    void invalidatePicture();
    void updatePicture(float density);

    std::string text;
    std::string fontPath;
    std::shared_ptr<Font> font;
    bool fontFound = false;
    float fontSize = 0;
    TextBox box;
    /// Of the font's natural line height.
    float lineHeightFactor = 1;
    float lineSpacing = 0;

    TextPaint paint;

    mutable std::unique_ptr<TextLayout> layout;
    std::unique_ptr<TextPicture> picture;
    /// Pixels per point, as the picture was asked for and as the label was last drawn.
    float paintedDensity = 0;
    float drawnDensity = 0;
};

} // namespace ombrel
