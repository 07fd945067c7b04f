// Sets up pattern locks, draws their answers and invites the player to try them.
#include "core/common.h"
#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "interaction/answer_manager.h"
#include "sprites/part_support.h"
#include "sprites/pattern_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

/// Of the view's height.
constexpr float kDefaultLineWidth = 0.01f;
/// Of the start area's width.
constexpr float kDefaultEndAreaWidth = 0.65f;

// Both points are fractions of the view's size. On a view 300 wide and 400 high the finger travels
// from (60, 280) to (240, 120).
constexpr Vec2 kSweepStart{0.2f, 0.7f};
constexpr Vec2 kSweepEnd{0.8f, 0.3f};
constexpr float kFingerWidth = 0.15f;
constexpr int kFingerZOrder = 100;

// Each channel goes from 0..255 to 0..1, with alpha fixed at fully opaque: (255, 51, 0) becomes
// (1, 0.2, 0, 1). The divisor is a float because whole-number division would turn each value below
// 255 into 0.
ColorF toFractions(Color3 color) {
    constexpr float kFull = 255;
    return {color.r / kFull, color.g / kFull, color.b / kFull, 1};
}

// The section gives its sizes as fractions of the view's width, while the default line width is
// taken from the height. On a 300 by 400 view a startAreaWidth of 0.1 gives 30, the end area falls
// back to 0.065 * 300 = 19.5, and the line is 4 wide without a "radius" but 6 with a radius of
// 0.02.
std::shared_ptr<PatternSprite> createLock(const Node& view, const VariantMap& section) {
    const auto [width, height] = view.getContentSize();
    const float startAreaWidth = section["startAreaWidth"].asFloat();

    auto lock = PatternSprite::create(view);
    lock->setPosition(view.getContentSize().center());
    lock->setStartAreas(pointsOf(section["startPoses"].asList()));
    lock->setCenteringAnchor(section["centeringAnchor"].asBool());
    lock->setLineWidth(section.has("radius") ? section["radius"].asFloat() * width : kDefaultLineWidth * height);
    lock->setStartAreaWidth(startAreaWidth * width);
    // The default is still a fraction here, so it is built from the unscaled start width and
    // multiplied by the view's width just once.
    lock->setEndAreaWidth(floatOr(section, "endAreaWidth", kDefaultEndAreaWidth * startAreaWidth) * width);
    if (section.has("color"))
        lock->setLineColor(toFractions(Common::getColorFromHex(section["color"].asString())));
    if (section.has("needStartIndex"))
        lock->setNeedStartIndexs({section["needStartIndex"].asInt()});
    lock->setPlaySE(section["playSE"].asString());
    return lock;
}

// Each character of the passcode names one start area. A character without a centre is left out,
// so its neighbours are joined directly, and fewer than two centres draw nothing at all.
void drawStroke(PatternSprite& lock, const std::string& passcode) {
    std::vector<Vec2> points;
    for (const char symbol : passcode) {
        if (const auto center = lock.getCenterOnStartArea(AnswerManager::transformStringToNumber({symbol})))
            points.push_back(*center);
    }
    // Each leg lies over the dot that it leaves, and the last one over both of its dots.
    for (std::size_t i = 1; i < points.size(); ++i) {
        // For three centres A, B and C the calls run dot A, line AB, dot B, dot C, line BC.
        lock.drawDotOnPattern(points[i - 1]);
        if (i + 1 == points.size())
            lock.drawDotOnPattern(points[i]);
        lock.drawLineOnPattern(points[i - 1], points[i]);
    }
}

} // namespace

// The view holds the lock in each case. An answer gets the solved stroke and stays out of the live
// lists, play registers the lock without a stroke, and other show types get the bare lock.
void SupplementsManager::addPatternSprite(Node& view, bool onPopUp, const VariantMap& record, ShowType showType) {
    const auto section = DataManager::getCustomSupplementsMap("pattern", record);
    const auto lock = createLock(view, section);
    view.addChild(lock);
    if (DataManager::isShowTypeAnswer(showType))
        drawStroke(*lock, section["answer"]["answer"].asString());
    else if (showType == ShowType::Play)
        (onPopUp ? patternSpritesOnPopUp : patternSprites).push_back(lock);
}

void SupplementsManager::clearPatternSprites(bool onPopUp) {
    // The room view drops its lock with all its other children; an outgoing one keeps it while it fades.
    if (onPopUp && !patternSpritesOnPopUp.empty())
        patternSpritesOnPopUp.front()->removeFromParent();
    (onPopUp ? patternSpritesOnPopUp : patternSprites).clear();
}

// The finger appears in play only, and just for a section whose answer can be entered at the
// moment. A missing finger picture simply means no invitation.
void SupplementsManager::addPatternFingerAction(Node& view, const VariantMap& record, ShowType showType) {
    const auto section = DataManager::getCustomSupplementsMap("pattern", record);
    if (showType != ShowType::Play || !section.has("answer") ||
        !AnswerManager::getInstance().checkCustomActionAnswerable(section))
        return;
    const auto finger = Sprite::createWithSpriteFrameName("finger.png");
    if (!finger)
        return;

    const Size size = view.getContentSize();
    scaleToWidth(*finger, kFingerWidth * size.width);
    // Flips the finger sideways at the same width. This has to follow the scaling, which sets the
    // value that is negated here.
    finger->setScaleX(-finger->getScaleX());
    finger->setPosition(size.at(kSweepStart));
    finger->setOpacity(0);
    view.addChild(finger, kFingerZOrder);
    // After 1.8 seconds the finger has faded out, and only then does it jump back to the start, so
    // the jump is not seen.
    finger->runAction(act::sequence({
        act::fadeIn(0.5f),
        act::easeInOut(act::moveTo(0.6f, size.at(kSweepEnd)), 1.5f),
        act::fadeOut(0.7f),
        act::moveTo(0, size.at(kSweepStart)),
    }));
}

} // namespace ombrel
