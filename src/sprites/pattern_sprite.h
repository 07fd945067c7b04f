// The transparent surface of a pattern lock, on which one stroke joins areas into a passcode.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "engine/base/variant.h"
#include "engine/scene/sprite.h"

namespace ombrel {

class DrawNode;

/// Wherever it appears, `onPopUp` chooses between the close-up's passcode and the room view's.
class PatternSprite : public Sprite {
public:
    /// As large as the parent, and not added to it.
    static std::shared_ptr<PatternSprite> create(const Node& parent);
    bool init(const Node& parent);

    /// Begins or extends the stroke. The point is in the surface's coordinates.
    void drag(Vec2 point, bool onPopUp);
    /// Takes away the line that followed the finger; a stroke of one area goes altogether.
    void end(bool onPopUp);
    /// Forgets the drawing and the passcode.
    void clear(bool onPopUp);
    /// Keeps a right stroke and clears a wrong one. The callback comes from an action of the view.
    void check(Node& view, const VariantMap& answerRecord, const VariantMap& section, bool onPopUp,
               const CompletionCallback& callback);

    /// Empty for an area that the lock does not have.
    std::optional<Vec2> getCenterOnStartArea(int area) const;
    void drawLineOnPattern(Vec2 from, Vec2 to);
    void drawDotOnPattern(Vec2 point);

    /// The areas' points, as fractions of the surface.
    const std::vector<Vec2>& getStartAreas() const { return startAreas; }
    void setStartAreas(std::vector<Vec2> value) { startAreas = std::move(value); }
    /// Whether those points are the areas' centres, rather than their lower-left corners.
    bool getCenteringAnchor() const { return centeringAnchor; }
    void setCenteringAnchor(bool value) { centeringAnchor = value; }
    /// The side of the square in which a stroke may begin.
    float getStartAreaWidth() const { return startAreaWidth; }
    void setStartAreaWidth(float value) { startAreaWidth = value; }
    /// The side of the square that a moving stroke has to enter.
    float getEndAreaWidth() const { return endAreaWidth; }
    void setEndAreaWidth(float value) { endAreaWidth = value; }
    /// The areas at which a stroke may begin; all of them when empty.
    const std::vector<int>& getNeedStartIndexs() const { return needStartIndexs; }
    void setNeedStartIndexs(std::vector<int> value) { needStartIndexs = std::move(value); }
    float getLineWidth() const { return lineWidth; }
    void setLineWidth(float value) { lineWidth = value; }
    ColorF getLineColor() const { return lineColor; }
    void setLineColor(ColorF value) { lineColor = value; }
    const std::string& getAnswer() const { return answer; }
    void setAnswer(std::string value) { answer = std::move(value); }
    const std::string& getPlaySE() const { return playSE; }
    void setPlaySE(std::string value) { playSE = std::move(value); }

private:
    void beginStroke(Vec2 point, bool onPopUp);
    void extendStroke(Vec2 point, bool onPopUp);
    void reach(int area, bool onPopUp);
    bool isNear(int area, Vec2 point, float squareSide) const;
    std::shared_ptr<DrawNode> addLine(Vec2 from, Vec2 to);
    void drawLine(DrawNode& drawing, Vec2 from, Vec2 to) const;

    std::vector<Vec2> startAreas;
    bool centeringAnchor = false;
    float startAreaWidth = 0;
    float endAreaWidth = 0;
    std::vector<int> needStartIndexs;
    float lineWidth = 0;
    ColorF lineColor{1, 1, 1, 1};
    std::string answer;
    std::string playSE;

    /// The centre of the area last reached.
    Vec2 currentPoint;
    /// The line that leaves each area reached. The last one follows the finger.
    std::vector<std::shared_ptr<DrawNode>> stubs;
};

} // namespace ombrel
