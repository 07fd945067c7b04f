// The scripts of taps on the room view.
#include <set>
#include <utility>

#include "actions/stage_test.h"
#include "core/common.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/particle_system.h"
#include "interaction/answer_manager.h"
#include "interaction/pop_up_layer.h"
#include "screens/clear_scene.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stems are separated by single spaces and keep their order and repeats, so "p sa sa" becomes
// p.mp3, sa.mp3, sa.mp3. That matters because sounds are compared as a whole list.
Names withExtension(const char* stems, const char* extension) {
    auto names = Common::splitString(stems, " ");
    for (auto& name : names)
        name += extension;
    return names;
}

// One row drives two tests. The sounds must match in order and number, while for the pictures only
// the last place counts. Both lists hold stems, to which the tests add .mp3 and .png.
struct Storyboard {
    const char* key;
    int back;
    double seconds;
    const char* sounds;
    /// Every picture that it asks for. The last is what the player is left looking at.
    const char* pictures;
};

// For example, use_rod is tapped at back 3010, has to report after 3.2 seconds within one frame,
// plays five sounds in that order, and leaves sup_3010_anim_2.png on top. A sound that is played
// four times stands four times, as gigigi does for use_handle.
const Storyboard kStoryboards[] = {
    {"use_rod", 3010, 3.2, "p pochan rope bashaa pinpon", "sup_3010_anim_0 sup_3010_anim_1 sup_3010_anim_2"},
    {"use_key_3", 3220, 4.4, "p key_0 bohu pinpon", "sup_3220_anim_0 sup_3220_anim_1 back_322 sup_322_after"},
    {"use_key_0", 220, 8.3, "p key_0 door walk opening_3", "sup_220_anim_0 sup_220_anim_1 back_22 sup_22_open back_3"},
    {"use_gear_1", 120, 1, "p pinpon", "sup_120_gear_1"},
    {"use_bill", 21002, 3.2, "p batan pinpon", "sup_21002_bill back_2100 sup_2100_bill sup_2100_after"},
    {"use_star_0", 3221, 2.1, "p batan pinpon", "sup_3221_anim_0 sup_3221_after sup_3221_needle sup_3221_cover"},
    {"use_star_1", 30, 6.1, "p ombrel paku shine pinpon",
     "sup_30_star sup_30_ombrel_1 sup_30_ombrel_2 sup_30_ombrel_3"},
    {"use_knife", 1000, 4.1, "p sword_2 fall pinpon", "sup_1000_knife back_100 sup_100_after"},
    {"use_brush", 10120, 5.6, "p pochan pochan shine pinpon",
     "sup_10120_eye sup_10120_brush back_1012 sup_1012_eye sup_1012_after"},
    {"use_horse", 20210, 1, "p pinpon", "sup_20210_after"},
    {"use_snail", 21010, 4.6, "p gii gii pinpon",
     "sup_21010_anim_0 sup_21010_anim_1 sup_21010_anim_2 sup_21010_anim_3"},
    {"use_lever", 312, 5.3, "p konkon arrow pinpon", "sup_312_anim_0 sup_312_anim_1 back_31 sup_31_after"},
    {"use_bucket", 131, 4.9, "p bashaa pinpon", "sup_131_bucket_0 sup_131_bucket_1 sup_131_anim_0"},
    {"use_handle", 1210, 7.38, "p batan gigigi gigigi gigigi gigigi pinpon",
     "sup_1210_anim_0 sup_1210_anim_1 sup_1210_anim_2 sup_1210_anim_3 sup_1210_anim_4 sup_121_after"},
    {"use_thread", 1010, 4.55, "p sa sa sa pinpon", "back_101 sup_101_thread sup_101_after"},
    {"use_candle", 213, 1, "p pinpon", "sup_213_after"},
    {"use_driver", 20211, 11.4, "p kacha_2 kacha_2 kacha_2 kacha_2 batan page pinpon",
     "sup_20211_driver sup_20211_hole_0 sup_20211_hole_3 sup_20211_anim_0 sup_20211_anim_1"},
    {"use_spring", 22200, 5.9, "p gigigi_short gigigi_short gigigi_short gigigi pinpon",
     "sup_22200_anim_0 sup_22200_anim_1 sup_22200_anim_2 sup_22200_anim_3 sup_2220_after sup_2220_score"},
    {"use_pliers", 3030, 6, "p stone-break chain wave_short pinpon",
     "sup_3030_pliers_0 sup_3030_pliers_1 sup_3030_anim_0 sup_3_anim_0 sup_3_anim_1 sup_303_after"},
    {"use_feather", 122, 4.2, "p sa sa sa pinpon", "sup_122_feather sup_122_after"},
    {"use_woodhammer", 1211, 4.6, "p swing_0 stone-break pinpon", "sup_1211_after sup_1211_hammer sup_1211_after_1"},
    {"use_ironhammer", 200, 6.35, "p page_1 kon kon kon kon pinpon",
     "sup_200_anim_0 sup_200_hammer sup_200_nail_0 sup_200_nail_1"},
    {"use_match_0", 213, 7.22, "p huo batan swing_short pinpon",
     "sup_213_match sup_213_anim_0 sup_213_anim_1 back_21 sup_21_anim_0 sup_21_after"},
    {"use_match_1", 320, 2.82, "p huo pinpon", "sup_320_match sup_320_fire"},
    {"use_match_3", 131, 0, "p pinpon", ""},
    {"use_umbrella", 1, 0, "p pinpon", ""},
    {"anim_bell_2", 110, 0.8, "bell_3", ""},
    {"anim_compass_1", 3221, 0.4, "gigigi_short", ""},
    {"answer_bell", 110, 6.1, "door walk opening_2", "back_11 sup_11_open back_2"},
    {"answer_compass", 3221, 3, "batan shine", "sup_3221_anim_0 sup_3221_anim_1 back_3221"},
    {"answer_cloud", 201, 5.6, "gasagoso up", "sup_201_after"},
};

