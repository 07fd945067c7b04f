// The scripts of taps on the room view.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "actions/stage_test.h"
#include "core/common.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/particle_system.h"
#include "interaction/answer_manager.h"
#include "screens/clear_scene.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Names withExtension(const char* stems, const char* extension) {
    auto names = Common::splitString(stems, " ");
    for (auto& name : names)
        name += extension;
    return names;
}

/// What a script does to one thing, or a sound it plays, as the Part's storyboards are written: "+name" fades it in
/// and "-name" out, "~name" moves, turns or scales it, "♪name" plays that sound and "done" is the report. Each comes
/// with the seconds from the tap at which it starts and, but for a sound or the report, at which it ends. Names are
/// pictures and sounds without their extensions. Where a thing is left is written "^name z" for its z order among
/// its siblings, and "@name x y" for its place in fractions of the view.
struct Step {
    std::string kind;
    std::string name;
    double start = 0;
    double end = 0;

    friend std::ostream& operator<<(std::ostream& stream, const Step& step) {
        stream << step.kind << step.name << " " << step.start;
        if (step.kind == "+" || step.kind == "-" || step.kind == "~")
            stream << "-" << step.end;
        return stream;
    }
};

/// "+a 0-0.5; ♪b 1.1; done 3.2".
std::vector<Step> readSteps(const std::string& text) {
    std::vector<Step> steps;
    for (auto item : Common::splitString(text, ";")) {
        std::istringstream words(item);
        std::string head;
        std::string times;
        words >> head >> times;
        if (head.empty())
            continue;
        Step step;
        if (head.starts_with("^") || head.starts_with("@")) {
            std::string y;
            words >> y;
            step = {head.substr(0, 1), head.substr(1), std::stod(times), y.empty() ? 0 : std::stod(y)};
            steps.push_back(step);
            continue;
        }
        const std::size_t kindLength = head.starts_with("♪") ? std::string("♪").size() : head == "done" ? 4 : 1;
        step.kind = head.substr(0, kindLength);
        step.name = head.substr(kindLength);
        const auto dash = times.find('-', 1);
        step.start = std::stod(times.substr(0, dash));
        step.end = dash == std::string::npos ? step.start : std::stod(times.substr(dash + 1));
        steps.push_back(step);
    }
    return steps;
}

std::string stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

/// Watches every named node under the view, frame by frame, and writes down what changes.
class StepRecorder {
public:
    explicit StepRecorder(Node& view) : view(view) { look(0); }

    void look(double now) {
        std::map<const Node*, Track> seen;
        Common::recursive(view, [&](Node& node) {
            if (node.getName().empty())
                return;
            const Pose pose{node.getOpacity(), node.getPosition(), node.getRotation(), node.getScaleX(),
                            node.getScaleY()};
            auto track = tracks.extract(&node);
            if (track.empty() || track.mapped().name != node.getName()) {
                seen[&node] = {node.getName(), pose};
                return;
            }
            Track& was = track.mapped();
            notice(was, pose, now);
            seen[&node] = std::move(was);
        });
        tracks = std::move(seen);
    }

    void sound(const std::string& name, double now) { steps.push_back({"♪", stem(name), now, now}); }
    /// Also ends what is still under way.
    void done(double now) {
        for (auto& [node, track] : tracks)
            for (auto* open : {&track.fade, &track.motion})
                if (*open)
                    steps.push_back(*std::exchange(*open, std::nullopt));
        steps.push_back({"done", "", now, now});
    }

    std::vector<Step> steps;

private:
    struct Pose {
        int opacity = 0;
        Vec2 position;
        float rotation = 0;
        float scaleX = 0;
        float scaleY = 0;
        bool sameMotion(const Pose& other) const {
            return position == other.position && rotation == other.rotation && scaleX == other.scaleX &&
                   scaleY == other.scaleY;
        }
    };
    struct Track {
        std::string name;
        Pose pose;
        /// The fade or move under way, if any.
        std::optional<Step> fade;
        std::optional<Step> motion;
        int stillFrames = 0;
    };

