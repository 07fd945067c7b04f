// Adds the parts of each puzzle section to a view: as the player left them, or solved for an answer picture.
#include <utility>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/io/file_system.h"
#include "engine/scene/clipping_node.h"
#include "interaction/answer_manager.h"
#include "sprites/changing_sprite.h"
#include "sprites/count_up_label.h"
#include "sprites/drag_sprite.h"
#include "sprites/order_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// Used for a reel's delay and for its duration when the section does not give them.
constexpr float kDefaultReelTime = 1;

/// Adds to `parent` whatever part `create` makes of each entry and its number. Skipped entries are counted too.
template <class Create>
auto addParts(Node& parent, const Variant& entries, Create create) {
    // The element type is whatever pointer `create` returns, so one helper serves each kind of
    // part. The call inside `decltype` is not executed.
    std::vector<decltype(create(VariantMap(), 0))> parts;
    for (int number = 0; const auto& entry : entries.asList()) {
        // A null from `create` drops the entry but keeps its number. With entry 1 of three
        // refused, `parts[1]` is part number 2, so answers must be looked up by `getNumber()`, not
        // by the index in this list.
        if (const auto part = create(entry.asMap(), number++)) {
            parent.addChild(part);
            parts.push_back(part);
        }
    }
    return parts;
}

// The part's own sound wins; the section's just fills the gap.
void lendSectionSound(PartSprite& part, const VariantMap& section) {
    if (part.getPlaySE().empty())
        part.setPlaySE(section["playSE"].asString());
}

/// What the section's answer expects: a passcode, or a list of `FlagSetting`s.
Variant getSolution(const VariantMap& section) {
    return section["answer"]["answer"];
}

/// The state of one part in the solution. A list names play keys, which the key of an answer drawing merely contains.
std::optional<int> findSolvedState(const VariantMap& section, const PartSprite& part, const std::string& key,
                                   int digits = 1) {
    const auto solution = getSolution(section);
    if (solution.getKind() == Variant::Kind::String)
        return readPasscode(solution.asString(), part.getNumber(), digits);
    // The first setting whose key is contained in the part's key wins, so the order of the list
    // matters when one key is contained in another. With no match the part stays as it was
    // created.
    for (const auto& setting : solution.asList()) {
        if (key.find(setting["key"].asString()) != std::string::npos)
            return setting["value"].asInt();
    }
    return std::nullopt;
}

// An empty path or one that already leads to a file is kept; any other is looked up in the title's
// resources.
std::string resolveFontPath(const std::string& path) {
    if (path.empty() || FileSystem::getInstance().isFileExist(path))
        return path;
    return EscapeDataManager::getInstance().getResourceDirWithFile(path);
}

// The entry's own outline and text color come first, and the section's are applied where the entry
// has none. The sound, by contrast, is the section's in any case.
std::shared_ptr<CountUpLabel> createLabel(const VariantMap& entry, int number, const VariantMap& section,
                                          const LabelContext& context) {
    auto label = CountUpLabel::create(entry, number, context);
    if (label->getOutlineSize() == 0)
        label->setOutline(section);
    if (CountUpLabel::getTextColorCode(entry).empty())
        label->applyTextColor(section);
    label->setPlaySE(section["playSE"].asString());
    label->setLocalZOrder(entry["zOrder"].asInt());
    return label;
}

// A text answer is written straight onto the labels, picked by label number. A list answer names
// flags instead, so each label has to find its position through its own key.
void showSolvedLabels(const PartList<CountUpLabel>& labels, const Variant& solution, int viewID) {
    if (solution.getKind() == Variant::Kind::String) {
        for (const auto& label : labels)
            label->setString(ValueHelper::substr(solution.asString(), label->getNumber()));
    } else if (solution.getKind() == Variant::Kind::List) {
        auto& answers = AnswerManager::getInstance();
        // The solution briefly takes the place of the player's flags, and `replaced` keeps what
        // was there. There must be no way out before the loop at the end, or the player would be
        // left with the solution. If a key holds 1 and is listed with 2 and then 3, `replaced`
        // holds 1 and 2; undoing 2 first and 1 last brings back the 1.
        const auto replaced = answers.manageTemporaryFlags(solution.asList());
        for (const auto& label : labels) {
            const auto position = DataManager::sharedManager().getTemporaryFlag(label->getTemporaryKey(viewID));
            label->setIndex(position.asInt(), /*save=*/false);
        }
        // Backwards, so that a key that is listed twice ends with the player's value.
        for (auto position = replaced.size(); position > 0; --position)
            answers.manageTemporaryFlags({replaced[position - 1]});
    }
}

} // namespace