/// The node that is drawn last of all those that are fully opaque, the effects aside.
const Node& findTopmost(const Node& node) {
    // A later child replaces an earlier one as the candidate, so this counts on children being
    // listed in drawing order. A picture at 254 is passed over together with all that hangs below
    // it, and so is a node whose name doesn't end in .png.
    const Node* top = &node;
    for (const auto& child : node.getChildren())
        if (child->getOpacity() == 255 && child->getName().ends_with(".png"))
            top = child.get();
    // The search goes on inside the winner, because a picture such as a back can carry its own
    // pictures. It ends at the node that has no fully opaque picture below it, which may be the
    // root itself.
    return top == &node ? node : findTopmost(*top);
}

// Names are appended, whatever the opacity of their nodes, so a picture that has faded out but is
// still in the tree counts as made.
void collectNames(Node& root, Names& names) {
    Common::recursive(root, [&](Node& node) { names.push_back(node.getName()); });
}

class StoryboardTest : public StageTest, public testing::WithParamInterface<Storyboard> {
protected:
    // Plays the row's script and checks what holds with and without pictures: the sounds and the
    // single report. It returns the measured seconds and leaves it to the caller to judge them.
    double play() {
        data.setNowBack(GetParam().back, ReplaceType::None);
        const double seconds = touch(GetParam().key);
        EXPECT_EQ(sounds.take(), withExtension(GetParam().sounds, ".mp3"));
        // Taking the view away after the script has ended must not bring a second report, so the
        // reports are checked only after another second. The fixture's own pointer keeps the view
        // alive, and callers can still look through its children.
        view->removeFromParent();
        wait(1);
        EXPECT_THAT(reports, ElementsAre(true));
        return seconds;
    }
};

TEST_P(StoryboardTest, PlaysToItsLastPicture) {
    const auto pictures = withExtension(GetParam().pictures, ".png");
    // The frames have to exist before the script asks for them, so this comes before play().
    provide(pictures);
    // Time is counted in whole frames, so a length such as the 7.38 seconds of use_handle can only
    // be met to within one frame.
    EXPECT_NEAR(play(), GetParam().seconds, kFrameTime);

    Names made;
    collectNames(*view, made);
    // The tree is read after the script's end, so a listed picture must still be there, even if
    // hidden. Further nodes are allowed, hence a superset and not an equal list.
    EXPECT_THAT(made, testing::IsSupersetOf(pictures));
    // The guard is needed because back() must not be called on an empty list.
    EXPECT_EQ(findTopmost(*view).getName(), pictures.empty() ? "" : pictures.back());
}

