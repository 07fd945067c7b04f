// The scripts that dress backs, hints, answers and close-ups.
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "actions/stage_test.h"
#include "engine/base/format.h"
#include "interaction/pop_up_layer.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewScriptTest : public StageTest {
protected:
    ViewScriptTest() {
        install({.backs = {{"110", puzzle("useInput", "110")},
                           {"201", puzzle("useInput", "10")},
                           {"3221", puzzle("useInput", "31")},
                           {"211", puzzle("useInput", "D9567B")},
                           {"10030", puzzle("pattern", "6957")},
                           {"210120", puzzle("useInput", "201")}},
                 .items = {{"16", puzzle("labelSupplements", "ABA")}}});
    }

    bool isDecoratedBy(const std::string& name, ShowType showType = ShowType::Play) {
        // The clock turns pictures that its view has already.
        const auto fresh = Sprite::createRectangle(kView);
        const auto clip = Node::create();
        clip->setName("sup_120_clip.png");
        clip->addChild(Node::create());
        clip->getChildren().front()->setName("sup_120_dial.png");
        fresh->addChild(clip);
        fresh->addChild(Node::create());
        fresh->getChildren().back()->setName("sup_120_hand.png");
        title.backAction(name, 120, *fresh, showType);
        return fresh->getChildren().size() > 2 || fresh->getNumberOfRunningActions() > 0;
    }

    /// The view's pictures in the order in which they become fully shown over that time, each with the moment it
    /// does, to the twentieth of a second.
    Names watch(double seconds) {
        Names seen;
        std::set<const Node*> shown;
        const auto frames = std::lround(seconds / kFrameTime);
        for (long passed = 1; passed <= frames; ++passed) {
            frame();
            for (const auto& picture : view->getChildren())
                if (picture->getOpacity() < 255)
                    shown.erase(picture.get());
                else if (shown.insert(picture.get()).second)
                    seen.push_back(
                        format("%s@%.2f", picture->getName().c_str(), std::round(passed * kFrameTime * 20) / 20));
        }
        return seen;
    }
};

TEST_F(ViewScriptTest, AGameStartsOnTheLatestStage) {
    EXPECT_EQ(title.getDefaultBackNum(), 1);
    data.setEnableFlag(26);
    EXPECT_EQ(title.getDefaultBackNum(), 2);
    data.setEnableFlag(52);
    EXPECT_EQ(title.getDefaultBackNum(), 3);
}

// The door's view fades in, then its open door; the player walks; in the dark the next stage is shown.
TEST_F(ViewScriptTest, TheStageChangesThroughTheOpenDoorAndTheDark) {
    provide({"back_11.png", "sup_11_open.png", "back_2.png"});
    const auto change = BaseActionManager::goToNextStage(*view, 11, 2, 26);
    EXPECT_NEAR(change->getDuration(), 6.1, 1e-4);
    view->runAction(change);
    EXPECT_THAT(watch(6.2),
                ElementsAre("back_11.png@0.50", "sup_11_open.png@1.60", "blackName@3.60", "back_2.png@4.00"));
    // The next stage's music starts in the dark.
    EXPECT_THAT(sounds.take(), ElementsAre("door.mp3", "walk.mp3", "opening_2.mp3"));
    // The cover lies over all three, and is gone again.
    const auto& cover = child("blackName");
    EXPECT_EQ(cover.getLocalZOrder(), 1);
    EXPECT_EQ(cover.getOpacity(), 0);
}

TEST_F(ViewScriptTest, AFlagStartsOrEndsEachDecoration) {
    EXPECT_TRUE(isDecoratedBy("input_cloud", ShowType::Photo));
    EXPECT_FALSE(isDecoratedBy("input_cloud", ShowType::AnswerPreview));
    data.setEnableFlag(18);
    const struct {
        const char* name;
        float flag;
        bool starts;
    } cases[] = {{"fire", 12, false},     {"star", 15, true},   {"clock", 19, true},
                 {"lookHands", 25, true}, {"horse", 34, true},  {"input_cloud", 43, false},
                 {"smoke", 39, true},     {"puppet", 50, true}, {"hintCloud", 69, true}};
    for (const auto& [name, flag, starts] : cases) {
        EXPECT_EQ(isDecoratedBy(name), !starts) << name;
        data.setEnableFlag(flag);
        EXPECT_EQ(isDecoratedBy(name), starts) << name;
    }
    // A name is the whole of one name of the table, or nothing.
    data.setEnableFlag(12);
    data.setEnableFlag(43);
    for (const char* name : {"workshop", "hearth", "clockWall", "town", "loft", "Star", "star_1", "fir", ""})
        EXPECT_FALSE(isDecoratedBy(name)) << name;
}