    void notice(Track& track, const Pose& pose, double now) {
        const int from = track.pose.opacity;
        if (pose.opacity != from) {
            const std::string kind = pose.opacity > from ? "+" : "-";
            if (track.fade && track.fade->kind != kind)
                steps.push_back(*std::exchange(track.fade, std::nullopt));
            if (!track.fade)
                track.fade = Step{kind, stem(track.name), now, now};
            track.fade->end = now;
            if (pose.opacity == 0 || pose.opacity == 255)
                steps.push_back(*std::exchange(track.fade, std::nullopt));
        }
        if (!pose.sameMotion(track.pose)) {
            if (!track.motion)
                track.motion = Step{"~", stem(track.name), now, now};
            track.motion->end = now;
            track.stillFrames = 0;
        } else if (track.motion && ++track.stillFrames == 2) {
            steps.push_back(*std::exchange(track.motion, std::nullopt));
        }
        track.pose = pose;
    }

    Node& view;
    std::map<const Node*, Track> tracks;
};

struct Storyboard {
    const char* name;
    const char* key;
    int back;
    /// As the Part lists them. Steps at one moment may come in any order.
    const char* steps;
    /// Pictures that the script paints on others, and so never fades, and pictures that it finds on the view.
    const char* painted = "";
    const char* present = "";
    /// Set before the tap.
    int flag = 0;
    /// The answer of the back's "useInput".
    const char* answer = "";
    /// From this moment on, another storyboard that the script hands over to may add steps of its own (the stage
    /// change, the ending), and play these sounds.
    double leadsOn = -1;
    const char* laterSounds = "";
};