// Nothing is provided here, yet play() asks for the same sounds and the same single report. The
// length isn't compared.
TEST_P(StoryboardTest, PlaysWithoutAnyPicture) {
    play();
}

// The key becomes the test's name, so it must be unique in the table and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Title, StoryboardTest, testing::ValuesIn(kStoryboards),
                         [](const auto& row) { return row.param.key; });

/// What a storyboard plays on.
enum class On {
    /// The room view, after a tap.
    Tap,
    /// A back's view, for as long as it is shown, once `flag` is set.
    Decoration,
    /// An item's close-up, whose own picture is "item".
    CloseUp,
};

/// A storyboard, and pairs of its pictures that show one thing in two places or poses.
struct Moving {
    // Goes to touchAction, backAction or itemAction, depending on `on`.
    const char* key;
    int back;
    // Pairs are separated by spaces and the two stems of a pair by a colon, as in "a:b b:c". Both
    // stems are needed, since the test reads them by index.
    const char* pairs;
    /// Pictures that the script finds on the view rather than makes.
    const char* present = "";
    On on = On::Tap;
    /// Set before it plays: for a decoration, the flag it shows from.
    int flag = 0;
};

// A thing with several poses is written as a chain. For use_rod, 0:1 and 1:2 check each pose
// against the next, but 0 is never compared with 2. A pose that comes back needs its own pair,
// like anim_4:anim_1 of use_handle.
const Moving kMovingThings[] = {
    {"use_handle", 1210,
     "sup_1210_anim_0:sup_1210_anim_1 sup_1210_anim_1:sup_1210_anim_2 sup_1210_anim_2:sup_1210_anim_3 "
     "sup_1210_anim_3:sup_1210_anim_4 sup_1210_anim_4:sup_1210_anim_1 sup_1210_anim_1:sup_121_after"},
    {"use_bucket", 131, "sup_131_bucket_0:sup_131_bucket_1"},
    {"use_knife", 1000, "back_100:sup_100_after"},
    // The second gear: the clock's doors swing open, over the shut ones that its back shows.
    {"use_gear_1", 120, "back_120:sup_120_after", "back_120", On::Tap, 18},
    {"use_driver", 20211, "sup_20211_anim_0:sup_20211_anim_1"},
    {"use_snail", 21010,
     "sup_21010_anim_0:sup_21010_anim_1 sup_21010_anim_1:sup_21010_anim_2 "
     "sup_21010_anim_2:sup_21010_anim_3"},
    // The key goes into the hole over its outline, which the back shows upright.
    {"use_spring", 22200,
     "sup_22200_key_outline:sup_22200_anim_0 sup_22200_anim_0:sup_22200_anim_1 "
     "sup_22200_anim_1:sup_22200_anim_2 sup_22200_anim_2:sup_22200_anim_3 sup_22200_anim_3:sup_2220_after",
     "sup_22200_key_outline"},
    {"use_rod", 3010, "sup_3010_anim_0:sup_3010_anim_1 sup_3010_anim_1:sup_3010_anim_2"},
    {"use_pliers", 3030,
     "sup_3030_pliers_0:sup_3030_pliers_1 sup_3030_anim_0:sup_3_anim_0 "
     "sup_3_anim_0:sup_3_anim_1 sup_3_anim_1:sup_303_after"},
    {"use_lever", 312, "sup_312_anim_0:sup_312_anim_1 sup_312_anim_1:back_31 back_31:sup_31_after"},
    {"use_key_3", 3220, "sup_3220_anim_0:sup_3220_anim_1 sup_3220_anim_1:back_322 back_322:sup_322_after"},
    {"use_key_0", 220, "sup_220_anim_0:sup_220_anim_1"},
    {"use_star_0", 3221, "sup_3221_anim_0:sup_3221_after"},
    {"answer_compass", 3221, "sup_3221_cover:sup_3221_anim_0", "sup_3221_cover"},
    {"use_star_1", 30, "sup_30_ombrel_0:sup_30_ombrel_1 sup_30_ombrel_1:sup_30_ombrel_2 sup_30_star:sup_30_ombrel_1",
     "sup_30_ombrel_0"},
    {"use_match_0", 213, "sup_213_anim_0:sup_213_anim_1 back_21:sup_21_after"},
    {"use_bill", 21002, "back_2100:sup_2100_after"},
};

