// What the player sees when an item is used in a room. The touch area's own effects follow afterwards.
#include <map>
#include <string_view>

#include "actions/names.h"
#include "actions/title/particles.h"
#include "actions/title/storyboards.h"
#include "engine/base/log.h"
#include "engine/scene/clipping_node.h"

namespace ombrel {
namespace {

/// The index of the key that opens the door of the second stage.
constexpr int kDoorKey = 0;

// The first stage.

void useKnife(Script& script, const Cue& /*cue*/) {
    const auto knife = script.tool("sup_1000_knife.png", {0.666f, 0.332f});
    const auto room = script.view(100);
    // Placed on the room's view, so the view has to be made first, and the picture comes along
    // when the view fades in or out.
    const auto fallen = script.pictureOn(room, "sup_100_after.png");
    script.fadeIn(knife, 0.5f).wait(0.6f);
    script.then(Kit::swingKnifeAction(script.stage, knife)).wait(0.4f);
    script.fadeIn(room, 0.5f).wait(0.5f);
    script.sound("fall.mp3").fadeIn(fallen, 0.5f).wait(0.5f);
}

void useThread(Script& script, const Cue& /*cue*/) {
    const auto table = script.view(101);
    // The needle is hidden while the script is being built, before the table fades in, so the
    // table already arrives without it and with the thread painted on.
    if (const auto needle = table ? table->getChildByName("sup_101_needle.png") : nullptr)
        needle->setOpacity(0);
    script.paint(table, "sup_101_thread.png");
    const auto sewn = script.pictureOn(table, "sup_101_after.png");

    // One stitch is a sound and a pause of 0.45; three of them last 1.35.
    const ActionPtr stitch = script.aside().sound("sa.mp3").wait(0.45f);
    // The sewn picture appears at once, under cover of the darkness, and the stitches are only
    // heard.
    const ActionPtr sewing = script.aside().fadeIn(sewn, 0).then(act::repeat(stitch, 3));
    script.fadeIn(table, 0.5f).wait(0.6f);
    // Falls back to the stage if the view of the table could not be made.
    script.then(Kit::darkeningActionWithBlackingAction(table ? *table : script.stage,
                                                       {.in = 0.5f, .hold = 0.6f, .out = 0.5f}, sewing));
    script.wait(0.5f);
}

void useBrush(Script& script, const Cue& /*cue*/) {
    const auto eye = script.picture("sup_10120_anim_0.png");
    const auto brush = script.picture("sup_10120_brush.png");
    const auto doll = script.view(1012);
    // Painted before the doll's view fades in, so the view shows the eye from its first moment.
    script.paint(doll, "sup_1012_eye.png");
    const auto awake = script.picture("sup_1012_after.png");

    script.fadeIn(brush, 0.5f).wait(0.6f);
    // The eye starts to appear at 0.7 and is complete at 1.0, which is also when the two splashes
    // of 0.5 each are over.
    script.together({
        script.aside().wait(0.7f).fadeIn(eye, 0.3f),
        Kit::swingAction(script.at(-0.04f, 0.04f), 0.2f, brush, 1.3f, {.times = 2}),
        act::repeat(script.aside().sound("pochan.mp3").wait(0.5f), 2),
    });
    script.wait(0.4f).fadeOut(brush, 0.4f).wait(0.6f);
    script.fadeIn(doll, 0.5f).wait(0.5f);
    script.sound("shine.mp3").fadeIn(awake, 0.5f).wait(0.6f);
}

void useGear(Script& script, const Cue& cue) {
    // The index picks the picture, so "use_gear_1" shows gear 1 on back 120.
    script.fadeIn(script.picture(supName(120, "gear", cue.index)), 0.5f).wait(0.5f);

    // This gear's own flag is not set yet, so one flag means that the other gear is in.
    if (DataManager::sharedManager().getEnableFlagCount({18, 19}) != 1)
        return;
    // Reached only with the second gear. The clock is put together while unseen: first the hand,
    // then the dial, then the cover, so that it fades in as one picture.
    const auto clock = script.picture("sup_120_after.png");
    script.paint(clock, "sup_120_hand.png");
    // The dial is sized and centred by the clock but hangs on the clipping node, which limits what
    // is seen of it.
    if (clock)
        Kit::createClippingNodeToCenter("sup_120_clip.png", *clock)
            ->addChild(Kit::createSpriteToCenter("sup_120_dial.png", *clock, {}));
    script.paint(clock, "sup_120_cover.png");
    script.sound("batan.mp3").fadeIn(clock, 0.5f).wait(0.5f);
}

void useHandle(Script& script, const Cue& /*cue*/) {
    // Fades and pauses share this length, so the handle turns at an even pace.
    constexpr float kBeat = 0.52f;
    const auto held = script.picture("sup_1210_anim_0.png");
    const auto fitted = script.picture("sup_1210_anim_1.png");
    const auto quarter = script.picture("sup_1210_anim_2.png");
    const auto half = script.picture("sup_1210_anim_3.png");
    const auto threeQuarters = script.picture("sup_1210_anim_4.png");
    const auto after = script.picture("sup_121_after.png");
    script.furnish(after, 121);

    script.fadeIn(held, 0.5f).wait(0.5f);
    script.swap(held, fitted, kBeat, "batan.mp3").wait(kBeat);
    // The fitted handle is not taken away here; the turned pictures are shown over it.
    script.sound("gigigi.mp3").fadeIn(quarter, kBeat).wait(kBeat);
    script.swap(quarter, half, kBeat, "gigigi.mp3").wait(kBeat);
    script.swap(half, threeQuarters, kBeat, "gigigi.mp3").wait(kBeat);
    // The last quarter has no picture of its own. Fading out the third one uncovers the fitted
    // handle again, which completes the turn.
    script.sound("gigigi.mp3").fadeOut(threeQuarters, kBeat).wait(0.6f);
    script.fadeIn(after, 0.5f).wait(0.6f);
}

void useWoodHammer(Script& script, const Cue& /*cue*/) {
    const auto broken = script.picture("sup_1211_after.png");
    const auto hammer = script.tool("sup_1211_hammer.png", {0.9668f, 0.3802f});
    const auto cleared = script.picture("sup_1211_after_1.png");
    // Taken from the width for both directions, so the hammer moves on a true diagonal: 50 to the
    // side and 50 up in a view 1000 wide.
    const float reach = 0.05f * script.stage.getContentSize().width;

    script.fadeIn(hammer, 0.5f).wait(0.5f);
    // The wind-up. The stroke below moves back by the same reach, so the hammer ends where it
    // began, but turned by 30 - 55 = -25, and the recoil of 5 leaves it at -20.
    script.on(hammer, act::spawn({act::rotateBy(0.3f, 30), act::moveBy(0.3f, {reach, reach})})).wait(0.2f);
    script.sound("swing_0.mp3");
    script.on(hammer, act::spawn({act::rotateBy(0.15f, -55), act::moveBy(0.2f, {-reach, -reach})}));
    // The sound, the dust and the broken picture come after the stroke in the chain, so nothing
    // breaks before the hammer lands.
    script.sound("stone-break.mp3").then(smokePuff(script.stage)).fadeIn(broken, 0.2f);
    script.on(hammer, act::rotateBy(0.3f, 5)).wait(0.3f).fadeOut(hammer, 0.5f).wait(0.6f);
    script.fadeIn(cleared, 0.5f).wait(0.5f);
}

void useFeather(Script& script, const Cue& /*cue*/) {
    const auto dusted = script.picture("sup_122_after.png");
    const auto feather = script.tool("sup_122_feather.png", {0.877f, 0.1458f});
    script.fadeIn(feather, 0.5f).wait(0.6f);
    // The parts are timed against each other: the feather sweeps until 1.8, the dusted picture
    // appears from 1.6 to 2.0, and the feather fades from 2.2 to 2.6, after its work is seen to be
    // done.
    script.together({
        act::on(feather, act::moveBy(1.8f, script.at(-0.55f, 0))),
        Kit::swingAction(15, 0.18f, feather, 1.2f, {.both = true, .times = 3, .sound = "sa.mp3"}),
        script.aside().wait(1.6f).fadeIn(dusted, 0.4f),
        script.aside().wait(2.2f).fadeOut(feather, 0.4f),
    });
    script.wait(0.5f);
}

void useBucket(Script& script, const Cue& /*cue*/) {
    const auto full = script.picture("sup_131_bucket_0.png", 1);
    const auto tipped = script.picture("sup_131_bucket_1.png", 1);
    const auto embers = script.picture("sup_131_anim_0.png");
    // The bucket dips by 0.06 of the height and then swings up by 0.072, so it ends 0.012 above
    // its start: 12 in a view 1000 high. The tipped picture replaces it only after that.
    script.on(full, act::sequence({act::fadeIn(0.5f), act::moveBy(0.3f, script.at(0, -0.06f)), act::delay(0.6f),
                                   act::easeInOut(act::moveBy(0.2f, script.at(0, 0.072f)), 1.5f)}));
    script.sound("bashaa.mp3").then(waterShower(script.stage)).change(full, tipped, 0.3f, 0.1f).wait(0.6f);
    // The embers are not faded out again; they remain when the bucket leaves.
    script.then(fireOut(script.stage)).fadeIn(embers, 0.3f).wait(1.0f);
    script.fadeOut(tipped, 0.5f).wait(0.6f);
}

// The second stage.

void useIronHammer(Script& script, const Cue& /*cue*/) {
    const auto board = script.picture("sup_200_anim_0.png");
    const auto hammer = script.tool("sup_200_hammer.png", {0.5664f, 0.3594f}, 1);
    const auto leftNail = script.picture("sup_200_nail_0.png");
    const auto rightNail = script.picture("sup_200_nail_1.png");
    // A function rather than a stored action, so each nail gets a newly built swing.
    const auto knock = [&] {
        return Kit::swingAction(6, 0.1f, hammer, 1.2f, {.both = true, .times = 2, .sound = "kon.mp3"});
    };
    constexpr float kNailHeight = 0.5234f;

    script.sound("page_1.mp3").fadeIn(board, 0.5f).wait(0.45f);
    // Puts the hammer at the first nail, in place of the position it got on creation. This must
    // happen before the fade below makes it visible.
    if (hammer)
        hammer->setPosition(script.at(0.4746f, kNailHeight));
    // One fade serves both, so the first nail appears together with the hammer.
    script.then(Kit::getActionWithTargets({hammer, leftNail}, act::fadeIn(0.5f)));
    script.wait(0.4f).then(knock()).wait(0.5f);
    // The hammer slides to the second nail at the same height in 0.4 while that nail fades in over
    // 0.5. The next knock waits for both.
    script.together(
        {act::on(hammer, act::moveTo(0.4f, script.at(0.9453f, kNailHeight))), script.aside().fadeIn(rightNail, 0.5f)});
    script.wait(0.4f).then(knock()).wait(0.5f);
    script.fadeOut(hammer, 0.5f).wait(0.5f);
}

void useHorse(Script& script, const Cue& /*cue*/) {
    script.fadeIn(script.picture("sup_20210_after.png"), 0.5f).wait(0.5f);
}

void useDriver(Script& script, const Cue& /*cue*/) {
    const std::vector<Vec2> screws{{0.0801f, 0.5911f}, {0.9219f, 0.5911f}, {0.0449f, 0.4154f}, {0.9492f, 0.4154f}};
    // The screws have to be out before the steps below, which change the picture behind them.
    script.then(Kit::driverAction(20211, screws, script.stage, {.withHoles = true})).wait(0.3f);
    script.sound("batan.mp3").fadeIn(script.picture("sup_20211_anim_0.png"), 0.4f).wait(0.6f);
    script.sound("page.mp3").fadeIn(script.picture("sup_20211_anim_1.png"), 0.5f).wait(0.6f);
}

void useBill(Script& script, const Cue& /*cue*/) {
    const auto bill = script.picture("sup_21002_bill.png");
    const auto booth = script.view(2100);
    // Painted on the booth while it is unseen, so the bill is already in its place when the view
    // changes.
    script.paint(booth, "sup_2100_bill.png");
    const auto opened = script.pictureOn(booth, "sup_2100_after.png");
    script.fadeIn(bill, 0.5f).wait(0.5f);
    script.fadeIn(booth, 0.5f).wait(0.6f);
    script.sound("batan.mp3").fadeIn(opened, 0.5f).wait(0.6f);
}

void useSnail(Script& script, const Cue& /*cue*/) {
    // Each picture is laid over the one before and none is taken away, so the four have to appear
    // in this order.
    script.fadeIn(script.picture("sup_21010_anim_0.png"), 0.5f).wait(0.5f);
    script.sound("gii.mp3").fadeIn(script.picture("sup_21010_anim_1.png"), 0.6f).wait(0.6f);
    script.sound("gii.mp3").fadeIn(script.picture("sup_21010_anim_2.png"), 0.6f).wait(0.7f);
    script.fadeIn(script.picture("sup_21010_anim_3.png"), 0.5f).wait(0.6f);
}

void useCandle(Script& script, const Cue& /*cue*/) {
    script.fadeIn(script.picture("sup_213_after.png"), 0.5f).wait(0.5f);
}

void useSpring(Script& script, const Cue& /*cue*/) {
    script.fadeIn(script.picture("sup_22200_anim_0.png"), 0.5f).wait(0.5f);
    // Picture 0 is shown above, so the turns count on from 1, each with its own short sound.
    for (const int turn : {1, 2, 3})
        script.sound("gigigi_short.mp3").fadeIn(script.picture(supName(22200, "anim", turn)), 0.4f).wait(0.5f);
    script.fadeIn(script.picture("sup_2220_after.png"), 0.5f).wait(0.6f);
    script.sound("gigigi.mp3").fadeIn(script.picture("sup_2220_score.png"), 0.5f).wait(0.6f);
}

// The third stage.

void useRod(Script& script, const Cue& /*cue*/) {
    const auto cast = script.picture("sup_3010_anim_0.png");
    const auto pull = script.picture("sup_3010_anim_1.png");
    const auto landed = script.picture("sup_3010_anim_2.png");
    script.sound("pochan.mp3").fadeIn(cast, 0.5f).wait(0.6f);
    // Each swap takes the former picture away, so only one state of the rod is seen at a time.
    script.swap(cast, pull, 0.4f, "rope.mp3").wait(0.7f);
    script.swap(pull, landed, 0.4f, "bashaa.mp3").wait(0.6f);
}

void usePliers(Script& script, const Cue& /*cue*/) {
    // Both pictures of the pliers share this point, so they turn about the same joint and match
    // when one replaces the other.
    constexpr Vec2 kJoint{0.5273f, 0.4427f};
    const auto open = script.tool("sup_3030_pliers_0.png", kJoint);
    const auto shut = script.tool("sup_3030_pliers_1.png", kJoint, 1);
    const auto cutChain = script.picture("sup_3030_anim_0.png");
    const auto shore = script.picture("sup_3_anim_0.png");
    // Belongs to the shore's picture and is shown later than it, as a step of its own.
    const auto wave = script.pictureOn(shore, "sup_3_anim_1.png");
    script.furnish(shore, 3);
    const auto after = script.picture("sup_303_after.png");

    script.fadeIn(open, 0.5f).wait(0.4f).then(hitSparks(script.stage));
    // Both pliers turn by 15, the unseen pair included. The change from open to shut takes the
    // same 0.1, and the shut pair would otherwise appear at the old angle.
    script.together({
        Kit::getActionWithTargets({open, shut}, act::easeIn(act::rotateBy(0.1f, 15), 1.5f)),
        script.aside().change(open, shut, 0.1f, 0, "stone-break.mp3"),
    });
    script.wait(0.6f).change(shut, cutChain, 0.4f, 0.3f, "chain.mp3").wait(0.6f);
    script.fadeIn(shore, 0.5f).wait(0.5f);
    script.sound("wave_short.mp3").fadeIn(wave, 0.6f).wait(0.6f);
    script.fadeIn(after, 0.6f).wait(0.6f);
}

void useLever(Script& script, const Cue& /*cue*/) {
    const auto fitted = script.picture("sup_312_anim_0.png");
    const auto pulled = script.picture("sup_312_anim_1.png");
    const auto outside = script.view(31);
    const auto after = script.pictureOn(outside, "sup_31_after.png");
    script.fadeIn(fitted, 0.5f).wait(0.5f);
    // The pulled lever fades in over the fitted one and out again, so the fitted one is seen once
    // more, as if the lever had come back by itself.
    script.sound("konkon.mp3").fadeIn(pulled, 0.5f).wait(0.6f).fadeOut(pulled, 0.5f).wait(0.6f);
    script.fadeIn(outside, 0.5f).wait(0.5f);
    script.sound("arrow.mp3").fadeIn(after, 0.5f).wait(0.6f);
}

// Items with more than one use, which the index tells apart.

void openChest(Script& script) {
    // The chest is made first because the open lid is placed on it, and both stay unseen until the
    // key has turned.
    const auto chest = Kit::createBackSpriteToCenter(322, script.stage, kHidden);
    const auto open = script.pictureOn(chest, "sup_322_after.png");
    script.furnish(chest, 322);
    script.fadeIn(chest, 0.5f).wait(0.7f);
    script.sound("bohu.mp3").fadeIn(open, 0.5f).wait(0.5f);
}

void useKey(Script& script, const Cue& cue) {
    OMBREL_LOG("鍵のインデックス%d", cue.index);
    // The pictures are named after the back where the player stands, so one function serves both
    // locks.
    const auto inserted = script.picture(supName(cue.back, "anim", 0));
    const auto turned = script.picture(supName(cue.back, "anim", 1));
    script.fadeIn(inserted, 0.5f).wait(0.6f);
    script.swap(inserted, turned, 0.4f, "key_0.mp3").wait(0.7f);
    // A cue without a number has index 0 as well, and so takes the way through the door.
    if (cue.index == kDoorKey)
        walkTo(script, kThirdStage);
    else
        openChest(script);
}

void setStarInCompass(Script& script) {
    const auto star = script.picture("sup_3221_anim_0.png");
    const auto compass = script.picture("sup_3221_after.png");
    script.paint(compass, "sup_3221_needle.png");
    // Painted after the needle, so that the cover goes on top of it.
    script.paint(compass, "sup_3221_cover.png");
    script.fadeIn(star, 0.5f).wait(0.5f);
    script.sound("batan.mp3").fadeIn(compass, 0.5f).wait(0.6f);
}

void giveStarToOmbrel(Script& script, int back) {
    const auto star = script.picture(supName(back, "star"));
    const auto waiting = script.find(supName(back, "ombrel", 0));
    const auto holding = script.picture(supName(back, "ombrel", 1));
    const auto eating = script.picture(supName(back, "ombrel", 2));
    const auto shining = script.picture(supName(back, "ombrel", 3));
    // The star does not fade out here. It stays visible at 0.9 of its size until the next change
    // takes it away together with the waiting Ombrel.
    script.then(Kit::giveAction(star, 0.6f, 0.9f, false)).wait(0.3f);
    script.change({waiting, star}, holding, 0.4f, 0, Kit::getCharaVoiceName("ombrel")).wait(0.6f);
    script.change(holding, eating, 0.4f, 0, "paku.mp3").wait(0.6f);
    // The change has no duration because it happens in the dark; the player sees only the result.
    script.inTheDark({.sound = "shine.mp3", .in = 0.6f, .hold = 0.8f, .out = 0.6f},
                     script.aside().change(eating, shining, 0, 0));
    script.wait(0.6f);
}

void useStar(Script& script, const Cue& cue) {
    // Index 0 belongs to the compass; other stars are given to Ombrel on the current back, whose
    // number selects the pictures.
    if (cue.index == 0)
        setStarInCompass(script);
    else
        giveStarToOmbrel(script, cue.back);
}

/// These end with the next stage's music, or the ending's, rather than with the chime.
bool leavesStage(const Cue& cue) {
    // With `kDoorKey` at 0, "use_key_0" leaves the stage, while "use_key_1" opens the chest and
    // gets the chime.
    return (cue.object == "key" && cue.index == kDoorKey) || (cue.object == "match" && cue.index == kLastMatch);
}

} // namespace

// Appends the item's steps between the sound of use and the chime. The script is not played here;
// that is left to the caller, who can add more steps first.
void useItem(Script& script, const Cue& cue) {
    static const std::map<std::string_view, void (*)(Script&, const Cue&)> uses{
        {"bill", useBill},
        {"brush", useBrush},
        {"bucket", useBucket},
        {"candle", useCandle},
        {"driver", useDriver},
        {"feather", useFeather},
        {"gear", useGear},
        {"handle", useHandle},
        {"horse", useHorse},
        {"ironhammer", useIronHammer},
        {"key", useKey},
        {"knife", useKnife},
        {"lever", useLever},
        {"match", useMatch},
        {"pliers", usePliers},
        {"rod", useRod},
        {"snail", useSnail},
        {"spring", useSpring},
        {"star", useStar},
        {"thread", useThread},
        {"woodhammer", useWoodHammer},
    };
    OMBREL_LOG("アイテムをあげる%s", cue.object.c_str());
    script.then(Kit::useItemSoundAction());
    // An object outside the table adds no steps of its own, which leaves the two sounds.
    if (const auto use = uses.find(cue.object); use != uses.end())
        use->second(script, cue);
    if (!leavesStage(cue))
        script.then(Kit::correctSoundAction());
}

} // namespace ombrel