// clang-format off
const Storyboard kStoryboards[] = {
    {"Rod", "use_rod", 3010,
     "♪p 0; ♪pochan 0; +sup_3010_anim_0 0-0.5; "
     "♪rope 1.1; +sup_3010_anim_1 1.1-1.5; -sup_3010_anim_0 1.5; "
     "♪bashaa 2.2; +sup_3010_anim_2 2.2-2.6; -sup_3010_anim_1 2.6; ♪pinpon 3.2; done 3.2"},
    {"ChestKey", "use_key_3", 3220,
     "♪p 0; +sup_3220_anim_0 0-0.5; ♪key_0 1.1; +sup_3220_anim_1 1.1-1.5; -sup_3220_anim_0 1.5; "
     "+back_322 2.2-2.7; ♪bohu 3.4; +sup_322_after 3.4-3.9; ♪pinpon 4.4; done 4.4"},
    {"DoorKey", "use_key_0", 220,
     "♪p 0; +sup_220_anim_0 0-0.5; ♪key_0 1.1; +sup_220_anim_1 1.1-1.5; -sup_220_anim_0 1.5",
     "back_22 sup_22_open back_3", "", 0, "", 2.2, "door walk opening_3"},
    {"Gear", "use_gear_1", 120, "♪p 0; +sup_120_gear_1 0-0.5; ♪pinpon 1; done 1"},
    {"SecondGear", "use_gear_1", 120,
     "♪p 0; +sup_120_gear_1 0-0.5; ♪batan 1; +sup_120_after 1-1.5; ♪pinpon 2; done 2",
     "sup_120_hand sup_120_clip sup_120_dial sup_120_cover", "", 18},
    {"Bill", "use_bill", 21002,
     "♪p 0; +sup_21002_bill 0-0.5; +back_2100 1-1.5; ♪batan 2.1; +sup_2100_after 2.1-2.6; ♪pinpon 3.2; done 3.2",
     "sup_2100_bill"},
    {"StarInTheCompass", "use_star_0", 3221,
     "♪p 0; +sup_3221_anim_0 0-0.5; ♪batan 1; +sup_3221_after 1-1.5; ♪pinpon 2.1; done 2.1",
     "sup_3221_needle sup_3221_cover"},
    // The star is given, which takes 1.2 s, and Ombrel eats it.
    {"StarForOmbrel", "use_star_1", 30,
     "♪p 0; +sup_30_star 0-0.6; ~sup_30_star 0.6-1.2; "
     "♪ombrel 1.5; +sup_30_ombrel_1 1.5; -sup_30_ombrel_0 1.5-1.9; -sup_30_star 1.5-1.9; "
     "♪paku 2.5; +sup_30_ombrel_2 2.5; -sup_30_ombrel_1 2.5-2.9; "
     "+blackName 3.5-4.1; ♪shine 4.1; -sup_30_ombrel_2 4.9; +sup_30_ombrel_3 4.9; -blackName 4.9-5.5; "
     "♪pinpon 6.1; done 6.1",
     "", "sup_30_ombrel_0"},
    // The knife's swing takes 0.6 s.
    {"Knife", "use_knife", 1000,
     "♪p 0; +sup_1000_knife 0-0.5; ~sup_1000_knife 1.1-1.7; ♪sword_2 1.4; +back_100 2.1-2.6; "
     "♪fall 3.1; +sup_100_after 3.1-3.6; ♪pinpon 4.1; done 4.1"},
    {"Brush", "use_brush", 10120,
     "♪p 0; +sup_10120_brush 0-0.5; "
     "~sup_10120_brush 1.1-1.9; ♪pochan 1.1; ♪pochan 1.6; +sup_10120_anim_0 1.8-2.1; "
     "-sup_10120_brush 2.5-2.9; +back_1012 3.5-4; ♪shine 4.5; +sup_1012_after 4.5-5; ♪pinpon 5.6; done 5.6",
     "sup_1012_eye"},
    {"Horse", "use_horse", 20210, "♪p 0; +sup_20210_after 0-0.5; ♪pinpon 1; done 1"},
    {"Snail", "use_snail", 21010,
     "♪p 0; +sup_21010_anim_0 0-0.5; ♪gii 1; +sup_21010_anim_1 1-1.6; ♪gii 2.2; +sup_21010_anim_2 2.2-2.8; "
     "+sup_21010_anim_3 3.5-4; ♪pinpon 4.6; done 4.6"},
    {"Lever", "use_lever", 312,
     "♪p 0; +sup_312_anim_0 0-0.5; ♪konkon 1; +sup_312_anim_1 1-1.5; -sup_312_anim_1 2.1-2.6; "
     "+back_31 3.2-3.7; ♪arrow 4.2; +sup_31_after 4.2-4.7; ♪pinpon 5.3; done 5.3"},
    {"Bucket", "use_bucket", 131,
     "♪p 0; +sup_131_bucket_0 0-0.5; ~sup_131_bucket_0 0.5-0.8; ~sup_131_bucket_0 1.4-1.6; "
     "♪bashaa 1.6; -sup_131_bucket_0 1.6-1.9; +sup_131_bucket_1 1.6-1.7; "
     "+sup_131_anim_0 2.5-2.8; -sup_131_bucket_1 3.8-4.3; ♪pinpon 4.9; done 4.9; "
     "^sup_131_bucket_0 1; ^sup_131_bucket_1 1; @sup_131_bucket_0 0.5 0.512"},
    {"Handle", "use_handle", 1210,
     "♪p 0; +sup_1210_anim_0 0-0.5; ♪batan 1; +sup_1210_anim_1 1-1.52; -sup_1210_anim_0 1.52; "
     "♪gigigi 2.04; +sup_1210_anim_2 2.04-2.56; "
     "♪gigigi 3.08; +sup_1210_anim_3 3.08-3.6; -sup_1210_anim_2 3.6; "
     "♪gigigi 4.12; +sup_1210_anim_4 4.12-4.64; -sup_1210_anim_3 4.64; "
     "♪gigigi 5.16; -sup_1210_anim_4 5.16-5.68; +sup_121_after 6.28-6.78; ♪pinpon 7.38; done 7.38"},
    {"Thread", "use_thread", 1010,
     "♪p 0; +back_101 0-0.5; +blackName 1.1-1.6; +sup_101_after 2.2; ♪sa 2.2; ♪sa 2.65; ♪sa 3.1; "
     "-blackName 3.55-4.05; ♪pinpon 4.55; done 4.55",
     "sup_101_thread"},
    {"Candle", "use_candle", 213, "♪p 0; +sup_213_after 0-0.5; ♪pinpon 1; done 1"},
    // The four screws take 9 s.
    {"Driver", "use_driver", 20211,
     "♪p 0; +sup_20211_driver 0-0.5; ♪kacha_2 0.8; ~sup_20211_driver 0.8-1.4; +sup_20211_hole_0 1.4-1.7; "
     "~sup_20211_driver 2-2.6; ♪kacha_2 2.9; ~sup_20211_driver 2.9-3.5; ~sup_20211_driver 4.1-4.7; "
     "♪kacha_2 5; ~sup_20211_driver 5-5.6; ~sup_20211_driver 6.2-6.8; ♪kacha_2 7.1; ~sup_20211_driver 7.1-7.7; "
     "+sup_20211_hole_3 7.7-8; -sup_20211_driver 8.3-8.9; ~sup_20211_driver 8.3-8.9; "
     "♪batan 9.3; +sup_20211_anim_0 9.3-9.7; ♪page 10.3; +sup_20211_anim_1 10.3-10.8; ♪pinpon 11.4; done 11.4"},
    {"Spring", "use_spring", 22200,
     "♪p 0; +sup_22200_anim_0 0-0.5; ♪gigigi_short 1; +sup_22200_anim_1 1-1.4; "
     "♪gigigi_short 1.9; +sup_22200_anim_2 1.9-2.3; ♪gigigi_short 2.8; +sup_22200_anim_3 2.8-3.2; "
     "+sup_2220_after 3.7-4.2; ♪gigigi 4.8; +sup_2220_score 4.8-5.3; ♪pinpon 5.9; done 5.9"},
    {"Pliers", "use_pliers", 3030,
     "♪p 0; +sup_3030_pliers_0 0-0.5; "
     "~sup_3030_pliers_0 0.9-1; ~sup_3030_pliers_1 0.9-1; ♪stone-break 0.9; -sup_3030_pliers_0 0.9-1; "
     "+sup_3030_pliers_1 0.9; ♪chain 1.6; -sup_3030_pliers_1 1.6-2; +sup_3030_anim_0 1.6-1.9; "
     "+sup_3_anim_0 2.6-3.1; ♪wave_short 3.6; +sup_3_anim_1 3.6-4.2; +sup_303_after 4.8-5.4; ♪pinpon 6; done 6; "
     "^sup_3030_pliers_1 1"},
    // The feather drifts and swings as one move.
    {"Feather", "use_feather", 122,
     "♪p 0; +sup_122_feather 0-0.5; ~sup_122_feather 1.1-3.26; ♪sa 1.28; ♪sa 2; ♪sa 2.72; "
     "+sup_122_after 2.7-3.1; -sup_122_feather 3.3-3.7; ♪pinpon 4.2; done 4.2; @sup_122_feather 0.327 0.1458"},
    {"WoodHammer", "use_woodhammer", 1211,
     "♪p 0; +sup_1211_hammer 0-0.5; ~sup_1211_hammer 1-1.3; ♪swing_0 1.5; ~sup_1211_hammer 1.5-1.7; "
     "♪stone-break 1.7; +sup_1211_after 1.7-1.9; ~sup_1211_hammer 1.9-2.2; -sup_1211_hammer 2.5-3; "
     "+sup_1211_after_1 3.6-4.1; ♪pinpon 4.6; done 4.6; @sup_1211_hammer 0.9668 0.3802"},
    {"IronHammer", "use_ironhammer", 200,
     "♪p 0; ♪page_1 0; +sup_200_anim_0 0-0.5; +sup_200_hammer 0.95-1.45; +sup_200_nail_0 0.95-1.45; "
     "~sup_200_hammer 1.85-2.65; ♪kon 1.95; ♪kon 2.35; "
     "~sup_200_hammer 3.15-3.55; +sup_200_nail_1 3.15-3.65; ~sup_200_hammer 4.05-4.85; ♪kon 4.15; ♪kon 4.55; "
     "-sup_200_hammer 5.35-5.85; ♪pinpon 6.35; done 6.35; ^sup_200_hammer 1; @sup_200_hammer 0.9453 0.5234"},
    {"MatchAtTheCandle", "use_match_0", 213,
     "♪p 0; +sup_213_match 0-0.5; ~sup_213_match 0.5-0.9; ~sup_213_match 1.2-1.72; "
     "♪huo 2.02; +sup_213_anim_0 2.02-2.52; -sup_213_match 3.02-3.52; "
     "♪batan 4.02; +sup_213_anim_1 4.02-4.42; -sup_213_anim_0 4.42; +back_21 5.02-5.52; "
     "♪swing_short 6.12; +sup_21_after 6.12-6.62; ♪pinpon 7.22; done 7.22; ^sup_213_match 1; @sup_213_match 0.5 0.5391",
     "sup_21_anim_0"},
    {"MatchAtTheStove", "use_match_1", 320,
     "♪p 0; +sup_320_match 0-0.5; ~sup_320_match 0.5-1.02; ♪huo 1.32; -sup_320_match 1.82-2.32; "
     "♪pinpon 2.82; done 2.82; ^sup_320_match 1; @sup_320_match 0.5117 0.3398"},
    // The view shakes from side to side, by 1 % of its width, as the boat's view comes in; the ending starts
    // 1.8 s into the waves.
    {"LastMatch", "use_match_2", 310,
     "♪p 0; +sup_310_match 0-0.5; ~sup_310_match 0.5-0.9; ~sup_310_match 1.2-1.72; "
     "♪huo 2.02; -sup_310_match 2.32-2.72; ♪takibi 2.72; +back_3 3.92-4.42; "
     "♪gogogo 8.72; ~view 8.72-10.72; +back_31 10.22-10.72; -back_3 10.72; "
     "♪wave_short 11.32; +sup_31_anim_0 11.32-11.82; +sup_31_anim_1 12.32-12.82; "
     "♪wave_short 13.32; +sup_31_anim_2 13.32-13.82; +sup_31_anim_3 14.32-14.82; "
     "^sup_310_match 1; @sup_310_match 0.5 0.5; ^back_3 1; ^back_31 1",
     "", "", 0, "", 13.12},
    {"MatchElsewhere", "use_match_3", 131, "♪p 0; ♪pinpon 0; done 0"},
    {"AnyOtherItem", "use_umbrella", 1, "♪p 0; ♪pinpon 0; done 0"},
    {"Bell", "anim_bell_2", 110, "♪bell_3 0; ~sup_110_bell_2 0-0.8; done 0.8", "", "sup_110_bell_2"},
    {"Needle", "anim_compass_1", 3221, "♪gigigi_short 0; ~sup_3221_needle 0-0.4; done 0.4", "", "sup_3221_needle"},
    {"Bells", "answer_bell", 110, "", "back_11 sup_11_open back_2", "", 0, "", 0, "door walk opening_2"},
    {"Compass", "answer_compass", 3221,
     "♪batan 0; +sup_3221_anim_0 0-0.5; ♪shine 1; +sup_3221_anim_1 1-1.4; -sup_3221_anim_0 1.4; "
     "+back_3221 1.9-2.4; done 3; ^sup_3221_anim_0 1; ^sup_3221_anim_1 1; ^back_3221 1"},
    {"Dialogue", "answer_cloud", 201,
     "-sup_201_cloud_4 0-0.5; ♪gasagoso 1; ~sup_201_cover_1 1-2.5; ~sup_201_ombrel 1-2.5; "
     "+blackName 3-3.6; ♪up 3.6; +sup_201_after 4.4; -blackName 4.4-5.1; done 5.6; ^sup_201_after 3",
     "", "sup_201_cover_1 sup_201_ombrel sup_201_cloud_4", 0, "10110"},
};
// clang-format on