/// The opacity at which a picture is drawn, through the views that hold it.
int shownOpacity(const Node& node) {
    // Opacities multiply up the chain of .png parents, and the first ancestor with another name
    // ends it. A picture at 128 inside one at 128 gives 128 * 128 / 255 = 64. The division rounds
    // down, so 1 inside 128 gives 0 and counts as not shown.
    int opacity = node.getOpacity();
    for (const Node* parent = node.getParent(); parent != nullptr && parent->getName().ends_with(".png");
         parent = parent->getParent())
        opacity = opacity * parent->getOpacity() / 255;
    return opacity;
}

class MovingThingTest : public StageTest, public testing::WithParamInterface<Moving> {
protected:
    // Searches the whole running scene, not just the view, so that a close-up's layer is covered
    // too. Several nodes may bear one name. The pointers own nothing and a script may remove
    // nodes, so ask again after each frame.
    std::vector<const Node*> named(const std::string& name) const {
        std::vector<const Node*> found;
        Common::recursive(*Director::getInstance().getRunningScene(), [&](Node& node) {
            if (node.getName() == name)
                found.push_back(&node);
        });
        return found;
    }
};

// A cross-fade between two pictures of a thing that moves shows it twice: one picture must give way to the other
// within a frame. Both may be whole at once only where the one above covers the other.
TEST_P(MovingThingTest, NeverShowsTwoPicturesOfItHalfway) {
    const auto& moving = GetParam();
    Names pictures;
    std::vector<std::pair<std::string, std::string>> pairs;
    // A picture in the middle of a chain enters `pictures` twice, as sup_3010_anim_1 does for
    // use_rod. The final check turns the list into a set, which folds the repeats.
    for (const auto& pair : Common::splitString(moving.pairs, " ")) {
        const auto names = withExtension(Common::splitString(pair, ":")[0].c_str(), ".png");
        const auto others = withExtension(Common::splitString(pair, ":")[1].c_str(), ".png");
        pairs.emplace_back(names[0], others[0]);
        pictures.push_back(names[0]);
        pictures.push_back(others[0]);
    }
    provide(pictures);
    // These stand on the view, fully shown, before the script starts, so that it has something to
    // find and replace.
    if (*moving.present != 0)
        place(withExtension(moving.present, ".png"));
    std::set<std::string> shown;
    // Notes what is visible before the script's first step. The loop below looks only after the
    // script has begun, and would miss a picture that gives way at once.
    const auto lookBeforeTheStart = [&] {
        for (const auto& name : pictures)
            for (const Node* picture : named(name))
                if (shownOpacity(*picture) > 0)
                    shown.insert(name);
    };
    // A decoration plays until the view goes: it is watched for longer than two of its rounds.
    const int framesLeft = moving.on == On::Decoration ? 60 * 40 : 60 * 30;
    if (moving.flag != 0)
        data.setEnableFlag(static_cast<float>(moving.flag));
    // A tap takes its back from the current one, so that is set first, while a decoration is
    // handed its back directly. Decorations get no callback, and only the frame limit ends their
    // loop.
    switch (moving.on) {
    case On::Tap:
        data.setNowBack(moving.back, ReplaceType::None);
        title.touchAction(moving.key, *view, report());
        break;
    case On::Decoration:
        title.backAction(moving.key, moving.back, *view, ShowType::Play);
        break;
    case On::CloseUp: {
        const auto closeUp = add(PopUpLayer::create());
        wait(1);
        // The pairs call the item's own picture "item", which becomes item.png, so the sprite has
        // to bear that name to be found.
        closeUp->itemSprite->setName("item.png");
        lookBeforeTheStart();
        title.itemAction(moving.key, *closeUp, report());
        break;
    }
    }

    int framesSeen = 0;
    // The first look comes after a step of zero time, which catches the state right at the start.
    // A script that never reports stops at 60 * 30 = 1800 frames and then fails the check on the
    // reports.
    for (frame(0); (moving.on == On::Decoration || reports.empty()) && framesSeen < framesLeft; frame(), ++framesSeen) {
        for (const auto& [first, second] : pairs)
            for (const Node* one : named(first))
                for (const Node* other : named(second)) {
                    const int a = shownOpacity(*one);
                    const int b = shownOpacity(*other);
                    // This is reached only while both pictures of the pair are in the scene, at
                    // whatever opacity. A picture whose partner has not been made yet, or is
                    // already gone, isn't noted through this pair.
                    if (a > 0)
                        shown.insert(first);
                    if (b > 0)
                        shown.insert(second);
                    // Two pictures at 255 and 255 pass, and so do 0 and 40. A pair at 128 and 127
                    // fails, as does 255 with 40, because both are visible and at least one is
                    // see-through.
                    EXPECT_FALSE(a > 0 && b > 0 && (a < 255 || b < 255))
                        << first << " at " << a << " and " << second << " at " << b << " after " << framesSeen
                        << " frames";
                }
    }
    // A decoration was given no callback, so its reports stay empty.
    if (moving.on != On::Decoration) {
        EXPECT_THAT(reports, ElementsAre(true));
    }
    // The check has looked at something: every picture of the pairs was on the screen at some moment.
    EXPECT_THAT(shown, testing::IsSupersetOf(std::set<std::string>(pictures.begin(), pictures.end())));
}

