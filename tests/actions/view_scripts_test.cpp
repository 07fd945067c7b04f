// The scripts that dress backs, hints, answers and close-ups.
#include <cmath>
#include <set>

#include "actions/stage_test.h"
#include "interaction/pop_up_layer.h"
#include "sprites/escape_stage_sprite.h"
#include "sprites/finger_sprite.h"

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
                           {"10030", puzzle("pattern", "497")},
                           {"210120", puzzle("useInput", "2901")}},
                 .items = {{"16", puzzle("labelSupplements", "ABA")}}});
    }

    bool isDecoratedBy(const std::string& name, ShowType showType = ShowType::Play) {
        const auto fresh = Sprite::createRectangle(kView);
        fresh->addChild(Node::create());
        fresh->getChildren().front()->setName("sup_1_clock_hand.png");
        title.backAction(name, 1, *fresh, showType);
        return fresh->getChildren().size() > 1 || fresh->getNumberOfRunningActions() > 0;
    }

    /// The view's pictures in the order in which they become fully shown, over that time.
    Names watch(double seconds) {
        Names seen;
        std::set<const Node*> shown;
        for (auto left = std::lround(seconds / kFrameTime); left > 0; --left) {
            frame();
            for (const auto& picture : view->getChildren())
                if (picture->getOpacity() < 255)
                    shown.erase(picture.get());
                else if (shown.insert(picture.get()).second)
                    seen.push_back(picture->getName());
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
}

TEST_F(ViewScriptTest, DecorationsSpellOutTheirAnswersOverAndOver) {
    const struct {
        const char* name;
        float flag;
        int back;
        double seconds;
        Names shown;
    } cases[] = {
        // The ringer rings the tune, and between two tellings rests with both hands down.
        {"lookHands",
         25,
         1012,
         13.5,
         {"sup_1012_anim_1.png", "sup_1012_anim_1.png", "sup_1012_anim_0.png", "sup_1012_anim_1.png"}},
        {"smoke", 39, 21, 13, {"sup_21_smoke_2.png", "sup_21_smoke_0.png", "sup_21_smoke_1.png", "sup_21_smoke_2.png"}},
        {"puppet",
         50,
         21000,
         8,
         {"sup_21000_anim_A.png", "sup_21000_anim_B.png", "sup_21000_anim_A.png", "sup_21000_anim_A.png"}},
    };
    for (const auto& [name, flag, back, seconds, shown] : cases) {
        view = add(Sprite::createRectangle(kView));
        provide(shown);
        data.setEnableFlag(flag);
        title.backAction(name, back, *view, ShowType::Photo);
        EXPECT_EQ(watch(seconds), shown);
    }
    EXPECT_THAT(sounds.take(), IsEmpty());
}

TEST_F(ViewScriptTest, TheStarTracesThePatternAndSkipsWhatLiesOutsideIt) {
    data.setEnableFlag(15);
    title.backAction("star", 120, *view, ShowType::Play);
    const auto star = child("sup_120_clip.png").getChildren().at(0);
    frame(0);
    const std::pair<double, Vec2> stops[] = {
        {0.8, {0.5f, 0.5924f}}, {1.1, {0.5f, 0.4556f}}, {1.1, {0.2f, 0.7292f}}, {1.4, {0.5f, 0.5924f}}};
    for (const auto& [seconds, place] : stops) {
        frame(seconds);
        EXPECT_LT((star->getPosition() - kView.at(place)).length(), 0.01f);
    }
    EXPECT_THAT(sounds.take(), ElementsAre("shine.mp3", "shine.mp3"));
}

TEST_F(ViewScriptTest, AnswersReplayAloudOnlyWhenEnlargedAndLeaveThePlayerAlone) {
    const struct {
        const char* name;
        double seconds;
        Names sounds;
    } cases[] = {
        {"bell", 4, {"bell_3.mp3", "bell_3.mp3", "bell_3.mp3"}},
        {"compass", 2, {"gigigi_short.mp3", "gigigi_short.mp3"}},
        {"ombrel_cloud_answer", 3.5, {"nyu.mp3", "nyu.mp3", "nyu.mp3", "pop.mp3"}},
        {"unknown", 2, {}},
    };
    for (const auto& [name, seconds, expected] : cases) {
        for (const auto showType : {ShowType::AnswerPreview, ShowType::Answer}) {
            view = add(Sprite::createRectangle(kView));
            place({"sup_201_cloud_0.png", "sup_201_cloud_1.png"}, kHidden);
            title.showAnswerAction(name, *view, showType);
            wait(seconds);
            view->removeFromParent();
            EXPECT_EQ(sounds.take(), showType == ShowType::Answer ? expected : Names()) << name;
        }
    }
    EXPECT_TRUE(data.getTemporaryFlag("inputable").isNull());
}

TEST_F(ViewScriptTest, HintsShowTheirExtraPictures) {
    provide({"back_313.png", "sup_130_hint.png"});
    title.showHintAction("ikari", *view, ShowType::Hint);
    title.showHintAction("obje", *view, ShowType::Hint);
    EXPECT_THAT(watch(2.2), ElementsAre("sup_130_hint.png", "back_313.png", "sup_130_hint.png"));
    EXPECT_EQ(child("back_313.png").getRotation(), 180);
}

// The chart takes taps, not a drag: its hint presses the route's squares one at a time, in order, and the boat sails
// along behind the finger.
TEST_F(ViewScriptTest, TheChartsHintTapsTheRouteASquareAtATime) {
    provide({"finger_hint.png", "sup_211_wake.png"});
    place({"sup_211_moored_boat.png"});
    title.showHintAction("chart", *view, ShowType::Hint);
    const Vec2 anchor = view->getContentSize().at({154.0f / 680, 1 - 660.0f / 1020});
    const Vec2 side = view->getContentSize().at({124.0f / 680, 124.0f / 1020});
    const auto squareUnder = [&](const Node& finger) {
        // A finger stands off its square's middle towards its own corner, by a tenth of the view's width.
        const Vec2 point =
            finger.getPosition() - dynamic_cast<const FingerSprite&>(finger).getSigns() * (kView.width * 0.1f);
        const int column = static_cast<int>(std::lround((point.x - anchor.x) / side.x));
        const int row = 3 - static_cast<int>(std::lround((point.y - anchor.y) / side.y));
        return row * 4 + column;
    };
    const auto boatSquare = [&] {
        const Vec2 offset = child("sup_211_moored_boat.png").getPosition() - view->getContentSize().center();
        return (3 - static_cast<int>(std::lround(offset.y / side.y))) * 4 +
               static_cast<int>(std::lround(offset.x / side.x));
    };
    // Sun, cloud, fish, crown, drop, heart, and again from the start.
    const std::vector<int> route{13, 9, 5, 6, 7, 11};
    std::vector<int> pressed;
    for (int frames = 0; frames < 60 * 16 && pressed.size() < 2 * route.size(); ++frames) {
        frame();
        std::vector<const Node*> fingers;
        for (const auto& picture : view->getChildren())
            if (picture->getName() == "finger" && picture->getOpacity() > 0)
                fingers.push_back(picture.get());
        ASSERT_LE(fingers.size(), 1U) << "after " << frames << " frames";
        if (fingers.empty() || (!pressed.empty() && pressed.back() == squareUnder(*fingers.front())))
            continue;
        // The boat waits on the square before, or on the anchor for the first.
        const std::size_t step = pressed.size() % route.size();
        EXPECT_EQ(boatSquare(), step == 0 ? 12 : route[step - 1]) << "at step " << pressed.size();
        pressed.push_back(squareUnder(*fingers.front()));
    }
    std::vector<int> twice = route;
    twice.insert(twice.end(), route.begin(), route.end());
    EXPECT_EQ(pressed, twice);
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
        Names sounds;
        Names pictures;
    } cases[] = {
        {"use_opener",
         {"p.mp3", "twist.mp3", "cork.mp3"},
         {"bottle_anim_0.png", "bottle_anim_1.png", "bottle_anim_2.png"}},
        {"answer_box_1", {"box.mp3"}, {"box_1_anim_0.png", "box_1_anim_1.png"}},
        {"use_pencil", {"p.mp3", "pen.mp3"}, {"anim_pen.png", "hint.png"}},
        {"anim_pencil", {"pen.mp3"}, {}},
        {"use_box", {"p.mp3"}, {}},
        {"", {}, {}},
    };
    data.setShowingItemID(16);
    for (const auto& [key, expected, pictures] : cases) {
        for (const auto& provided : {Names(), pictures}) {
            SCOPED_TRACE(key);
            provide(provided);
            const auto closeUp = add(PopUpLayer::create());
            wait(1);
            sounds.take();
            reports.clear();
            title.itemAction(key, *closeUp, report());
            wait(5);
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