class StoryboardTest : public StageTest, public testing::WithParamInterface<Storyboard> {
protected:
    StoryboardTest() {
        const auto& board = GetParam();
        if (*board.answer != 0)
            install({.backs = {{std::to_string(board.back), puzzle("useInput", board.answer)}}});
        data.setNowBack(board.back, ReplaceType::None);
        data.reloadNowBack();
        if (board.flag != 0)
            data.setEnableFlag(static_cast<float>(board.flag));
        view->setName("view");
    }

    /// Plays the script to its report, and answers what it did.
    std::vector<Step> play() {
        title.touchAction(GetParam().key, *view, report());
        StepRecorder recorder(*view);
        double now = 0;
        const auto look = [&] {
            for (const auto& name : sounds.take())
                recorder.sound(name, now);
            recorder.look(now);
        };
        frame(0);
        look();
        while (reports.empty() && now < 30) {
            frame();
            now += kFrameTime;
            look();
        }
        recorder.done(now);
        return recorder.steps;
    }

    std::vector<Step> expected() const { return readSteps(GetParam().steps); }
};

TEST_P(StoryboardTest, PlaysItsStepsAsTheyAreWritten) {
    const auto& board = GetParam();
    auto steps = expected();
    Names pictures = withExtension(board.painted, ".png");
    for (const auto& step : steps)
        if (step.kind != "♪" && step.kind != "done" && step.kind != "^" && step.kind != "@" && step.name != "view")
            pictures.push_back(step.name + ".png");
    provide(pictures);
    if (*board.present != 0)
        place(withExtension(board.present, ".png"));

    auto observed = play();
    std::map<std::string, const Node*> left;
    Common::recursive(*view, [&](Node& node) { left.try_emplace(stem(node.getName()), &node); });
    for (const auto& name : pictures)
        EXPECT_TRUE(left.contains(stem(name))) << name << " is not on the view";
    for (const auto& step : steps) {
        const auto found = left.find(step.name);
        if (step.kind == "^" && found != left.end()) {
            EXPECT_EQ(found->second->getLocalZOrder(), static_cast<int>(step.start)) << step.name;
        } else if (step.kind == "@" && found != left.end()) {
            const Vec2 place = found->second->getPosition();
            EXPECT_NEAR(place.x / kView.width, step.start, 1e-3) << step.name;
            EXPECT_NEAR(place.y / kView.height, step.end, 1e-3) << step.name;
        }
    }
    std::erase_if(steps, [](const Step& step) { return step.kind == "^" || step.kind == "@"; });
    // A step is seen at the first frame at or after its moment.
    constexpr double kLeeway = 1.5 * kFrameTime;
    std::vector<Step> missing;
    for (const auto& step : steps) {
        const auto found = std::ranges::find_if(observed, [&](const Step& seen) {
            return seen.kind == step.kind && seen.name == step.name && std::abs(seen.start - step.start) < kLeeway &&
                   std::abs(seen.end - step.end) < kLeeway;
        });
        if (found == observed.end())
            missing.push_back(step);
        else
            observed.erase(found);
    }
    if (board.leadsOn >= 0)
        std::erase_if(observed, [&](const Step& seen) { return seen.start > board.leadsOn - kLeeway; });
    else
        EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(missing, IsEmpty()) << "steps of the storyboard that were not played";
    EXPECT_THAT(observed, IsEmpty()) << "steps that the storyboard does not have";
}

