// The hooks through which a title attaches its scripts to views and taps, and the kit that they are built from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actions/builder_options.h"
#include "core/types.h"
#include "engine/action/actions.h"
#include "engine/base/variant.h"
#include "engine/scene/sprite.h"

namespace ombrel {

class ClippingNode;
class ParticleSystem;
class PopUpLayer;
class StoryLayer;
struct FrameAnimation;

/// A hook that takes a callback calls it exactly once, unless it is empty: the screen stays blocked until then.
///
/// A builder makes its pictures and reads its nodes at once, and answers an action for any node to run. Where a
/// picture is missing the rest still plays. Times are seconds, and a `rate` is that of an ease.
class CustomActionManager {
public:
    CustomActionManager() = default;
    CustomActionManager(const CustomActionManager&) = delete;
    CustomActionManager& operator=(const CustomActionManager&) = delete;
    virtual ~CustomActionManager() = default;

    // Hooks (hooks.cpp). The keys come from the title's data; one that a hook does not know does nothing.

    /// The back that a game starts on.
    virtual int getDefaultBackNum() { return 1; }
    /// Reports false when there is no opening.
    virtual void openingAction(Node& view, const CompletionCallback& done);
    /// Decorates a back that has just been drawn. Both forms are called, in this order.
    virtual void backAction(const std::string& /*name*/, int /*back*/, Node& /*view*/) {}
    virtual void backAction(const std::string& /*name*/, int /*back*/, Node& /*view*/, ShowType) {}
    /// Plays the script of a touch area of the room view. Reporting false ends the touch's chain.
    virtual void touchAction(const std::string& key, Node& view, const CompletionCallback& done);
    virtual void touchBeganAction(const std::string& /*key*/, Node& /*view*/) {}
    virtual void dragAction(const std::string& /*key*/, Node& /*view*/, Vec2 /*point*/) {}
    /// Decorates an item that has just been drawn in the close-up.
    virtual void itemBackAction(const std::string& /*key*/, PopUpLayer& /*closeUp*/) {}
    /// Plays the script of a touch area of the close-up.
    virtual void itemAction(const std::string& key, PopUpLayer& closeUp, const CompletionCallback& done);
    /// Animates a composed hint or answer picture. Both forms are called, in this order.
    virtual void showHintAction(const std::string& /*name*/, Node& /*picture*/) {}
    virtual void showHintAction(const std::string& /*name*/, Node& /*picture*/, ShowType) {}
    virtual void showAnswerAction(const std::string& /*name*/, Node& /*picture*/) {}
    virtual void showAnswerAction(const std::string& /*name*/, Node& /*picture*/, ShowType) {}
    /// Plays the script of a story's page.
    virtual void storyAction(const std::string& key, Node& story, const CompletionCallback& done);
    /// Plays before an arrow of the lower bar moves the player.
    virtual void arrowAction(const std::string& key, Node& view, const CompletionCallback& done);
    virtual void customAction(const std::string& /*key*/, Node& /*view*/) {}
    virtual void sharedFlagAction(float flagID, Node& view, const CompletionCallback& done);
    virtual void sharedTemporaryFlagAction(const std::string& key, int value, Node& view,
                                           const CompletionCallback& done);
    virtual void sharedOtherFlagAction(const std::string& key, int value, Node& view, const CompletionCallback& done);
    virtual void changeSelectedItemAction(Node& /*view*/) {}
    /// Runs before the view's state is stored for the photo.
    virtual void cameraShotAction(int /*back*/) {}

    // Placing pictures (pictures.cpp). Each is named after its file, and null when that is missing.

    /// At the parent's centre and width.
    static SpritePtr createSpriteToCenter(const std::string& name, Node& parent, Placement placement);
    /// The picture of a back in its present state, without its supplements.
    static SpritePtr createBackSpriteToCenter(int back, Node& parent, Placement placement);
    /// A back with its supplements and parts, on the parent and transparent.
    static SpritePtr createBackView(int back, Node& parent);
    /// The parent's child of that name, as it is, or else a new picture.
    static NodePtr getCreateSpriteToCenter(const std::string& name, Node& parent, Placement placement);
    /// Covers the parent, and turns and scales about the point at those fractions of it.
    static SpritePtr createAnchorSprite(const std::string& name, Vec2 anchor, Node& parent, Placement placement);
    /// Makes a picture that covers `reference` turn and scale about that point of it.
    static void transformToAnchorSprite(const Node& reference, const NodePtr& picture, Vec2 anchor);
    /// Added to the parent. Its children show only within the picture of that name.
    static std::shared_ptr<ClippingNode> createClippingNodeToCenter(const std::string& name, Node& parent);
    /// Covers the close-up's item, and belongs on its clipping node.
    static SpritePtr createSpriteOnClip(const std::string& name, PopUpLayer& closeUp, Placement placement);
    /// Stands on the band behind the text of the story's page.
    static SpritePtr createSpriteOnStoryCutIn(const std::string& name, bool transparent, float width,
                                              StoryLayer& story);
    /// Moves the child of that name, without its actions, to another parent.
    static NodePtr reseat(std::string_view name, Node& from, Node& to);

