// One slot of an order puzzle: it shows a numbered piece, is lifted, swapped, or filled from an item.
#pragma once

#include <memory>
#include <string>

#include "sprites/part_sprite.h"

namespace ombrel {

/// How a slot is lifted. Any other value in the data jumps, like `None`.
enum class OrderAnimateType { None = 0, Move = 1, Scale = 2 };

class OrderSprite : public PartSprite {
public:
    /// The index of a slot without a piece.
    static constexpr int kEmpty = 0;

    /// `itemUses` is the section's list of `ItemUseEntry`.
    static std::shared_ptr<OrderSprite> create(const VariantMap& entry, int number, const PartContext& context,
                                               const VariantList& itemUses = {});
    bool init(VariantMap entry, int number, const PartContext& context, const VariantList& itemUses);

    /// Lifts the slot. Reports false, at once, for an empty one.
    void up(const CompletionCallback& callback);
    void down();
    /// Puts the slot down with another piece in it.
    void change(int newIndex, Size parentSize, bool save, bool playSound);
    /// Fills an empty slot from the selected item, which is used up. Reports false, at once, when the item does not
    /// fit.
    void useItem(const Variant& itemUses, Size parentSize, const CompletionCallback& callback);

    /// The same in every drawing; only play writes to it.
    std::string getTemporaryKey(const std::string& slotName) const;
    void saveIndex() const;

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    bool getIsSelected() const { return isSelected; }
    void setIsSelected(bool value) { isSelected = value; }
    Vec2 getDefaultPos() const { return defaultPos; }
    void setDefaultPos(Vec2 value) { defaultPos = value; }
    float getDefaultScale() const { return defaultScale; }
    void setDefaultScale(float value) { defaultScale = value; }
    /// How far a lifted slot stands from its resting place.
    Vec2 getDistance() const { return distance; }
    void setDistance(Vec2 value) { distance = value; }
    float getAnimateScale() const { return animateScale; }
    void setAnimateScale(float value) { animateScale = value; }
    OrderAnimateType getOrderAnimateType() const { return orderAnimateType; }
    void setOrderAnimateType(OrderAnimateType value) { orderAnimateType = value; }

private:
    void fitTo(Size parentSize);

    int index = kEmpty;
    bool isSelected = false;
    Vec2 defaultPos;
    float defaultScale = 1;
    Vec2 distance;
    float animateScale = 1;
    OrderAnimateType orderAnimateType = OrderAnimateType::None;
};

} // namespace ombrel
