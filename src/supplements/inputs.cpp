// Input parts, which keep no state of their own: their pictures, their steps and the replay of their answers.
#include <algorithm>

#include "actions/custom_action_manager.h"
#include "core/common.h"
#include "core/touch_blocker.h"
#include "engine/action/actions.h"
#include "sprites/anchor_sprite.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// Stands in for a section "duration" of zero in swings and fades, and is the lower bound for how
// long a flash holds. A duration of 0.05 therefore gives a fade of 0.05 but a flash of 0.1.
constexpr float kShortestStep = 0.1f;
constexpr float kSwingRate = 1.5f;
// Waited before the first step and again after the last. In a repeating replay the two meet, so
// with the gap after the last step a round is followed by 0.5 + 1 + 1 = 2.5 of rest.
constexpr float kReplayMargin = 1;
constexpr float kReplayGap = 0.5f;

// `name` is the picture that a step flashes or fades out. `secondName` flashes along with it, or
// fades in as it leaves; empty means that the step has no second picture.
struct StepPictures {
    std::string name;
    std::string secondName;
};

/// Empty for a step that the section refuses or does not list.
std::optional<StepPictures> findStepPictures(const VariantMap& section, int viewID, int step) {
    // "animateSupplements" wins when a section has both keys. It is read by the step's decimal
    // digits, so step 10 looks up "10". This way has no addable check and no second picture, and
    // it does not return nullopt: an empty name is left for the caller to handle.
    const bool byDigit = section.has("animateSupplements");
    const auto& steps = section[byDigit ? "animateSupplements" : "sprites"];
    if (byDigit || steps.getKind() != Variant::Kind::List)
        return StepPictures{.name = steps[std::to_string(step)].asString()};

    const auto entry = steps.asList()[step];
    if (entry.isNull() || !SupplementsManager::getInstance().checkAddable(entry.asMap()))
        return std::nullopt;
    // Has to be built from the same header and number as in `addInputSupplement`, since the
    // picture added there is later looked up in the view by this name.
    const auto defaultName = numberedPicture(SupplementsManager::getSupplementHeaderName(section, viewID), step);
    return StepPictures{stringOr(entry.asMap(), "name", defaultName), entry["flashName"].asString()};
}

// Replaces just an exact zero; any other duration is taken as it is, even below `kShortestStep`.
float getStepTime(const VariantMap& section) {
    const float duration = section["duration"].asFloat();
    return duration != 0 ? duration : kShortestStep;
}

// Turns the handle by the step's angle and back by the same amount, so it ends where it began and
// the next step starts from rest. Each way takes the full step time: an angle of 30 with a
// duration of 0.2 swings for 0.4 in all. Null when the step has no angle, which
// `animateSupplement` reports as a failure.
ActionPtr createSwing(const Node& view, const VariantMap& section, int step, const ActionPtr& sound) {
    const auto& handle = section["supplement"];
    const auto angle = handle["angles"].asList()[step];
    if (angle.isNull())
        return nullptr;
    const auto turn = [time = getStepTime(section)](float degrees) {
        return act::easeInOut(act::rotateBy(time, degrees), kSwingRate);
    };
    return act::on(view.getChildByName(handle["name"].asString()),
                   act::sequence({sound, turn(angle.asFloat()), turn(-angle.asFloat())}));
}

// Runs the sound and both fades side by side, so the step lasts as long as one fade. Nothing turns
// the pictures back afterwards.
ActionPtr createFade(Node& view, const StepPictures& pictures, float time, const ActionPtr& sound) {
    // Without its picture the step still has its sound, and its second picture still comes.
    ActionList fades{sound};
    if (const auto leaving = view.getChildByName(pictures.name))
        fades.push_back(act::on(leaving, act::fadeOut(time)));
    if (!pictures.secondName.empty()) {
        // The picture joins the view now, while the action is being built, not when it runs. A
        // replay builds its steps in advance, so their second pictures are all in the view before
        // the first fade; they must be added transparent or they would show too early.
        const auto coming = SupplementsManager::getInstance().addSupplementToCenter(view, pictures.secondName,
                                                                                    /*transparent=*/true, /*add=*/true);
        fades.push_back(act::on(coming, act::fadeIn(time)));
    }
    return act::spawn(fades);
}

/// Has the view enter the section's answer, step by step. Only a fade cannot be shown over again.
void replayAnswer(const ViewBuild& build, const VariantMap& section, SupAnimateType type) {
    // The whole sequence is built before any of it runs, so each step's action is made from the
    // view as it looks at the start, not as earlier steps will leave it.
    ActionList steps{act::delay(kReplayMargin)};
    for (const char character : section["answer"]["answer"].asString()) {
        const std::string symbol{character};
        // One character is one step. A rotate answer is read as decimal digits, so it reaches step
        // 9 at most; the other types read base 16, where "2A" means step 2 and then step 10.
        const int step =
            type == SupAnimateType::Rotate ? Variant(symbol).asInt() : Common::transformToDecimalFrom16Decimal(symbol);
        // A refused step gives null here and is pushed like the others, so `act::sequence` has to
        // accept null entries. The gap after it is still waited.
        steps.push_back(SupplementsManager::getInstance().getAnimateBySupAnimateType(build.view, type, build.showType,
                                                                                     build.id, step, section));
        steps.push_back(act::delay(kReplayGap));
    }
    steps.push_back(act::delay(kReplayMargin));
    const auto replay = act::sequence(steps);
    build.view.runAction(type == SupAnimateType::Fade ? replay : act::forever(replay));
}

} // namespace