    // Sounds and putting actions together (steps.cpp).

    /// Plays the sound when it runs, except in previews and photos. Null for the empty name.
    static ActionPtr createSoundAction(const std::string& name, ShowType showType = ShowType::Play);
    static ActionPtr useItemSoundAction();
    static ActionPtr correctSoundAction();
    static std::string getCharaVoiceName(const std::string& name);
    /// Applies the action to all of them at once. Null without any.
    static ActionPtr getActionWithTargets(const Pictures& targets, const ActionPtr& action);
    static ActionPtr getActionsWithSound(const ActionPtr& action, const std::string& sound);
    /// Blocks touches meanwhile, unless `unblocked`. If the node goes first, the block ends without the call.
    static void delayAndCallBack(Node& node, float delay, bool unblocked, std::function<void()> callback);

    // Changing one picture into another (changes.cpp).

    /// A cross-fade. Its two fades and its sound start together.
    static ActionPtr createChangeAction(float out, float in, const Pictures& from, const Pictures& to,
                                        const std::string& sound = {}, ShowType showType = ShowType::Play);
    /// The old pictures vanish only once the new ones are fully shown.
    static ActionPtr createFadeinChangeAction(float time, const Pictures& from, const Pictures& to,
                                              const std::string& sound = {}, ShowType showType = ShowType::Play);
    /// The sound comes halfway through the fade.
    static ActionPtr createFadeinWithSoundAction(const NodePtr& picture, float time, const std::string& sound);
    /// A slide show, in which each picture has the sound of its index, if there is one.
    static ActionPtr createChangeActionSequence(float hold, float fade, const std::vector<NodePtr>& pictures,
                                                const std::vector<std::string>& sounds);
    /// Makes whichever side the parent lacks. A new back stays unseen until its turn.
    static ActionPtr flipCardAction(Node& parent, const std::string& front, const std::string& back, Vec2 anchor,
                                    float time);

    // Bounces, jumps, swings and paths (motion.cpp).

    /// A squash and stretch about the picture's present scale, 2.5 times `time` long.
    static ActionPtr createBounceAction(const NodePtr& picture, float time, float amount = 0.1f);
    static ActionPtr createBounceAction(const NodePtr& picture, float time, float amount, float base);
    static ActionPtr createBounceActionToTargetScale(const NodePtr& picture, float time, float amount, float target,
                                                     float rate, float from);
    /// A crouch, and a jump to that position.
    static ActionPtr bounceJumpToAction(const NodePtr& picture, Vec2 to, float time, float height,
                                        const JumpOptions& options = {});
    /// The same, crouching towards that point of the parent.
    static ActionPtr bounceJumpToAction(const NodePtr& picture, Vec2 anchor, Vec2 to, const Node& parent, float time,
                                        float height, const JumpOptions& options = {});
    /// Hops on the spot.
    static ActionPtr bounceJumpAction(const NodePtr& picture, Vec2 anchor, const Node& parent, const std::string& sound,
                                      std::uint32_t times, ShowType showType = ShowType::Play);
    /// Up in `time`, and down again in `time`.
    static ActionPtr jumpAction(float height, float time, const NodePtr& picture, float rate, std::uint32_t times = 1);
    /// The top of the jump lies at half the offset's x.
    static ActionPtr jumpAction(Vec2 offset, float time, const NodePtr& picture, float rate, std::uint32_t times = 1);
    /// Out in `time`, and back to where it started.
    static ActionPtr swingAction(float angle, float time, const NodePtr& picture, float rate,
                                 const SwingOptions& options = {});
    static ActionPtr swingAction(Vec2 offset, float time, const NodePtr& picture, float rate,
                                 const SwayOptions& options = {});
    static ActionPtr swingActionForever(float angle, float time, const NodePtr& picture, float rate);
    static ActionPtr swingActionForever(Vec2 offset, float time, const NodePtr& picture, float rate);
    /// Leans one way and then the other, where it stays.
    static ActionPtr skewAction(const NodePtr& picture, float time, float skew, std::uint32_t times);
    /// A path, in fractions of the reference, for the node that runs it.
    static ActionPtr bezierActions(const Node& reference, const std::vector<act::Bezier>& segments, float total);
    /// Cuts the points, and `end` after them, into segments of three. Points left over are dropped.
    static std::vector<act::Bezier> createBezierPoses(std::vector<Vec2> points, Vec2 end);
    /// Moves to `move` or, unless `absolute`, by it, and sways once for each stroke.
    static ActionPtr swimAction(const NodePtr& picture, float time, float strokes, bool absolute, Vec2 move, Vec2 sway);
    /// Fades the view in and drops a part of the back into its clip, from that fraction of the parent's height.
    static ActionPtr fallAction(Node& parent, const NodePtr& view, int back, const std::string& part,
                                const std::string& sound, float drop = 0.65f);
    /// The same on a new view of the back.
    static ActionPtr fallAction(Node& parent, int back, const std::string& part, const std::string& sound);

