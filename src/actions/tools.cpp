// What the player does with a screwdriver, a match, a shovel and a knife.
#include <utility>

#include "actions/custom_action_manager.h"
#include "actions/names.h"
#include "data/data_manager.h"
#include "engine/scene/particle_system.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

constexpr char kFlameSound[] = "huo.mp3";

// The distance is 2% of the view's height, so the stroke looks alike on screens of any size.
ActionPtr strike(const Node& view, const NodePtr& match) {
    return Kit::swingAction(view.getContentSize().at(0, 0.02f), 0.1f, match, 1.51f, {.times = 2});
}

// The record is copied into the callback, because the flame is lit long after the caller's own
// record is gone. The view is held by reference only, which is why the callback is wrapped with
// `guarded` on that view.
std::function<void()> lightFlame(Node& view, const VariantMap& record) {
    return guarded(view,
                   [&view, record] { view.addChild(SupplementsManager::getInstance().getParticle(view, record)); });
}

// The moves handed to `digStroke` must last as long as the turn inside it, or the tool would still
// be sliding after it has stopped turning, or the other way round.
constexpr float kStrokeTime = 0.25f;

/// Into the ground and out again. Both moves take `kStrokeTime`.
ActionPtr digStroke(ActionPtr down, ActionPtr up, float angle) {
    // The turn by `angle` is undone by the turn by `-angle`, so repeated strokes do not tilt the
    // tool further and further.
    return act::sequence({
        act::easeIn(act::spawn({std::move(down), act::rotateBy(kStrokeTime, angle)}), 1.5f),
        Kit::createSoundAction("dig.mp3"),
        act::delay(0.3f),
        act::easeOut(act::spawn({std::move(up), act::rotateBy(kStrokeTime, -angle)}), 1.5f),
    });
}

} // namespace

// Makes the driver, and on request one hidden hole per point, and then leaves the work to the
// overload below. The pictures are made when this is called, not when the action runs.
ActionPtr CustomActionManager::driverAction(int number, const std::vector<Vec2>& points, Node& view,
                                            DriverOptions options) {
    std::vector<NodePtr> holes;
    // Without holes the list stays empty, which tells the overload below to take away the screws
    // that are on the view.
    if (options.withHoles)
        for (int i = 0; i < std::ssize(points); ++i)
            holes.push_back(createSpriteToCenter(supName(number, "hole", i), view, kHidden));
    const auto driver = createAnchorSprite(supName(number, "driver"), {0.5f, 0.5f}, view, kHidden);
    if (driver)
        driver->setLocalZOrder(options.zOrder);
    return act::sequence({
        act::on(driver, act::fadeIn(0.5f)),
        act::delay(0.3f),
        driverAction(number, driver, points, view, holes),
    });
}

// Visits the points in order; at each one the driver jiggles with a sound and the screw comes out.
// Points are fractions of the view, and `points[i]` belongs to screw or hole number i.
ActionPtr CustomActionManager::driverAction(int number, const NodePtr& driver, const std::vector<Vec2>& points,
                                            Node& view, const std::vector<NodePtr>& holes) {
    const Size size = view.getContentSize();
    // Gives the step for screw i. With holes, hole i fades in, and a list shorter than the points
    // gives null for the rest. Without them, the screw is looked up now, so it must be on the view
    // already when the action is built.
    const auto takeScrewOut = [&](std::size_t i) {
        if (!holes.empty())
            return act::on(i < holes.size() ? holes[i] : nullptr, act::fadeIn(0.3f));
        const auto screw = view.getChildByName(supName(number, "screw", static_cast<int>(i)));
        return act::on(screw, act::sequence({act::fadeOut(0.3f), act::removeSelf()}));
    };
    // Placed at once, while the action is being built, so a hidden driver fades in at the first
    // screw and not at the view's centre.
    if (driver && !points.empty())
        driver->setPosition(size.at(points.front()));

    ActionList steps;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The driver stands at the first point already, so three points need only two moves.
        if (i > 0)
            steps.push_back(act::sequence({act::moveTo(0.6f, size.at(points[i])), act::delay(0.3f)}));
        steps.push_back(getActionsWithSound(jumpAction(0.005f * size.height, 0.1f, driver, 1.5f, 3), "kacha_2.mp3"));
        // This step names its own target, so it changes the hole or the screw although the
        // sequence around it runs on the driver.
        steps.push_back(takeScrewOut(i));
        steps.push_back(act::delay(0.3f));
    }
    // With the work done, the driver slides off by 8% of the view's height as it fades. With no
    // points, this is all that is left of the action.
    steps.push_back(act::spawn({act::moveBy(0.6f, size.at(0, -0.08f)), act::fadeOut(0.6f)}));
    steps.push_back(act::delay(0.1f));
    return act::on(driver, act::sequence(std::move(steps)));
}

// `lit` is called after the strike and along with the flame's sound, before the match fades, so
// the fire is seen to come from the match.
ActionPtr CustomActionManager::matchSwingAction(Node& view, int number, std::function<void()> lit) {
    const auto match = createSpriteToCenter(supName(number, "match"), view, kHidden);
    const auto steps = act::sequence({
        act::fadeIn(0.7f),
        strike(view, match),
        act::delay(0.3f),
        createSoundAction(kFlameSound),
        act::call(std::move(lit)),
        act::fadeOut(1.0f),
    });
    return act::on(match, steps);
}