// Adds the section's pictures up front if its add mode asks for it, then starts the replay for an
// answer picture. In mode 0 nothing is added here, and `getFlashAction` adds a picture when it
// first needs it.
void SupplementsManager::addInputSupplement(const ViewBuild& build) {
    const auto section = build.getOpenSection("useInput", {.angle = build.angle, .waivedForAnswers = true});
    if (section.empty())
        return;

    // "addType" decides when present. Without it, "defaultAdd" counts as mode 1 when true and mode
    // 0 when false.
    const int addMode = section.has("addType") ? section["addType"].asInt() : int{section["defaultAdd"].asBool()};
    if (addMode > 0) {
        // They come as a list of entries or as a map of names; read the other way, either is empty.
        const auto& pictures = section[section.has("animateSupplements") ? "animateSupplements" : "sprites"];
        for (int step = 0; const auto& element : pictures.asList()) {
            const auto entry = element.asMap();
            // The number goes up before the addable check, so refused entries use one too. With
            // the second of three entries refused, the third still gets number 2, the index by
            // which `findStepPictures` reaches it.
            const auto defaultName = numberedPicture(getSupplementHeaderName(section, build.id), step++);
            if (checkAddable(entry, build.angle))
                addPicture(build.view, stringOr(entry, "name", defaultName), entry["zOrder"].asInt());
        }
        // Names from a map carry no conditions or depth of their own: each is added unchecked, at
        // the section's "zOrder".
        for (const auto& [digit, name] : pictures.asMap())
            addPicture(build.view, name.asString(), section["zOrder"].asInt());
    }
    if (build.showsAnswer())
        replayAnswer(build, section, addMode == kAddModeOnce ? SupAnimateType::Fade : SupAnimateType::Flash);
}

// Adds the one handle that the steps swing. The "angles" list inside "supplement" says how far
// each step turns it, while the depth comes from the section itself.
void SupplementsManager::addInputRotateSupplement(const ViewBuild& build) {
    const auto section = build.getOpenSection("useInputRotate");
    if (section.empty())
        return;

    const auto handle = section["supplement"].asMap();
    build.view.addChild(
        AnchorSprite::create(pointOf(handle), build.view.getContentSize(), getSupplementHeaderName(handle, build.id)),
        section["zOrder"].asInt());
    if (build.showsAnswer())
        replayAnswer(build, section, SupAnimateType::Rotate);
}

// Plays one step for the player. The callback gets true through `runBlocked`, or false straight
// away when the step has no action to run.
void SupplementsManager::animateSupplement(Node& view, SupAnimateType type, int viewID, int step,
                                           const VariantMap& section, const CompletionCallback& callback) {
    if (const auto action = getAnimateBySupAnimateType(view, type, ShowType::Play, viewID, step, section))
        runBlocked(action, [callback] { report(callback, true); });
    else
        report(callback, false);
}

// Has three kinds of result: null for a refused step, an action that does nothing for a step
// without a picture, and otherwise the swing, fade or flash. Callers rely on null meaning refusal.
// Rotate is settled first because its section describes a handle, not step pictures.
ActionPtr SupplementsManager::getAnimateBySupAnimateType(Node& view, SupAnimateType type, ShowType showType, int viewID,
                                                         int step, const VariantMap& section) {
    const auto sound = section["playSE"].asString();
    if (type == SupAnimateType::Rotate)
        return createSwing(view, section, step, getCustomActionManager().createSoundAction(sound, showType));

    const auto pictures = findStepPictures(section, viewID, step);
    if (!pictures)
        return nullptr;
    // A non-null action, so that `animateSupplement` counts a step without a picture as played.
    if (pictures->name.empty())
        return act::call({});
    if (type == SupAnimateType::Fade)
        return createFade(view, *pictures, getStepTime(section),
                          getCustomActionManager().createSoundAction(sound, showType));

    // A duration of 0.3 holds for 0.3; one of 0.05, or none, holds for 0.1. The fade time of 0
    // passed below makes the pictures switch without a transition.
    const float hold = std::max(kShortestStep, section["duration"].asFloat());
    // The section's sound goes with the first picture alone, so two pictures do not sound it
    // twice. Without a second picture the entry is null, which `act::spawn` has to accept.
    return act::spawn({
        getFlashAction(view, pictures->name, sound, showType, hold, 0),
        pictures->secondName.empty() ? nullptr : getFlashAction(view, pictures->secondName, "", showType, hold, 0),
    });
}

// Flashes a picture against its present state: a dark one lights up for `hold` and goes dark
// again, a lit one goes dark and comes back. Either way it ends as it began, which is what lets a
// replay repeat it.
ActionPtr SupplementsManager::getFlashAction(Node& view, const std::string& name, const std::string& sound,
                                             ShowType showType, float hold, float fade) {
    // A picture that is not in the view yet is added transparent, so it counts as dark below and
    // lights up.
    auto picture = view.getChildByName(name);
    if (!picture)
        picture = addSupplementToCenter(view, name, /*transparent=*/true, /*add=*/true);
    // Read once, when the action is built. Both halves of the flash use this one value, so they
    // stay opposite to each other.
    const bool lit = picture && picture->getOpacity() > 0;
    return act::on(picture, act::sequence({
                                getCustomActionManager().createSoundAction(sound, showType),
                                lit ? act::fadeOut(fade) : act::fadeIn(fade),
                                act::delay(hold),
                                lit ? act::fadeIn(fade) : act::fadeOut(fade),
                            }));
}

} // namespace ombrel
