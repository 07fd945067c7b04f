// Follows a stroke across the areas of a pattern lock, and judges it.
#include "sprites/pattern_sprite.h"

#include <utility>

#include "core/value_helper.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/scene/draw_node.h"
#include "interaction/answer_manager.h"
#include "sprites/part_support.h"

namespace ombrel {

namespace {

/// A stroke has to join this many areas to count as an attempt.
constexpr std::size_t kShortestStroke = 2;
constexpr float kDotRadiusInLineWidths = 2;
constexpr float kRightPause = 0.2f;

bool isAnswer(const std::string& passcode, const VariantMap& record) {
    // An empty passcode is refused first, or it would match an answer that reads as an empty
    // string.
    return !passcode.empty() && (passcode == record["answer"].asString() || passcode == record["answer_1"].asString());
}

ActionPtr createShake(const Node& view, const std::string& pictureName) {
    const auto picture = view.getChildByName(pictureName);
    if (!picture)
        return nullptr;
    // The three moves add up to zero, so the picture ends where it began: on a view 500 wide it
    // goes 10 right, 20 left and 10 right.
    const float reach = 0.02f * view.getContentSize().width;
    const auto sway = [](float time, float x) { return act::easeInOut(act::moveBy(time, {x, 0}), 1.5f); };
    return act::on(picture, act::sequence({sway(0.1f, reach), sway(0.2f, -2 * reach), sway(0.1f, reach)}));
}

} // namespace

std::shared_ptr<PatternSprite> PatternSprite::create(const Node& parent) {
    return make<PatternSprite>(parent);
}

bool PatternSprite::init(const Node& parent) {
    // The surface needs the parent's size because the areas are fractions of it.
    setTextureRect({{}, parent.getContentSize()});
    setOpacity(0);
    return true;
}

void PatternSprite::drag(Vec2 point, bool onPopUp) {
    // `stubs` is the state of the stroke: it is empty until a first area is reached, so a drag
    // that starts between areas keeps trying to begin.
    if (stubs.empty())
        beginStroke(point, onPopUp);
    else
        extendStroke(point, onPopUp);
}

void PatternSprite::beginStroke(Vec2 point, bool onPopUp) {
    for (int area = 0; std::cmp_less(area, startAreas.size()); ++area) {
        const bool mayStart = needStartIndexs.empty() || ValueHelper::isContainsValue(needStartIndexs, area);
        // Where squares overlap, the area with the lowest number wins.
        if (mayStart && isNear(area, point, startAreaWidth))
            return reach(area, onPopUp);
    }
}

void PatternSprite::extendStroke(Vec2 point, bool onPopUp) {
    // Both the line and its start are held here because `reach` adds a new last stub and
    // overwrites `currentPoint`.
    const auto rubberBand = stubs.back();
    const Vec2 from = currentPoint;
    const auto passcode = AnswerManager::getInstance().getPasscode(onPopUp);
    for (int area = 0; std::cmp_less(area, startAreas.size()); ++area) {
        const auto symbol = AnswerManager::transformNumberToString(area);
        // An area whose symbol is already in the passcode is passed over, so a finger resting in a
        // reached area adds nothing.
        if (isNear(area, point, endAreaWidth) && passcode.find(symbol) == std::string::npos) {
            OMBREL_LOG("パターン 追加確認 %s", symbol.c_str());
            reach(area, onPopUp);
            // The old line now ends at the centre of the new area instead of at the finger. At
            // most one area is joined per call.
            point = currentPoint;
            break;
        }
    }
    rubberBand->clear();
    drawLine(*rubberBand, from, point);
}

void PatternSprite::reach(int area, bool onPopUp) {
    currentPoint = getCenterOnStartArea(area).value_or(currentPoint);
    playPartSound(playSE);
    // A line of no length for now. As the last stub it becomes the one that `extendStroke` redraws
    // towards the finger.
    stubs.push_back(addLine(currentPoint, currentPoint));
    drawDotOnPattern(currentPoint);
    AnswerManager::getInstance().appendPasscode(AnswerManager::transformNumberToString(area), onPopUp);
}

bool PatternSprite::isNear(int area, Vec2 point, float squareSide) const {
    const Size square{squareSide, squareSide};
    const auto center = getCenterOnStartArea(area);
    // An area that the lock does not have has no centre and is near nothing.
    return center && Rect{*center - square.center(), square}.contains(point);
}

void PatternSprite::end(bool onPopUp) {
    // Three areas leave three stubs, of which the third only led to the finger. It leaves the
    // drawing but stays in `stubs`, so `check` still counts every area reached.
    if (stubs.size() >= kShortestStroke)
        stubs.back()->removeFromParent();
    else
        clear(onPopUp);
}

void PatternSprite::clear(bool onPopUp) {
    // This takes the dots and any line from `drawLineOnPattern` too, not just the stubs.
    removeAllChildren();
    stubs.clear();
    AnswerManager::getInstance().resetPasscode(onPopUp);
}

void PatternSprite::check(Node& view, const VariantMap& answerRecord, const VariantMap& section, bool onPopUp,
                          const CompletionCallback& callback) {
    const auto passcode = AnswerManager::getInstance().getPasscode();
    const bool answerable = AnswerManager::getInstance().checkCustomActionAnswerable(answerRecord);
    OMBREL_LOG("入力中 %s answerable? %d", passcode.c_str(), answerable);

    // Judged before the branch below, since `clear` resets the passcode.
    const bool right = answerable && isAnswer(passcode, answerRecord);
    ActionPtr reaction;
    if (right) {
        reaction = act::delay(kRightPause);
    } else {
        // A stroke too short to be an attempt is cleared without sound or shake, but the callback
        // still reports false. The count has to be read before `clear` empties `stubs`.
        if (stubs.size() >= kShortestStroke) {
            playPartSound(section["incorrectPlaySE"].asString());
            reaction = createShake(view, section["shakeSupName"].asString());
        }
        clear(onPopUp);
    }
    view.runAction(act::sequence({reaction, act::call([callback, right] { report(callback, right); })}));
}

std::optional<Vec2> PatternSprite::getCenterOnStartArea(int area) const {
    if (area < 0 || std::cmp_greater_equal(area, startAreas.size()))
        return std::nullopt;
    // A corner point is moved by half the start width, not the end width: with a start width of 40
    // the centre lies 20 right of it and 20 above.
    const float inset = centeringAnchor ? 0 : startAreaWidth / 2;
    return getContentSize().at(startAreas[static_cast<std::size_t>(area)]) + Vec2{inset, inset};
}

void PatternSprite::drawLineOnPattern(Vec2 from, Vec2 to) {
    addLine(from, to);
}

void PatternSprite::drawDotOnPattern(Vec2 point) {
    const auto dot = DrawNode::create();
    dot->drawDot(point, kDotRadiusInLineWidths * lineWidth, lineColor);
    addChild(dot);
}

std::shared_ptr<DrawNode> PatternSprite::addLine(Vec2 from, Vec2 to) {
    auto line = DrawNode::create();
    drawLine(*line, from, to);
    addChild(line);
    return line;
}

void PatternSprite::drawLine(DrawNode& drawing, Vec2 from, Vec2 to) const {
    drawing.setLineWidth(lineWidth);
    drawing.drawLine(from, to, lineColor);
}

} // namespace ombrel
