// A bead or block that moves, a step at a time, through a fixed list of positions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sprites/part_sprite.h"

namespace ombrel {

enum class SlideDirection { Forward = 0, Backward = 1 };

class SliderSprite : public PartSprite {
public:
    static std::shared_ptr<SliderSprite> create(const VariantMap& entry, int number, const PartContext& context);
    bool init(const VariantMap& entry, int number, const PartContext& context);

    /// One step, stored when the move ends. A slider that is disabled or has nowhere to go calls back at once.
    void slide(const StepCallback& callback);
    /// Stands the picture at a position of the list, if there is such a one, leaving the index as it is.
    void showPosition(int position);

    void addPositions(const VariantMap& entry);
    /// Goes to the solved or the stored position; to the first when that is not in the list.
    void setDefaultPosition(const Variant& answer, ShowType showType);

    /// Only photos have a key of their own.
    std::string getTemporaryKey(const std::string& header, ShowType showType = ShowType::Play) const;
    void save(ShowType showType = ShowType::Play) const { save(getTemporaryKey(headerName, showType)); }
    void save(const std::string& key) const;

    int getPosIndex() const { return posIndex; }
    void setPosIndex(int value) { posIndex = value; }
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }
    const std::string& getCustomFlagKey() const { return getCustumFlagKey(); }
    void setCustomFlagKey(std::string value) { setCustumFlagKey(std::move(value)); }
    const std::string& getHeaderName() const { return headerName; }
    void setHeaderName(std::string value) { headerName = std::move(value); }
    /// Whether the slider turns round at the ends, instead of jumping from the last position to the first.
    bool getIsReverse() const { return isReverse; }
    void setIsReverse(bool value) { isReverse = value; }
    SlideDirection getSlideDirection() const { return slideDirection; }
    void setSlideDirection(SlideDirection value) { slideDirection = value; }

private:
    bool hasPosition(int position) const;
    void addOverlays(const VariantMap& picturesByFlag);

    int posIndex = 0;
    float duration = 0.3f;
    std::string headerName;
    bool isReverse = false;
    SlideDirection slideDirection = SlideDirection::Forward;
    std::vector<Vec2> positions;
};

} // namespace ombrel
