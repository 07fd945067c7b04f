// A piece that follows the finger within its borders, to be dropped on a target.
#pragma once

#include <memory>
#include <string>

#include "engine/base/variant.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {

/// All measures are in the parent's coordinates.
class DragSprite : public EscapeStageSprite {
public:
    /// Once the answer's flag is set the piece is its end picture, at the centre of the parent.
    static std::shared_ptr<DragSprite> create(const VariantMap& entry, const Variant& answer, Size parentSize);
    bool init(const VariantMap& entry, const Variant& answer, Size parentSize);

    /// Lifts the piece when the touch has just begun; after that, moves it as far as the finger has travelled.
    void drag(Vec2 touch, Vec2 start, bool began);

    Vec2 getDefaultPosition() const { return defaultPosition; }
    void setDefaultPosition(Vec2 value) { defaultPosition = value; }
    /// How far a touched piece is lifted.
    Vec2 getSelectedDistance() const { return selectedDistance; }
    void setSelectedDistance(Vec2 value) { selectedDistance = value; }
    /// The target.
    Rect getEndRect() const { return endRect; }
    void setEndRect(Rect value) { endRect = value; }
    float getBorderLeft() const { return borderLeft; }
    void setBorderLeft(float value) { borderLeft = value; }
    float getBorderRight() const { return borderRight; }
    void setBorderRight(float value) { borderRight = value; }
    float getBorderTop() const { return borderTop; }
    void setBorderTop(float value) { borderTop = value; }
    float getBorderBottom() const { return borderBottom; }
    void setBorderBottom(float value) { borderBottom = value; }
    /// The picture of the piece in its place; empty for none.
    const std::string& getEndFileName() const { return endFileName; }
    void setEndFileName(std::string value) { endFileName = std::move(value); }

private:
    Vec2 defaultPosition;
    Vec2 selectedDistance;
    Rect endRect;
    float borderLeft = 0;
    float borderRight = 0;
    float borderTop = 0;
    float borderBottom = 0;
    std::string endFileName;
};

} // namespace ombrel