// Each pass waits 0.6 s, plays one step for each digit of the answer with 0.7 s after it, and waits 0.6 s.
TEST_F(ViewScriptTest, DecorationsSpellOutTheirAnswersOverAndOver) {
    const struct {
        const char* name;
        float flag;
        int back;
        ShowType showType;
        double seconds;
        Names shown;
        Names sounds;
        /// Already in the view.
        Names present = {};
        /// Back in the middle of the view by the end, where it started.
        const char* rests = "";
    } cases[] = {
        // Answer 110: a hand fades in over 0.4 s, stays 0.5 s and fades out over 0.4 s. Only the face's view pops.
        {"lookHands",
         25,
         1012,
         ShowType::Play,
         9,
         {"sup_1012_anim_1.png@1.00", "sup_1012_anim_1.png@3.00", "sup_1012_anim_0.png@5.00",
          "sup_1012_anim_1.png@8.20"},
         {"pop_1.mp3", "pop_1.mp3", "pop_1.mp3", "pop_1.mp3"}},
        {"lookHands", 25, 10, ShowType::Play, 4, {"sup_10_anim_1.png@1.00", "sup_10_anim_1.png@3.00"}, {}},
        // Answer 201: a puff fades in over 0.35 s while it rises and sways for 2.4 s.
        {"smoke",
         39,
         21011,
         ShowType::Play,
         12,
         {"sup_21011_smoke_2.png@0.95", "sup_21011_smoke_0.png@4.05", "sup_21011_smoke_1.png@7.15",
          "sup_21011_smoke_2.png@11.45"},
         {"pop.mp3", "pop.mp3", "pop.mp3", "pop.mp3"},
         {},
         "sup_21011_smoke_1.png"},
        // Once: two thought clouds that stay, and then the picture of the thought.
        {"hintCloud",
         69,
         311,
         ShowType::Play,
         4,
         {"sup_311_hint_0.png@0.90", "sup_311_hint_1.png@2.00", "sup_311_hint_2.png@3.00"},
         {"pop.mp3", "pop.mp3"},
         {"sup_311_hint_0.png", "sup_311_hint_1.png"}},
        // Answer ABA, in the stage's own pictures whatever the view.
        {"puppet",
         50,
         2100,
         ShowType::Photo,
         8,
         {"sup_21000_anim_A.png@0.50", "sup_21000_anim_B.png@2.60", "sup_21000_anim_A.png@4.70",
          "sup_21000_anim_A.png@7.50"},
         {}},
        // Each pose of the arena's horse fades in over the last, one a second.
        {"horse",
         34,
         20,
         ShowType::Photo,
         3,
         {"sup_20210_anim_0.png@0.50", "sup_20210_anim_1.png@1.50", "sup_20210_anim_2.png@2.50"},
         {}},
    };
    for (const auto& [name, flag, back, showType, seconds, shown, expectedSounds, present, rests] : cases) {
        SCOPED_TRACE(name);
        view = add(Sprite::createRectangle(kView));
        place(present, kHidden);
        for (const auto& picture : shown)
            provide({picture.substr(0, picture.find('@'))});
        data.setEnableFlag(flag);
        sounds.take();
        title.backAction(name, back, *view, showType);
        EXPECT_EQ(watch(seconds), shown);
        EXPECT_EQ(sounds.take(), expectedSounds);
        if (*rests != '\0') {
            EXPECT_EQ(child(rests).getPosition(), kView.at(0.5f, 0.5f));
        }
        view->removeFromParent();
    }
}

