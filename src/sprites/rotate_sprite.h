// A dial, knob or tile that turns by a fixed step and counts its steps.
#pragma once

#include <memory>
#include <string>

#include "sprites/part_sprite.h"

namespace ombrel {

class RotateSprite : public PartSprite {
public:
    /// How many digits of a passcode belong to one piece.
    static constexpr int kPasscodeDigits = 2;

    static std::shared_ptr<RotateSprite> create(const VariantMap& entry, int number, const PartContext& context);
    bool init(const VariantMap& entry, int number, const PartContext& context);

    /// One turn. The index advances when the turn, and any turn back, is over.
    void rotate(const StepCallback& callback, bool playSound = true);
    /// Stands the picture at that many steps, leaving the index as it is.
    void showSteps(int steps) { setRotation(rotateAngle * static_cast<float>(steps)); }

    std::string getTemporaryKey(ShowType showType) const { return getTemporaryKey(headerName, showType); }
    std::string getTemporaryKey(const std::string& header, ShowType showType) const;
    void save(ShowType showType = ShowType::Play) const;

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    /// The number of steps after which the index starts again; 0 when it never does.
    int getMaxIndex() const { return maxIndex; }
    void setMaxIndex(int value) { maxIndex = value; }
    float getRotateAngle() const { return rotateAngle; }
    void setRotateAngle(float degrees) { rotateAngle = degrees; }
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }
    const std::string& getSE() const { return getPlaySE(); }
    void setSE(std::string value) { setPlaySE(std::move(value)); }
    /// Whether the index lives in a temporary flag.
    bool getMemory() const { return memory; }
    void setMemory(bool value) { memory = value; }
    const std::string& getHeaderName() const { return headerName; }
    void setHeaderName(std::string value) { headerName = std::move(value); }
    /// A picture to flash on the view at each turn; empty for none.
    const std::string& getFlashFileName() const { return flashFileName; }
    void setFlashFileName(std::string value) { flashFileName = std::move(value); }

private:
    void restoreIndex(const PartContext& context);
    int getNextIndex() const;

    int index = 0;
    int maxIndex = 0;
    float rotateAngle = 0;
    float duration = 0;
    bool memory = true;
    std::string headerName;
    std::string flashFileName;
    VariantMap autoReverse;
};

} // namespace ombrel
