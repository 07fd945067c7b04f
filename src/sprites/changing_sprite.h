// A reel that cross-fades through numbered pictures until the player stops it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/variant.h"
#include "sprites/escape_stage_sprite.h"
#include "sprites/part_support.h"

namespace ombrel {

/// Keeps no flag: a rebuilt view starts the reel again.
class ChangingSprite : public EscapeStageSprite {
public:
    /// Null when the entry lists no pictures, or the first is missing.
    static std::shared_ptr<ChangingSprite> create(const std::string& stem, const VariantMap& entry,
                                                  const Variant& answer, int number);
    bool init(const std::string& stem, const VariantMap& entry, const Variant& answer, int number);

    void startAnimate();
    /// Settles on the picture that is shown or fading in. A reel that stands calls back at once.
    void stopAnimate(const StepCallback& callback);
    /// Shows the picture of that number, if there is one, leaving the index as it is.
    void showPicture(int pictureNumber);

    /// The number of the picture that is shown or fading in.
    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    int getDefIndex() const { return defIndex; }
    void setDefIndex(int value) { defIndex = value; }
    /// The picture numbers, in the order of the cycle.
    const VariantList& getIndexs() const { return indexs; }
    void setIndexs(VariantList value) { indexs = std::move(value); }
    int getNumber() const { return number; }
    void setNumber(int value) { number = value; }
    /// The stem of the picture names.
    const std::string& getNameCreated() const { return nameCreated; }
    void setNameCreated(std::string value) { nameCreated = std::move(value); }
    /// The node name of the picture that faded in last.
    const std::string& getChildSprName() const { return childSprName; }
    void setChildSprName(std::string value) { childSprName = std::move(value); }
    /// How long a picture stands before the next cross-fade.
    float getDelay() const { return delay; }
    void setDelay(float seconds) { delay = seconds; }
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }
    /// Above 0, the reel bounces when it stops.
    float getDeflection() const { return deflection; }
    void setDeflection(float value) { deflection = value; }
    const std::string& getPlaySE() const { return playSE; }
    void setPlaySE(std::string value) { playSE = std::move(value); }
    /// Whether the reel may not run, because it is solved or lacks its flag.
    bool getDisabled() const { return disabled; }
    void setDisabled(bool value) { disabled = value; }
    bool getStoped() const { return stoped; }
    void setStoped(bool value) { stoped = value; }

private:
    std::string getPictureName(int pictureNumber) const;
    ActionPtr createStep(int pictureNumber);
    void takeOverChildPicture();

    int index = 0;
    int defIndex = 0;
    VariantList indexs;
    int number = 0;
    std::string nameCreated;
    std::string childSprName;
    float delay = 0;
    float duration = 0;
    float deflection = 0;
    std::string playSE;
    bool disabled = false;
    bool stoped = true;
};

} // namespace ombrel