// The pattern 6957: 6, 5 and 7, for 9 lies outside the grid; then back to the rest, up to its first row, and again.
TEST_F(ViewScriptTest, TheStarTracesThePatternAndSkipsWhatLiesOutsideIt) {
    data.setEnableFlag(15);
    const struct {
        int back;
        std::array<Vec2, 5> stops;
        Names sounds;
    } skies[] = {
        {120,
         {{{0.3184f, 0.4556f}, {0.6816f, 0.5924f}, {0.5f, 0.4556f}, {0.2f, 0.7292f}, {0.3184f, 0.4556f}}},
         {"shine.mp3", "shine.mp3"}},
        {12, {{{0.5372f, 0.6172f}, {0.748f, 0.694f}, {0.6426f, 0.6172f}, {0.4688f, 0.7708f}, {0.5372f, 0.6172f}}}, {}},
    };
    for (const auto& [back, stops, expected] : skies) {
        SCOPED_TRACE(back);
        view = add(Sprite::createRectangle(kView));
        provide({format("sup_%d_clip.png", back)});
        title.backAction("star", back, *view, ShowType::Play);
        const auto star = child(format("sup_%d_clip.png", back)).getChildren().at(0);
        frame(0);
        for (std::size_t stop = 0; stop < stops.size(); ++stop) {
            frame(std::array{0.8, 1.1, 1.1, 1.1, 1.4}[stop]);
            EXPECT_LT((star->getPosition() - kView.at(stops[stop])).length(), 0.01f) << "stop " << stop;
        }
        EXPECT_EQ(sounds.take(), expected);
        view->removeFromParent();
    }
}

TEST_F(ViewScriptTest, AnswersReplayAloudOnlyWhenEnlargedAndLeaveThePlayerAlone) {
    const struct {
        const char* name;
        double seconds;
        Names sounds;
        /// Heard also in a preview.
        Names always = {};
    } cases[] = {
        {"bell", 4, {"bell_3.mp3", "bell_3.mp3", "bell_3.mp3"}},
        {"compass", 2, {"gigigi_short.mp3", "gigigi_short.mp3"}},
        // The last cloud goes with a pop that every picture plays.
        {"ombrel_cloud_answer",
         6,
         {"nyu.mp3", "nyu.mp3", "nyu.mp3", "pop.mp3", "nyu.mp3", "nyu.mp3", "nyu.mp3", "pop.mp3"},
         {"pop.mp3"}},
        {"unknown", 2, {}},
    };
    for (const auto& [name, seconds, expected, always] : cases) {
        for (const auto showType : {ShowType::AnswerPreview, ShowType::Answer}) {
            view = add(Sprite::createRectangle(kView));
            place({"sup_201_cloud_0.png", "sup_201_cloud_1.png"}, kHidden);
            title.showAnswerAction(name, *view, showType);
            Names heard;
            std::optional<long> popped;
            for (long passed = 0; passed < std::lround(seconds / kFrameTime); ++passed) {
                frame();
                for (auto& sound : sounds.take()) {
                    popped = sound == "pop.mp3" ? std::optional(passed) : popped;
                    heard.push_back(std::move(sound));
                }
                // In a preview the pop that is heard is the last cloud's, which then fades out.
                if (showType == ShowType::AnswerPreview && popped &&
                    passed == *popped + std::lround(0.55 / kFrameTime)) {
                    EXPECT_EQ(child("sup_201_cloud_1.png").getOpacity(), 0);
                }
            }
            view->removeFromParent();
            EXPECT_EQ(heard, showType == ShowType::Answer ? expected : always) << name;
        }
    }
    EXPECT_TRUE(data.getTemporaryFlag("inputable").isNull());
}

TEST_F(ViewScriptTest, HintsShowTheirExtraPictures) {
    provide({"back_313.png", "sup_130_hint.png"});
    title.showHintAction("ikari", *view, ShowType::Hint);
    title.showHintAction("obje", *view, ShowType::Hint);
    title.showHintAction("chart", *view, ShowType::Hint);
    EXPECT_THAT(watch(2.2), ElementsAre("sup_130_hint.png@0.60", "back_313.png@1.20", "sup_130_hint.png@1.80"));
    EXPECT_EQ(child("back_313.png").getRotation(), 180);
    EXPECT_EQ(view->getChildren().size(), 2U);
}