INSTANTIATE_TEST_SUITE_P(Title, MovingThingTest, testing::ValuesIn(kMovingThings),
                         [](const auto& row) { return row.param.key; });

using TouchScriptTest = StageTest;

TEST_F(TouchScriptTest, AKeyWithoutAScriptOnlyReports) {
    // Some keys are near misses: Anim_bell_1 differs from a script's prefix by case, and
    // answerx_bell by one letter.
    for (const auto* key : {"", "_", "get_knife", "walk_x", "Anim_bell_1", "anim_horse_1", "answerx_bell", "cloud"}) {
        SCOPED_TRACE(key);
        // Each key must bring exactly one report, so those of the key before are dropped.
        reports.clear();
        EXPECT_EQ(touch(key), 0);
        EXPECT_THAT(reports, ElementsAre(true));
        EXPECT_THAT(sounds.take(), IsEmpty());
    }
    // A script has to play without a callback as well. There is no report to wait for, so a fixed
    // two seconds covers the one second that use_horse takes.
    title.touchAction("use_horse", *view, {});
    wait(2);
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "pinpon.mp3"));
}

TEST_F(TouchScriptTest, AScriptThatIsCutShortReportsFalseOnce) {
    // The removal has to come last: nothing puts the view back on the stage, and the other
    // interruption needs it there.
    const std::function<void()> interruptions[] = {[&] { view->stopAllActions(); }, [&] { view->removeFromParent(); }};
    for (const auto& interrupt : interruptions) {
        reports.clear();
        title.touchAction("use_rod", *view, report());
        // One second lies well inside the 3.2 seconds of use_rod. The five seconds after the
        // interruption outlast what was left of it, so a late second report would show up.
        wait(1);
        interrupt();
        wait(5);
        EXPECT_THAT(reports, ElementsAre(false));
    }
}

TEST_F(TouchScriptTest, OnlyTheSecondGearAssemblesTheClock) {
    provide({"sup_120_after.png", "sup_120_clip.png", "sup_120_dial.png"});
    // With flag 18 set, use_gear_1 plays batan and builds the clock. Without it, the same key
    // plays just p and pinpon, as its storyboard row has it.
    data.setEnableFlag(18);
    touch("use_gear_1");
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "batan.mp3", "pinpon.mp3"));
    // The dial must hang inside the clip, and the clip inside the picture of the open clock, not
    // side by side on the view.
    EXPECT_NE(child("sup_120_after.png").getChildByName("sup_120_clip.png")->getChildByName("sup_120_dial.png"),
              nullptr);

    // Flags 18 and 19 have both been set now, and use_gear_0 still plays the short script without
    // batan.
    data.setEnableFlag(19);
    touch("use_gear_0");
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "pinpon.mp3"));
}