TEST_P(StoryboardTest, PlaysItsSoundsWithoutAnyPicture) {
    Names wanted = Common::splitString(GetParam().laterSounds, " ");
    for (const auto& step : expected())
        if (step.kind == "♪")
            wanted.push_back(step.name);
    Names heard;
    for (const auto& step : play())
        if (step.kind == "♪")
            heard.push_back(step.name);
    EXPECT_THAT(heard, testing::UnorderedElementsAreArray(wanted));
    EXPECT_EQ(reports.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Title, StoryboardTest, testing::ValuesIn(kStoryboards),
                         [](const auto& row) { return row.param.name; });

using TouchScriptTest = StageTest;

TEST_F(TouchScriptTest, AKeyWithoutAScriptOnlyReports) {
    for (const auto* key : {"", "_", "get_knife", "walk_x", "an_x", "Anim_bell_1", "anim_horse_1", "anim_chart_13",
                            "answerx_bell", "answer_chart", "cloud"}) {
        SCOPED_TRACE(key);
        reports.clear();
        EXPECT_EQ(touch(key), 0);
        EXPECT_THAT(reports, ElementsAre(true));
        EXPECT_THAT(sounds.take(), IsEmpty());
    }
    title.touchAction("use_horse", *view, {});
    wait(2);
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "pinpon.mp3"));
}