TEST_F(ViewScriptTest, APictureOnTheCloseUpsClipLiesExactlyOverItsItem) {
    provide({"kettle.png", "lid.png"});
    install({.items = {{"1", VariantMap{{"name", "kettle.png"}}}}});
    data.setShowingItemID(1);
    const auto closeUp = add(PopUpLayer::create());
    const auto lid = Kit::createSpriteOnClip("lid.png", *closeUp, kShown);
    for (const Vec2 corner : {Vec2(), kView.at(1, 1)})
        EXPECT_LT((lid->convertToWorldSpace(corner) - closeUp->itemSprite->convertToWorldSpace(corner)).length(), 0.01);
}

TEST_F(ViewScriptTest, TheKettleSteamsOnInTheRoomAndInTheHand) {
    data.setShowingItemID(16);
    const auto closeUp = add(PopUpLayer::create());
    title.itemBackAction("yakan", *closeUp);
    BaseActionManager::createSmoke(*view, 14);
    wait(20);
    EXPECT_EQ(closeUp->itemSprite->getChildren().size(), 1U);
    ASSERT_EQ(view->getChildren().size(), 1U);
    EXPECT_EQ(view->getChildren().front()->getPosition(), kView.at(0.8516f, 0.6888f));
}

TEST_F(ViewScriptTest, CloseUpScriptsPlayWithAndWithoutTheirPictures) {
    const struct {
        const char* key;
        /// Until the callback.
        double seconds;
        Names sounds;
        Names pictures;
    } cases[] = {
        // Three changes of 0.4 s, each with 0.5 s after it.
        {"use_opener",
         2.7,
         {"p.mp3", "twist.mp3", "cork.mp3"},
         {"bottle_anim_0.png", "bottle_anim_1.png", "bottle_anim_2.png"}},
        {"answer_box_1", 2, {"box.mp3"}, {"box_1_anim_0.png", "box_1_anim_1.png"}},
        // The pen fades in and waits for 1 s, rubs for 2.24 s and fades out over 0.6 s; then 0.6 s.
        {"use_pencil", 4.44, {"p.mp3", "pen.mp3"}, {"anim_pen.png", "hint.png"}},
        {"anim_pencil", 4.44, {"pen.mp3"}, {}},
        {"use_box", 0, {"p.mp3"}, {}},
        {"", 0, {}, {}},
    };
    data.setShowingItemID(16);
    for (const auto& [key, seconds, expected, pictures] : cases) {
        for (const auto& provided : {Names(), pictures}) {
            SCOPED_TRACE(key);
            provide(provided);
            const auto closeUp = add(PopUpLayer::create());
            wait(1);
            sounds.take();
            reports.clear();
            title.itemAction(key, *closeUp, report());
            frame(0);
            int frames = 0;
            for (; reports.empty() && frames < 600; ++frames) {
                if (frames == std::lround(0.2 / kFrameTime) && !provided.empty()) {
                    // Each comes in over a fade.
                    const auto& first = provided.front();
                    const auto onItem = closeUp->itemSprite->getChildByName(first);
                    const auto picture = onItem ? onItem : closeUp->baseSprite->getChildByName(first);
                    ASSERT_NE(picture, nullptr) << first;
                    EXPECT_GT(picture->getOpacity(), 0) << first;
                    EXPECT_LT(picture->getOpacity(), 255) << first;
                }
                frame();
            }
            // A missing picture takes its steps with it.
            if (provided == pictures) {
                EXPECT_NEAR(frames * kFrameTime, seconds, 0.05);
            }
            wait(1);
            EXPECT_THAT(reports, ElementsAre(true));
            EXPECT_EQ(sounds.take(), expected);
            for (const auto& name : provided) {
                const auto onItem = closeUp->itemSprite->getChildByName(name);
                const auto picture = onItem ? onItem : closeUp->baseSprite->getChildByName(name);
                ASSERT_NE(picture, nullptr) << name;
                EXPECT_EQ(picture->getOpacity(), name == provided.back() ? 255 : 0) << name;
            }
            closeUp->removeFromParent();
        }
    }
}

} // namespace
} // namespace ombrel