TEST_F(TouchScriptTest, TheBucketPutsTheHearthOut) {
    title.backAction("fire", 131, *view, ShowType::Play);
    wait(3);
    // Particles must be there first, or the empty view at the end would prove nothing.
    ASSERT_GT(view->getChildByName<ParticleSystem>("fire")->getParticleCount(), 0U);
    touch("use_bucket");
    // The fire's node itself has to go, not merely stop. The bucket's pictures are not provided
    // here; the storyboard test shows that they stay on the view when they are.
    EXPECT_THAT(view->getChildren(), IsEmpty());
}

TEST_F(TouchScriptTest, ASpeakerIsFoundInsideTheBacksClip) {
    data.setNowBack(7, ReplaceType::None);
    provide({"sup_7_clip.png", "sup_7_pig_2.png"});
    place({"sup_7_cloud_2.png"}, kHidden);
    const auto pig = Kit::createSpriteToCenter("sup_7_pig_2.png", *view, {});
    // The pig hangs below the clipping node, so a search among the view's direct children alone
    // would not find it.
    Kit::createClippingNodeToCenter("sup_7_clip.png", *view)->addChild(pig);

    title.touchAction("cloud_2_pig", *view, report());
    // touchAction has already started the script. This call serves for its steps of zero and 0.3
    // seconds, after which the pig is at its largest.
    start(nullptr, 0.3);
    EXPECT_FLOAT_EQ(pig->getScaleX(), 1.1f);
    frame(0.3);
    EXPECT_EQ(child("sup_7_cloud_2.png").getOpacity(), 255);
    waitForReport();
    EXPECT_EQ(child("sup_7_cloud_2.png").getOpacity(), 0);
    EXPECT_THAT(sounds.take(), ElementsAre("pig.mp3", "nyu.mp3"));
}

// In these cases position n stands at 72 * n degrees, give or take whole rounds: 504 is 360 + 144,
// which is position 2. Going from there to 2 again takes a full round to 864 in 0.6 seconds, while
// going to 3 ends at 216 in 0.4.
TEST_F(TouchScriptTest, TheNeedleGoesOnceRoundToWhereItIs) {
    const struct {
        float rotation;
        int from, to;
        double seconds;
        float end;
    } cases[] = {{144, 2, 2, 0.6, 504}, {0, 0, 5, 0.6, 360}, {504, -1, 2, 0.6, 864}, {504, -1, 3, 0.4, 216}};
    place({"sup_3221_needle.png"});
    for (const auto& [rotation, from, to, seconds, end] : cases) {
        // The cases share one needle, so each sets its own starting angle rather than going on
        // from the last one's end.
        child("sup_3221_needle.png").setRotation(rotation);
        const auto turn = BaseActionManager::needleAction(*view, from, to, ShowType::Play);
        EXPECT_NEAR(turn->getDuration(), seconds, 1e-6);
        finish(turn);
        EXPECT_EQ(child("sup_3221_needle.png").getRotation(), end);
    }
}

TEST_F(TouchScriptTest, TheLastMatchLeadsToTheClearScene) {
    // The ending's music is named by the installed data, which is why opening_1.mp3 is the last
    // sound expected below.
    install({.otherStrings = {{"bgm_ending", "opening_1.mp3"}}});
    provide({"back_3.png", "back_31.png", "sup_31_anim_0.png"});
    title.touchAction("use_match_2", *view, report());
    // The test lets go of its own hold on the view. From here on the pointer is null, so helpers
    // that use the view, such as child() and waitForReport(), can't be called, and the test waits
    // for fixed times.
    view.reset();
    wait(14);
    // The two checks, at 14 and 15 seconds, pin the start of the scene change to the second
    // between them.
    EXPECT_FALSE(Director::getInstance().isChangingScene());
    wait(1);
    EXPECT_TRUE(Director::getInstance().isChangingScene());
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "huo.mp3", "takibi.mp3", "gogogo.mp3", "wave_short.mp3",
                                           "wave_short.mp3", "opening_1.mp3"));
    wait(6);
    EXPECT_NE(dynamic_cast<ClearScene*>(&scene()), nullptr);
    // Only the number of reports matters here, not whether the script counted as finished.
    EXPECT_EQ(reports.size(), 1U);
}

