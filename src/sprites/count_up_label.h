// A digit wheel or letter tile: a label that steps through a list of texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/variant.h"
#include "engine/text/label.h"

namespace ombrel {

/// What all labels of one section are told of it.
struct LabelContext {
    /// The section's `AnswerRecord`, if it has one.
    Variant answer;
    Size parentSize;
    /// The back number or item id that the labels belong to.
    int backNum = 0;
    /// The font of entries that name none, and its size.
    std::string fontPath;
    float fontSize = 0;
    bool bitmapFont = false;
};

class CountUpLabel : public Label {
public:
    /// A font that cannot be read gives way to the fallback font, so that the puzzle stays playable.
    static std::shared_ptr<CountUpLabel> create(const VariantMap& entry, int number, const LabelContext& context);
    bool init(const VariantMap& entry, int number, const LabelContext& context);

    /// Shows the next text and stores its position. A solved label has no list, and stays as it is.
    void countUp();
    /// Does nothing for a position outside the list.
    void setIndex(int index, bool save);
    /// Replaces the list and shows its first text.
    void setStrings(std::vector<std::string> texts);
    /// Shows the text at the stored position, if there is one.
    void checkMemory();

    /// The key for the shown item, or for the label's back while none is shown.
    std::string getTemporaryKey() const;
    std::string getTemporaryKey(int viewID) const;

    /// The hexadecimal colour that the map's "textColor" names or is; empty without one.
    static std::string getTextColorCode(const VariantMap& map);
    /// Applies the map's "textColor", if it has one.
    void applyTextColor(const VariantMap& map);
    /// Applies the map's outline, if it enables one.
    void setOutline(const VariantMap& map);

    int getNumber() const { return number; }
    void setNumber(int value) { number = value; }
    int getBackNum() const { return backNum; }
    void setBackNum(int value) { backNum = value; }
    /// Whether the position lives in a temporary flag.
    bool getMemory() const { return memory; }
    void setMemory(bool value) { memory = value; }
    const std::string& getPlaySE() const { return playSE; }
    void setPlaySE(std::string value) { playSE = std::move(value); }

private:
    void initFont(const VariantMap& entry, const LabelContext& context);
    bool showSolvedText(const VariantMap& entry, const Variant& answer);

    int number = 0;
    int backNum = 0;
    bool memory = false;
    bool usesBitmapFont = false;
    std::string playSE;
    std::vector<std::string> strings;
};

} // namespace ombrel