TEST_F(TouchScriptTest, AScriptThatIsCutShortReportsFalseOnce) {
    const std::function<void()> interruptions[] = {[&] { view->stopAllActions(); }, [&] { view->removeFromParent(); }};
    for (const auto& interrupt : interruptions) {
        reports.clear();
        title.touchAction("use_rod", *view, report());
        wait(1);
        interrupt();
        wait(5);
        EXPECT_THAT(reports, ElementsAre(false));
    }
}

TEST_F(TouchScriptTest, OnlyTheSecondGearAssemblesTheClock) {
    provide({"sup_120_after.png", "sup_120_clip.png", "sup_120_dial.png"});
    data.setEnableFlag(18);
    touch("use_gear_1");
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "batan.mp3", "pinpon.mp3"));
    EXPECT_NE(child("sup_120_after.png").getChildByName("sup_120_clip.png")->getChildByName("sup_120_dial.png"),
              nullptr);

    data.setEnableFlag(19);
    touch("use_gear_0");
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "pinpon.mp3"));
}

TEST_F(TouchScriptTest, TheBucketPutsTheHearthOut) {
    title.backAction("fire", 131, *view, ShowType::Play);
    wait(3);
    ASSERT_GT(view->getChildByName<ParticleSystem>("fire")->getParticleCount(), 0U);
    touch("use_bucket");
    EXPECT_THAT(view->getChildren(), IsEmpty());
}