    // Speech clouds and their choices (clouds.cpp).

    /// As a cloud's number: the dialogue has not begun.
    static constexpr int kNoCloud = -1;

    /// Pops the cloud up and, after its hold, away again.
    static ActionPtr cloudAction(const NodePtr& cloud, const CloudOptions& options = {});
    /// Makes the cloud if the parent lacks it.
    static ActionPtr cloudAction(Node& parent, const Pivot& cloud, const CloudOptions& options = {});
    /// The speakers bounce while their cloud pops up. Without the cloud they are silent.
    static ActionPtr cloudBounceAction(const Pictures& bouncers, const NodePtr& cloud, const std::string& sound,
                                       bool autoHide = true, ShowType showType = ShowType::Play);
    static ActionPtr cloudBounceAction(Node& parent, const std::vector<Pivot>& bouncers, const Pivot& cloud,
                                       const std::string& sound, bool autoHide = true,
                                       ShowType showType = ShowType::Play);
    /// For speakers that share an anchor.
    static ActionPtr cloudBounceAction(Node& parent, const std::vector<std::string>& names, Vec2 anchor,
                                       const Pivot& cloud, const std::string& sound);
    /// This speaker is heard even when the cloud has no name, and so is left out.
    static ActionPtr cloudBounceAction(Node& parent, const NodePtr& bouncer, const Pivot& cloud,
                                       const std::string& sound);
    /// Pops the chosen one of the back's two choices, and shrinks the other away.
    static ActionPtr choiceCloudAction(Node& parent, int back, int choice, ShowType showType);
    /// Goes from one numbered cloud to another. In play the temporary flag "inputable" is 0 meanwhile, and then 1.
    static ActionPtr inputAction(Node& parent, int back, int from, int to, ShowType showType, bool withChoices = true);

    // Answer replays, black-outs and other effects (effects.cpp).

    /// Plays the steps over and over.
    static ActionPtr backActionForAnswer(const ActionList& steps, const ReplayOptions& options);
    /// Each digit of the answer picks one of the actions.
    static ActionPtr backActionForAnswer(std::string_view answer, const ActionList& actions,
                                         const ReplayOptions& options);
    static ActionPtr backActionForAnswer(int back, std::string_view section, const ActionList& actions,
                                         const ReplayOptions& options);
    /// The first half of a black-out: leaves the parent under a cover of that name.
    static ActionPtr moveBlackAction(Node& parent, const std::string& name, const BlackOut& blackOut);
    /// Plays `middle` in the dark.
    static ActionPtr darkeningActionWithBlackingAction(Node& parent, const BlackOut& blackOut, const ActionPtr& middle);
    /// Shows a picture of another back when the dark lifts. The current back stays what it is.
    static ActionPtr darkeningActionWithTransBackNum(Node& parent, int back, const BlackOut& blackOut,
                                                     int viewZOrder = 0);
    static ActionPtr moveBackWithBlackOut(Node& parent, int back, const std::string& sound);
    /// One breath of a sleeper's balloon, between two scales.
    static ActionPtr balloonSingleAction(const NodePtr& balloon, float time, float rest, float swell, ShowType showType,
                                         float hold = 0);
    /// A new balloon that breathes for ever.
    static ActionPtr balloonAction(Node& parent, const Pivot& balloon, float time, ShowType showType = ShowType::Play);
    /// These three add the picture and start its effect at once.
    static SpritePtr createWaveSprite(Node& parent, const std::string& name, const WaveOptions& options, float delay,
                                      bool horizontal, bool vertical);
    static SpritePtr createWave3DSprite(Node& parent, const std::string& name, const WaveOptions& options);
    /// The centre and the radius are fractions of the parent's bounding box.
    static SpritePtr createRipple3DSprite(Node& parent, const std::string& name, const WaveOptions& options,
                                          Vec2 center, float radius);
    /// The pictures that the pattern names with these numbers, looped for about `total` seconds.
    static FrameAnimation createRunAnimation(std::string_view pattern, int first, int last, float total,
                                             float frameDelay = 0.09f);
    static ActionPtr flashHintWithTarget(const NodePtr& picture, const Blink& blink);

    // Putting, giving and showing things (props.cpp).