ActionPtr CustomActionManager::matchAction(Node& view, int number, const VariantMap& particle) {
    return matchSwingAction(view, number, lightFlame(view, particle));
}

ActionPtr CustomActionManager::matchAction(Node& view, int number, const std::shared_ptr<ParticleSystem>& flame,
                                           int count) {
    // The flame is held weakly, so a waiting action does not keep it alive. If it is gone by then,
    // nothing is changed.
    return matchSwingAction(view, number, [weak = std::weak_ptr(flame), count] {
        if (const auto system = weak.lock())
            system->getEmitter().totalParticles = count;
    });
}

// One match travels to each particle record of the back in turn and lights a flame there.
ActionPtr CustomActionManager::matchesAction(Node& view, int back, Vec2 anchor) {
    const Size size = view.getContentSize();
    const auto match = createAnchorSprite(supName(back, "match"), anchor, view, kHidden);
    ActionList steps{act::fadeIn(0.5f), act::delay(0.5f)};
    // Once struck, the match stays alight.
    auto lightMatch = act::sequence({strike(view, match), act::delay(0.2f)});
    for (const auto& entry : DataManager::sharedManager().getParticleVector(false, back)) {
        const VariantMap record = entry.asMap();
        // The exchange hands the strike to the first record's steps and leaves null, meaning no
        // step, for the rest. With three records the match is struck once and then just moves on
        // and lights.
        steps.push_back(act::sequence({
            act::easeInOut(act::moveTo(0.5f, size.at(record["x"].asFloat(), record["y"].asFloat())), 1.2f),
            act::delay(0.1f),
            std::exchange(lightMatch, nullptr),
            createSoundAction(kFlameSound),
            act::call(lightFlame(view, record)),
            act::delay(0.4f),
        }));
    }
    steps.push_back(act::spawn({act::moveBy(0.4f, size.at(0, 0.05f)), act::fadeOut(0.4f)}));
    return act::on(match, act::sequence(std::move(steps)));
}

// Digs where the tool stands, drawing back by a tenth of the view's width on both axes: 40 by 40
// on a view 400 wide.
ActionPtr CustomActionManager::digAction(const Node& view, const NodePtr& tool) {
    const float reach = 0.1f * view.getContentSize().width;
    return digAction(tool, 10, {reach, reach}, 3);
}

// The tool must stand at the spot to dig. From (200, 100) with an offset of (40, 40) it draws back
// to (240, 140), and each stroke goes to (200, 100) and returns. The fade comes after the move, so
// a hidden tool first appears drawn back.
ActionPtr CustomActionManager::digAction(const NodePtr& tool, float angle, Vec2 offset, std::uint32_t count) {
    const auto steps = act::sequence({
        act::rotateBy(0.1f, -angle),
        act::moveBy(0.5f, offset),
        act::fadeIn(0.5f),
        act::repeat(digStroke(act::moveBy(kStrokeTime, -offset), act::moveBy(kStrokeTime, offset), angle), count),
    });
    return act::on(tool, steps);
}

// Digs at `target`, a fraction of the view, which need not be where the tool stands.
ActionPtr CustomActionManager::digAction(const Node& view, const NodePtr& tool, Vec2 target, const NodePtr& after) {
    constexpr float kAngle = 5;
    const Size size = view.getContentSize();
    // Read while the action is built, before the tool draws back. The strokes use fixed places, so
    // the first one sets out from the drawn-back place and the later ones from here.
    const Vec2 start = tool ? tool->getPosition() : Vec2();
    const float reach = 0.05f * size.width;
    const auto steps = act::sequence({
        act::fadeIn(0.5f),
        act::delay(0.4f),
        act::rotateBy(0.2f, -kAngle),
        act::moveBy(0.5f, {reach, reach}),
        act::fadeIn(0.5f),
        act::repeat(digStroke(act::moveTo(kStrokeTime, size.at(target)), act::moveTo(kStrokeTime, start), kAngle), 3),
        act::delay(0.3f),
        after ? createChangeAction(0.5f, 0.5f, tool, after) : nullptr,
    });
    return act::on(tool, steps);
}

// The turns are to fixed angles but the moves are relative. On a view of 1000 by 500 the knife
// goes by (100, 50) and then by (-300, -100), so it ends (-200, -50) from where it began.
ActionPtr CustomActionManager::swingKnifeAction(const Node& view, const NodePtr& knife) {
    constexpr float kTime = 0.3f;
    constexpr float kRate = 1.2f;
    const Size size = view.getContentSize();
    const auto raise =
        act::spawn({act::rotateTo(kTime, 15), act::easeOut(act::moveBy(kTime, size.at(0.1f, 0.1f)), kRate)});
    const auto cut =
        act::spawn({act::rotateTo(kTime, -45), act::easeIn(act::moveBy(kTime, size.at(-0.3f, -0.2f)), kRate)});
    return act::on(knife, act::sequence({raise, createSoundAction("sword_2.mp3"), cut}));
}

} // namespace ombrel