TEST_F(TouchScriptTest, ASpeakerIsFoundInsideTheBacksClip) {
    data.setNowBack(7, ReplaceType::None);
    provide({"sup_7_clip.png", "sup_7_pig_2.png"});
    place({"sup_7_cloud_2.png"}, kHidden);
    const auto pig = Kit::createSpriteToCenter("sup_7_pig_2.png", *view, {});
    Kit::createClippingNodeToCenter("sup_7_clip.png", *view)->addChild(pig);

    title.touchAction("cloud_2_pig", *view, report());
    start(nullptr, 0.3);
    EXPECT_FLOAT_EQ(pig->getScaleX(), 1.1f);
    frame(0.3);
    EXPECT_EQ(child("sup_7_cloud_2.png").getOpacity(), 255);
    waitForReport();
    EXPECT_EQ(child("sup_7_cloud_2.png").getOpacity(), 0);
    EXPECT_THAT(sounds.take(), ElementsAre("pig.mp3", "nyu.mp3"));
}

TEST_F(TouchScriptTest, TheNeedleGoesOnceRoundToWhereItIs) {
    const struct {
        float rotation;
        int from, to;
        double seconds;
        float end;
    } cases[] = {{144, 2, 2, 0.6, 504}, {0, 0, 5, 0.6, 360}, {504, -1, 2, 0.6, 864}, {504, -1, 3, 0.4, 216}};
    place({"sup_3221_needle.png"});
    for (const auto& [rotation, from, to, seconds, end] : cases) {
        child("sup_3221_needle.png").setRotation(rotation);
        const auto turn = BaseActionManager::needleAction(*view, from, to, ShowType::Play);
        EXPECT_NEAR(turn->getDuration(), seconds, 1e-6);
        finish(turn);
        EXPECT_EQ(child("sup_3221_needle.png").getRotation(), end);
    }
}

TEST_F(TouchScriptTest, TheLastMatchLeadsToTheClearScene) {
    install({.otherStrings = {{"bgm_ending", "opening_1.mp3"}}});
    provide({"back_3.png", "back_31.png", "sup_31_anim_0.png"});
    title.touchAction("use_match_2", *view, report());
    view.reset();
    wait(14);
    EXPECT_FALSE(Director::getInstance().isChangingScene());
    wait(1);
    EXPECT_TRUE(Director::getInstance().isChangingScene());
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3", "huo.mp3", "takibi.mp3", "gogogo.mp3", "wave_short.mp3",
                                           "wave_short.mp3", "opening_1.mp3"));
    wait(6);
    EXPECT_NE(dynamic_cast<ClearScene*>(&scene()), nullptr);
    EXPECT_EQ(reports.size(), 1U);
}

struct Choice {
    const char* name;
    const char* entered;
    const char* key;
    bool right;
    /// The question that is up afterwards.
    int cloud;
    const char* sounds;
    const char* answer = "101";
    bool ready = true;
};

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
    EXPECT_EQ(AnswerManager::getInstance().getPasscode(), choice.right ? entered : "");
    waitForReport();

    EXPECT_THAT(reports, ElementsAre(choice.right));
    EXPECT_EQ(sounds.take(), withExtension(choice.sounds, ".mp3"));
    EXPECT_EQ(child("sup_201_ombrel.png").getOpacity(), 255);
    for (int i = 0; const auto& cloud : clouds)
        EXPECT_EQ(child(cloud).getOpacity(), i++ == choice.cloud ? 255 : 0) << cloud;
    const bool complete = choice.right && entered.size() == 2;
    EXPECT_EQ(child("sup_201_choice_1.png").getScale(), complete ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Title, ChoiceTest, testing::ValuesIn(kChoices),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace ombrel