    /// With `withSound`, the sound of using an item plays at once.
    static ActionPtr keyAction(Node& view, int number, bool withSound = true);
    static ActionPtr openDoorAction(Node& view, const DoorOptions& door);
    static ActionPtr putAction(const NodePtr& picture, const std::string& sound, float fadeTime, float delay);
    /// The sound plays at once.
    static ActionPtr putAction(Node& view, const std::string& name, const std::string& sound, float fadeTime,
                               const CompletionCallback& done);
    /// The item fades in, and then recedes by that factor.
    static ActionPtr giveAction(const NodePtr& item, float duration, float scale, bool fadeOut,
                                const std::string& sound = {});
    static ActionPtr receiveAfterGivingAction(Pictures from, const Pictures& to, const NodePtr& item,
                                              float fadeOutTime = 0.6f, float fadeInTime = 0.2f);
    static ActionPtr setItemAction(const NodePtr& item);
    static void runSetItemAction(Node& view, const NodePtr& item, const CompletionCallback& done);
    /// Puts the item on the current back, and shows that back's hint if the item completes its set.
    static ActionPtr setMutiItemAfterShowHintAction(Node& view, const SetItem& item);
    static ActionPtr setItemAfterShowHintAction(Node& view, const std::string& itemKey, const std::string& sound,
                                                const std::string& hintSound);
    /// Gives a picture that covers `reference` another anchor, and keeps it where it is.
    static ActionPtr changeAnchorAction(const Node& reference, const NodePtr& target, Vec2 anchor);
    /// Startles the character, while the mark of that name jumps up and fades.
    static ActionPtr attentionAction(Node& view, const Pivot& character, const std::string& mark,
                                     float bounceTime = 0.2f, float bounceAmount = 0.1f);
    /// A finger that shows a swipe to the left. The action can be run again.
    static ActionPtr swipeFingerAction(Node& view);
    static ActionPtr shotCameraAction(Node& view);

    // Screwdriver, match, shovel and knife (tools.cpp). Points are fractions of the view.

    /// Brings in the screwdriver of that back and takes out a screw at each point.
    static ActionPtr driverAction(int number, const std::vector<Vec2>& points, Node& view, DriverOptions options = {});
    /// Shows each point's hole or, without any holes, takes its screw away.
    static ActionPtr driverAction(int number, const NodePtr& driver, const std::vector<Vec2>& points, Node& view,
                                  const std::vector<NodePtr>& holes = {});
    /// Strikes the match of that back, and calls `lit` when it catches.
    static ActionPtr matchSwingAction(Node& view, int number, std::function<void()> lit);
    /// Lights the flame of a `ParticleRecord`.
    static ActionPtr matchAction(Node& view, int number, const VariantMap& particle);
    /// Brings a flame that is there already to that many particles.
    static ActionPtr matchAction(Node& view, int number, const std::shared_ptr<ParticleSystem>& flame, int count = 150);
    /// Lights the back's particles one after another.
    static ActionPtr matchesAction(Node& view, int back, Vec2 anchor);
    static ActionPtr digAction(const Node& view, const NodePtr& tool);
    /// Each stroke starts turned back by `angle` and raised by `offset`, in points.
    static ActionPtr digAction(const NodePtr& tool, float angle, Vec2 offset, std::uint32_t count);
    /// Digs at a point, and then gives way to `after`, if there is one.
    static ActionPtr digAction(const Node& view, const NodePtr& tool, Vec2 target, const NodePtr& after);
    static ActionPtr swingKnifeAction(const Node& view, const NodePtr& knife);

    // Confetti and fireworks (celebrations.cpp).

    /// Lets confetti fall over the node.
    static void clearParticleAction(Node& node);
    /// The picture of the clear dialog: a tag with confetti falling over it.
    static SpritePtr createClearPicture();
    static ActionPtr showFirework(const NodePtr& parent, const Firework& firework, FireworkSounds sounds = {});
    /// With a burst in proportion to the reference.
    static ActionPtr showFirework(const NodePtr& parent, const Node& reference, ColorF color, Vec2 from, Vec2 to,
                                  FireworkSounds sounds = {});

    // The ways to the clear scene (endings.cpp).

    /// The path of its music.
    static std::string getClearMusic();
    static void playClearMusic();
    /// Fades to it slowly.
    static void goToClearScene();
    /// Changes the music and, after the delay, the scene. Lasts until the scene's fade is over.
    static ActionPtr endingAction(float delay = 1);
    /// By way of a story.
    static ActionPtr showEndingAction(const std::string& storyName = "ending");
    /// By way of a dialog.
    static void showClearAlert(const std::string& message);
    /// With the first page of the story "ending".
    static void showClearAlert();
    static void showMinigameClearAlert();
};

/// Its name where only its builders are meant.
using Kit = CustomActionManager;

} // namespace ombrel
