// A horizontal bar that shows a percentage, with optional labels and divider lines.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/sprite.h"

namespace ombrel {

class Label;

enum class LabelPos { Center, Left, Right };

/// Starts empty, and has the size of its back.
class GaugeSprite : public Sprite {
public:
    static std::shared_ptr<GaugeSprite> create(Size size);
    /// Made of rounded boxes, with the margin between them.
    static std::shared_ptr<GaugeSprite> create(Size size, float radius, int segments, float margin);
    static std::shared_ptr<GaugeSprite> create(const NodePtr& fill, const NodePtr& back) {
        return make<GaugeSprite>(fill, back);
    }

    bool init(const NodePtr& fill, const NodePtr& back);

    /// The point of the fill that stays put as it grows: (0, 0.5) at first.
    void setMidPoint(Vec2 point);
    /// The percentage is not clamped. `done` is called, with true, only after an animation.
    void setPercentage(float percent, bool animated = false, float seconds = 0, float delay = 0,
                       std::function<void(bool)> done = {});
    /// An animation time that the gauge only keeps for its owner.
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }
    /// Divides the gauge into that many equal parts.
    void addMeter(int count);

    // The value and the caption. Each is null until it is created, and its setters do nothing until then.

    void createDisplayLabel(const std::string& text, float fontSize);
    const std::shared_ptr<Label>& getDisplayLabel() const { return displayLabel; }
    void setDisplayString(const std::string& text);
    void setDisplayLabelPos(Vec2 point);
    void setDisplayLabelPos(LabelPos where) { setDisplayLabelPos(findLabelPos(displayLabel.get(), where)); }

    void createTitleLabel(const std::string& text, float fontSize, bool outline = true,
                          Color3 textColor = colors::kWhite);
    const std::shared_ptr<Label>& getTitleLabel() const { return titleLabel; }
    void setTitleString(const std::string& text);
    void setTitleLabelPos(Vec2 point);
    void setTitleLabelPos(LabelPos where) { setTitleLabelPos(findLabelPos(titleLabel.get(), where)); }

private:
    void createGaugeBack(const NodePtr& back);
    void createGauge(const NodePtr& fill);
    std::shared_ptr<Label> addLabel(const std::string& text, float fontSize, bool outline, Color3 textColor);
    Vec2 findLabelPos(const Label* label, LabelPos where) const;

    NodePtr gauge;
    std::shared_ptr<Label> displayLabel;
    std::shared_ptr<Label> titleLabel;
    float duration = 0.3f;
};

} // namespace ombrel
