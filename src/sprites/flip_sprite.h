// A two-sided card whose shown side lives in a temporary flag.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/sprite.h"

namespace ombrel {

class FlipSprite : public Sprite {
public:
    /// The faces are the pictures "<stem>_0.png" and "<stem>_1.png". The card is not added to the parent.
    static std::shared_ptr<FlipSprite> create(const std::string& stem, Vec2 anchor, const Node& parent);
    bool init(const std::string& stem, Vec2 anchor, const Node& parent);
    /// The node name of the card with that stem, which is also its temporary-flag key.
    static std::string getSerchName(const std::string& stem);

    void createCard(const Node& parent);
    /// The turn to the other side. The card counts as turned as soon as the action is made.
    ActionPtr getFlipAction(float duration);
    /// Runs the action on both faces at once.
    ActionPtr getActionToFlips(const ActionPtr& action) const;

    /// Whether the back is the side shown.
    bool getIsFlipped() const { return flipped; }
    const std::string& getBaseFileName() const { return baseFileName; }
    void setBaseFileName(std::string value) { baseFileName = std::move(value); }
    Vec2 getFileAnchorPoint() const { return fileAnchorPoint; }
    void setFileAnchorPoint(Vec2 value) { fileAnchorPoint = value; }

private:
    NodePtr addFace(const std::string& faceName, Size parentSize, bool hidden);

    std::string baseFileName;
    Vec2 fileAnchorPoint;
    bool flipped = false;
    /// The front and the back; null where the picture is missing.
    std::array<NodePtr, 2> faces;
};

} // namespace ombrel
