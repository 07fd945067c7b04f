// What happens to an item in its close-up.
#include "actions/base_action_manager.h"
#include "actions/title/cue.h"
#include "actions/title/particles.h"
#include "actions/title/script.h"
#include "engine/base/log.h"
#include "interaction/pop_up_layer.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {
namespace {

// Plays what happens to an item in its close-up. `itemAction` reads the key as a cue, and the
// matching helper appends its steps to one script, which is played at the end with the caller's
// callback. The helpers show a change as a chain of pictures, each replacing the one before,
// starting from the item's own sprite. Steam for the kettle is added separately, by
// `itemBackAction`.
void openBottle(Script& script, const PopUpLayer& closeUp) {
    const auto screwedIn = script.pictureOn(closeUp.baseSprite, "bottle_anim_0.png");
    const auto twisted = script.pictureOn(closeUp.baseSprite, "bottle_anim_1.png");
    const auto uncorked = script.pictureOn(closeUp.baseSprite, "bottle_anim_2.png");
    // The corkscrew goes in, turns and pulls, a picture for each.
    script.then(Kit::createFadeinChangeAction(0.4f, closeUp.itemSprite, screwedIn)).wait(0.5f);
    script.then(Kit::createChangeAction(0.4f, 0, screwedIn, twisted, "twist.mp3")).wait(0.5f);
    script.then(Kit::createChangeAction(0.4f, 0, twisted, uncorked, "cork.mp3")).wait(0.5f);
}

/// The cue's third word tells the boxes apart.
void openBox(Script& script, const PopUpLayer& closeUp, const Cue& cue) {
    // For "answer_box_1" this gives "box_1", and so the pictures "box_1_anim_0.png" and
    // "box_1_anim_1.png".
    const auto box = cue.object + "_" + cue.word(2);
    const auto shut = script.pictureOn(closeUp.baseSprite, box + "_anim_0.png");
    const auto open = script.pictureOn(closeUp.baseSprite, box + "_anim_1.png");
    script.then(Kit::createChangeAction(0.4f, 0.3f, closeUp.itemSprite, shut)).wait(0.6f);
    script.then(Kit::createChangeAction(0.4f, 0, shut, open, "box.mp3")).wait(0.6f);
}

/// The pencil rubs across the item from right to left, and a hint comes through.
ActionPtr rubPencil(Node& item) {
    constexpr Vec2 kTip{0.528f, 0.48f};
    Script script(item);
    const auto hint = script.picture("hint.png");
    const auto pen = script.tool("anim_pen.png", kTip);
    // The height stays that of the tip, so the pen travels level while the scribble adds the
    // shaking.
    const auto penTo = [&](float time, float x) { return act::on(pen, act::moveTo(time, script.at(x, kTip.y))); };
    const auto scribble = Kit::swingAction(script.at(0.1f, 0.1f), 0.14f, pen, 1, {.both = true, .times = 4});

    // Sets the right end of the stroke; `penTo` later takes the pen to 0.202. Only x changes, and
    // a pen that failed to load is skipped.
    if (pen)
        pen->setPositionX(script.at(0.776f, 0).x);
    auto rubbing = script.aside().fadeIn(pen, 0.5f).wait(0.5f);
    rubbing.then(Kit::createSoundAction("pen.mp3")).together({scribble, penTo(2.24f, 0.202f)}).fadeOut(pen, 0.6f);
    // The hint runs beside the rubbing. The pen fades in for 0.5, waits 0.5 and travels 2.24,
    // arriving at 3.24; the hint starts at 2.7 and is complete at 3.2, just before the pen stops.
    return script.together({rubbing, script.aside().wait(2.7f).fadeIn(hint, 0.5f)}).wait(0.6f);
}

} // namespace

void BaseActionManager::itemBackAction(const std::string& key, PopUpLayer& closeUp) {
    // Compares the whole key, not a word of it, so a longer key that contains this one adds no
    // steam.
    if (key == "yakan")
        addKettleSteam(*closeUp.itemSprite);
}

void BaseActionManager::itemAction(const std::string& key, PopUpLayer& closeUp, const CompletionCallback& done) {
    OMBREL_LOG("アイテムのキーは%s", key.c_str());
    const Cue cue(key);
    Script script(closeUp);
    if (cue.verb == "use")
        script.then(useItemSoundAction());

    // The first two cases need both verb and object, while the pencil is recognised by its object
    // under any verb.
    if (cue.verb == "use" && cue.object == "opener")
        openBottle(script, closeUp);
    else if (cue.verb == "answer" && cue.object == "box")
        openBox(script, closeUp, cue);
    else if (cue.object == "pencil")
        script.then(rubPencil(*closeUp.itemSprite));
    // Reached for a key that matches no case too, so `done` is handed over whatever the key is.
    script.play(done);
}

} // namespace ombrel