// Creates the switches first, then turns them to the solution for an answer picture. A section
// that comes back empty does not end the method: the resulting list is published all the same.
void SupplementsManager::addSwitchSupplements(const ViewBuild& build) {
    const auto section = build.getOpenSection("switchSprites", {.angle = build.angle, .waivedForAnswers = true});
    if (!section.empty())
        ValueHelper::dumpValue("スイッチマップをチェック", section);
    const auto context = build.getPartContext(section);
    const auto parts = addParts(build.view, section["sprites"], [&](const VariantMap& entry, int number) {
        return SwitchSprite::create(entry, number, context);
    });

    for (const auto& part : parts) {
        lendSectionSound(*part, section);
        if (!build.showsAnswer())
            continue;
        // A switch that the solution does not mention keeps the picture it was created with.
        if (const auto index = findSolvedState(section, *part, part->getTemporaryKey(build.showType)))
            part->changeTexture({}, *index);
    }
    // Parts on a pop-up go to a list of their own, so they do not mix with those of the view
    // behind it.
    build.publish(build.onPopUp ? switchSpritesOnPopUp : switchSprites, parts);
}

// Finds the key under which a switch of another back keeps its state. The sprite is created just
// to be asked for it and is not added to a view. `switchNumber` is the place in the full list, as
// `addParts` counts it, refused entries included.
std::optional<std::string> SupplementsManager::getShelfKey(int back, int switchNumber, ShowType showType) {
    const auto record = DataManager::sharedManager().getBackData(back);
    const auto section = DataManager::getCustomSupplementsMap("switchSprites", record);
    const auto entry = section["sprites"].asList()[switchNumber];
    if (entry.isNull())
        return std::nullopt;
    const auto shelf = SwitchSprite::create(entry.asMap(), switchNumber,
                                            {.headerName = getSupplementHeaderName(section, back),
                                             .sectionFlagKey = section["temporaryFlagKey"].asString(),
                                             .showType = showType});
    return shelf ? std::optional(shelf->getTemporaryKey(showType)) : std::nullopt;
}

void SupplementsManager::addRotateSupplements(const ViewBuild& build) {
    const auto section = build.getOpenSection("rotateSprites", {.angle = build.angle, .waivedForAnswers = true});
    auto context = build.getPartContext(section);
    context.angle = build.angle;
    // With a clip node the parts become its children and not the view's; without one they go
    // straight into the view.
    const auto clip = createClipNodeWithMap(build.view, section);
    const auto parts =
        addParts(clip ? *clip : build.view, section["sprites"],
                 [&](const VariantMap& entry, int number) { return RotateSprite::create(entry, number, context); });

    for (const auto& part : parts) {
        lendSectionSound(*part, section);
        if (!build.showsAnswer())
            continue;
        const auto key = part->getTemporaryKey(build.showType);
        // Unlike a switch, one part may take several characters of the passcode, so the digit
        // count must be passed along.
        if (const auto steps = findSolvedState(section, *part, key, RotateSprite::kPasscodeDigits))
            part->showSteps(*steps);
    }
    build.publish(build.onPopUp ? rotateSpritesOnPopUp : rotateSprites, parts);
}

void SupplementsManager::addSliderSupplements(const ViewBuild& build) {
    const auto section = build.getOpenSection("sliderSprites");
    auto context = build.getPartContext(section);
    context.angle = build.angle;
    const auto parts = addParts(build.view, section["sprites"], [&](const VariantMap& entry, int number) {
        return SliderSprite::create(entry, number, context);
    });

    for (const auto& part : parts) {
        lendSectionSound(*part, section);
        // A section without a positive duration leaves the slider its own.
        if (const float duration = section["duration"].asFloat(); duration > 0)
            part->setDuration(duration);
        // The answer is read as a passcode here; lists of flag settings are not looked at.
        if (build.showsAnswer())
            part->showPosition(readPasscode(getSolution(section).asString(), part->getNumber()));
    }
    build.publish(build.onPopUp ? sliderSpritesOnPopUp : sliderSprites, parts);
}