struct Choice {
    const char* name;
    // The digits entered before the tap. Their number also picks the question that is up at the
    // start, so there can be at most two.
    const char* entered;
    const char* key;
    bool right;
    /// The question that is up afterwards.
    int cloud;
    const char* sounds;
    const char* answer = "101";
    bool ready = true;
};

// A choice is right if the entered digits and the new one begin the answer. With "1" entered,
// choice_0 makes "10", which begins "101", so question 2 comes up. In choice_0_1 the last part, 1,
// is the digit. A key of two digits is wrong even though "10" would fit, and a right digit is
// refused while the flag is missing.
const Choice kChoices[] = {
    {"Right", "1", "choice_0", true, 2, "nyu pop nyu nyu"},
    {"LastWordCounts", "", "choice_0_1", true, 1, "nyu pop nyu nyu"},
    {"Complete", "10", "choice_1", true, 2, "nyu"},
    {"WrongFirst", "", "choice_0", false, 0, "nyu pop_4 boo boo pop_4 nyu nyu"},
    {"WrongLater", "10", "choice_0", false, 0, "nyu pop_4 boo boo pop_4 pop nyu nyu"},
    {"TwoDigits", "", "choice_10", false, 0, "nyu pop_4 boo boo pop_4 pop nyu nyu"},
    {"PastTheAnswer", "10", "choice_1", false, 0, "nyu pop_4 boo boo pop_4 pop nyu nyu", "1"},
    {"NoAnswer", "", "choice_0", false, 0, "nyu pop_4 boo boo pop_4 nyu nyu", ""},
    {"TooEarly", "", "choice_1", false, 0, "nyu pop_4 boo boo pop_4 nyu nyu", "101", false},
};

class ChoiceTest : public StageTest, public testing::WithParamInterface<Choice> {};

TEST_P(ChoiceTest, GoesOnOrStartsOver) {
    const auto& choice = GetParam();
    const std::string entered = choice.entered;
    const Names clouds{"sup_201_cloud_0.png", "sup_201_cloud_1.png", "sup_201_cloud_2.png"};
    // The record says that the answer needs flag 42. Only rows that are ready set it below, and
    // TooEarly does not.
    install({.backs = {{"201", puzzle("useInput", choice.answer, {{"needFlagID", 42}})}}});
    data.setNowBack(201, ReplaceType::None);
    data.reloadNowBack();
    if (choice.ready)
        data.setEnableFlag(42);
    place({"sup_201_ombrel.png", "sup_201_choice_0.png", "sup_201_choice_1.png"});
    place(clouds, kHidden);
    child(clouds[entered.size()]).setOpacity(255);
    AnswerManager::getInstance().appendPasscode(entered);

    title.touchAction(choice.key, *view, report());
    // Checked before any frame has passed: the choice is judged at the tap, not at the script's
    // end. A right one leaves the passcode as it was, still "1" and not "10", and a wrong one
    // clears it.
    EXPECT_EQ(AnswerManager::getInstance().getPasscode(), choice.right ? entered : "");
    waitForReport();

    // Here a false report means a wrong choice, not a script that was cut short.
    EXPECT_THAT(reports, ElementsAre(choice.right));
    EXPECT_EQ(sounds.take(), withExtension(choice.sounds, ".mp3"));
    EXPECT_EQ(child("sup_201_ombrel.png").getOpacity(), 255);
    // Exactly one question may be left, fully opaque, with the others wholly gone.
    for (int i = 0; const auto& cloud : clouds)
        EXPECT_EQ(child(cloud).getOpacity(), i++ == choice.cloud ? 255 : 0) << cloud;
    // Two digits and a right third make up "101". Only then does the choice shrink to nothing;
    // after any other tap it is back at full size.
    const bool complete = choice.right && entered.size() == 2;
    EXPECT_EQ(child("sup_201_choice_1.png").getScale(), complete ? 0 : 1);
}

// Tests are named by `name` because several rows share a key, such as choice_0.
INSTANTIATE_TEST_SUITE_P(Title, ChoiceTest, testing::ValuesIn(kChoices),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace ombrel