void SupplementsManager::addLabelSupplement(const ViewBuild& build) {
    const auto section = build.getOpenSection("labelSupplements", {.angle = build.angle, .waivedForAnswers = true});
    const Size size = build.view.getContentSize();
    // The font size is a fraction of the view's width: 0.05 in a view 600 wide gives 30.
    const LabelContext context{.answer = section["answer"],
                               .parentSize = size,
                               .backNum = build.id,
                               .fontPath = resolveFontPath(section["fontPath"].asString()),
                               .fontSize = section["fontSize"].asFloat() * size.width,
                               .bitmapFont = section["useBM"].asBool()};
    const auto labels = addParts(build.view, section["labels"], [&](const VariantMap& entry, int number) {
        // An answer picture shows the labels whatever their conditions say, since the player may
        // not have met them yet.
        const bool shown = build.showsAnswer() || checkAddable(entry, build.angle);
        return shown ? createLabel(entry, number, section, context) : nullptr;
    });

    if (build.showsAnswer())
        showSolvedLabels(labels, getSolution(section), build.id);
    build.publish(build.onPopUp ? countUpLabelsOnPopUp : countUpLabels, labels);
}

void SupplementsManager::addOrderSupplements(const ViewBuild& build) {
    const auto section = build.getOpenSection("orderSprites");
    const auto context = build.getPartContext(section);
    const auto clip = createClipNodeWithMap(build.view, section);
    const auto slots =
        addParts(clip ? *clip : build.view, section["sprites"], [&](const VariantMap& entry, int number) {
            // A refused slot still uses up its number, so the slots after it keep their own places
            // in the passcode.
            return checkAddable(entry) ? OrderSprite::create(entry, number, context, section["setItem"].asList())
                                       : nullptr;
        });

    for (const auto& slot : slots) {
        lendSectionSound(*slot, section);
        slot->setOrderAnimateType(OrderAnimateType{section["animate"].asInt()});
        // Neither saved nor sounded: drawing the solution must not alter the player's order or
        // make a noise.
        if (build.showsAnswer())
            slot->change(readPasscode(getSolution(section).asString(), slot->getNumber()), build.view.getContentSize(),
                         /*save=*/false, /*playSound=*/false);
    }
    // Slots on a pop-up are shown but not published, so `orderSprites` goes on describing the view
    // behind it.
    if (!build.onPopUp)
        build.publish(orderSprites, slots);
}

// Has no solved state to set: the pieces get the section's answer when they are created, and an
// answer picture is treated like any other view.
void SupplementsManager::addDragSupplements(const ViewBuild& build) {
    const auto section = build.getSection("dragSprites");
    const auto pieces = addParts(build.view, section["sprites"], [&](const VariantMap& entry, int /*number*/) {
        return checkAddable(entry) ? DragSprite::create(entry, section["answer"], build.view.getContentSize())
                                   : nullptr;
    });
    if (!build.onPopUp)
        build.publish(dragSprites, pieces);
}

void SupplementsManager::addChangingSupplement(const ViewBuild& build) {
    const auto section = build.getOpenSection("changingSprites", {.waivedForAnswers = true});
    const auto reels = addParts(build.view, section["sprites"], [&](const VariantMap& entry, int number) {
        // An entry without a name shares the section's, so several reels can run through the same
        // set of pictures.
        const auto stem = stringOr(entry, "name", section["name"].asString());
        auto reel = ChangingSprite::create(stem, entry, section["answer"], number);
        if (reel) {
            // "x" decides whether the entry has a place of its own; a "y" without it is ignored
            // and the reel goes to the middle.
            transformToAnchorSprite(build.view, *reel, entry.has("x") ? pointOf(entry) : kMiddle);
            reel->setLocalZOrder(section["zOrder"].asInt());
        }
        return reel;
    });

    // Delay and duration are set before `startAnimate`, so that a reel has its timing when it
    // starts. For an answer picture the reel stands on its solved picture and is not started,
    // whatever "startFlags" says.
    for (const auto& reel : reels) {
        reel->setDeflection(section["deflection"].asFloat());
        reel->setPlaySE(section["playSE"].asString());
        reel->setDelay(floatOr(section, "delay", kDefaultReelTime));
        reel->setDuration(floatOr(section, "duration", kDefaultReelTime));
        if (build.showsAnswer())
            reel->showPicture(readPasscode(getSolution(section).asString(), reel->getNumber()));
        else if (DataManager::sharedManager().getEnableFlagWithFlagIDs(section["startFlags"].asList()))
            reel->startAnimate();
    }
    if (!build.onPopUp)
        build.publish(changingSprites, reels);
}

} // namespace ombrel
