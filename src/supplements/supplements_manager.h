// Draws everything that lies on a back or an item from its record, and keeps the parts that the player can operate.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "engine/base/variant.h"
#include "engine/scene/node.h"
#include "sprites/finger_sprite.h"
#include "supplements/view_build.h"

namespace ombrel {

class ChangingSprite;
class ClippingNode;
class CountUpLabel;
class CustomActionManager;
class DragSprite;
class DrawNode;
class EscapeStageSprite;
class Layer;
class OrderSprite;
class ParticleSystem;
class PatternSprite;
class RotateSprite;
class SkeletonNode;
class SliderSprite;
class SwitchSprite;

/// How one step of an input part shows.
enum class SupAnimateType { Flash = 1, Fade = 2, Rotate = 3 };
/// The add mode of inputs that fade away when they are entered, and so can be entered only once.
inline constexpr int kAddModeOnce = 2;

/// The same builders draw play, photos, hints and answers. Only a drawing for play changes the player's state or the
/// live lists. Whatever makes a picture answers null when the picture is missing.
class SupplementsManager {
public:
    static SupplementsManager& getInstance();

    // The live parts of the room view and of the close-up, in the order of their entries.

    PartList<ChangingSprite> changingSprites;
    PartList<CountUpLabel> countUpLabels;
    PartList<CountUpLabel> countUpLabelsOnPopUp;
    PartList<SwitchSprite> switchSprites;
    PartList<SwitchSprite> switchSpritesOnPopUp;
    PartList<RotateSprite> rotateSprites;
    PartList<RotateSprite> rotateSpritesOnPopUp;
    PartList<SliderSprite> sliderSprites;
    PartList<SliderSprite> sliderSpritesOnPopUp;
    PartList<OrderSprite> orderSprites;
    PartList<DragSprite> dragSprites;
    PartList<PatternSprite> patternSprites;
    PartList<PatternSprite> patternSpritesOnPopUp;
    PartList<ParticleSystem> particles;

    // Building views (views.cpp).

    /// Draws a back's pictures on the view and, with gimmicks, its parts, differences and particles.
    void addSupplementToMain(Node& view, int back, bool withGimmicks = false, ShowType showType = ShowType::Play);
    void addSupplementToMain(Node& view, int back, const VariantMap& record, bool withGimmicks, ShowType showType);
    /// The same for an item seen from one angle.
    void addSupplementToPopUp(Node& view, int itemID, int angle, bool withGimmicks, ShowType showType);
    /// The item's picture with its close-up drawn on it. Leaves the live lists alone.
    std::shared_ptr<EscapeStageSprite> createItemBox(int itemID);

    // The gate and the naming rules (gate.cpp).

    /// Whether the map's `SupplementGate` lets it be drawn. Without an angle, the showing angle counts.
    bool checkAddable(const VariantMap& map, std::optional<int> angle = {}) const;
    /// The key under which a drawing of that type keeps a flag of its own.
    static std::string appendKey(const std::string& key, ShowType showType);
    static std::string getSupplementHeaderName(const VariantMap& section, int viewID);

    /// When it holds a float, the progress flag of that id counts as not set.
    const Variant& getIgnoreValueForSingleTag() const { return ignoreValueForSingleTag; }
    void setIgnoreValueForSingleTag(Variant value) { ignoreValueForSingleTag = std::move(value); }
    const Variant& getPastValueForSingleTag() const { return pastValueForSingleTag; }
    void setPastValueForSingleTag(Variant value) { pastValueForSingleTag = std::move(value); }

    // Placing pictures (pictures.cpp).

    /// The picture at the parent's centre and width, under its own name.
    std::shared_ptr<EscapeStageSprite> addSupplementToCenter(Node& parent, const std::string& name, bool transparent,
                                                             bool add);
    /// Pins the node to the point at those fractions of the reference, and makes it turn about that point.
    void transformToAnchorSprite(const Node& reference, Node& node, Vec2 anchor);
    void addSupplementsCustom(Node& view, const VariantMap& record);
    void addAnchorSpritesToMain(Node& view, const VariantMap& record);
    void addClippingNode(Node& view, const VariantMap& record);
    /// The clipping node of the map's "clipName", added to the view; null for a map without one.
    std::shared_ptr<ClippingNode> createClipNodeWithMap(Node& view, const VariantMap& map);
    /// Added to the parent and named after its stencil, even when that is missing.
    std::shared_ptr<ClippingNode> createClippingNodeToCenter(const std::string& stencilName, Node& parent);
    std::shared_ptr<ClippingNode> createClippingNodeToCenter(const NodePtr& stencil, Node& parent);
    std::shared_ptr<SkeletonNode> addSpine(Node& view, const std::string& name);
    void addSpineSupplement(Node& view, const VariantMap& record);

    // Puzzle parts (parts.cpp). In an answer drawing each adder shows its section solved.

    void addSwitchSupplements(const ViewBuild& build);
    void addRotateSupplements(const ViewBuild& build);
    void addSliderSupplements(const ViewBuild& build);
    void addLabelSupplement(const ViewBuild& build);
    void addOrderSupplements(const ViewBuild& build);
    void addDragSupplements(const ViewBuild& build);
    void addChangingSupplement(const ViewBuild& build);
    /// The temporary-flag key of one of a back's switches, which need not be on show; empty when it has no such
    /// switch. Asked for play, this also writes the switch's starting index.
    std::optional<std::string> getShelfKey(int back, int switchNumber, ShowType showType);

    // Pattern locks (patterns.cpp).

    /// In play a lock is made when it is first dragged, and is appended to its live list.
    void addPatternSprite(Node& view, bool onPopUp, const VariantMap& record, ShowType showType);
    void clearPatternSprites(bool onPopUp);
    /// Sweeps a finger across a lock that is waiting for its stroke.
    void addPatternFingerAction(Node& view, const VariantMap& record, ShowType showType);

    // Input parts and their step animations (inputs.cpp).

    void addInputSupplement(const ViewBuild& build);
    void addInputRotateSupplement(const ViewBuild& build);
    /// Plays one step with touches blocked. Reports false, at once, for a step that is refused.
    void animateSupplement(Node& view, SupAnimateType type, int viewID, int step, const VariantMap& section,
                           const CompletionCallback& callback);
    /// Null for a step that its gate refuses or that the section does not have.
    ActionPtr getAnimateBySupAnimateType(Node& view, SupAnimateType type, ShowType showType, int viewID, int step,
                                         const VariantMap& section);
    /// Turns the view's picture of that name on if it is off, or off if it is on, for `hold` seconds.
    ActionPtr getFlashAction(Node& view, const std::string& name, const std::string& sound, ShowType showType,
                             float hold, float fade);

    // Particles (particles.cpp).

    void addParticle(const ViewBuild& build);
    /// The emitter of a `ParticleRecord`, measured for the parent and not added to it.
    std::shared_ptr<ParticleSystem> getParticle(const Node& parent, const VariantMap& record);
    std::shared_ptr<ParticleSystem> getParticleFromPlist(const std::string& file);

    // Spot the difference (differences.cpp).

    void addMysterySup(Node& view, bool onItem, int viewID, ShowType showType);
    /// The `MysteryPicture` of a difference on a back, or on an item at the showing angle.
    VariantMap getMysterySupMap(int mysteryID, bool onItem, int viewID) const;
    /// Answers a tap on a difference. Reports false for a new find and true for one made before.
    void correctAction(Node& view, bool onItem, int mysteryID, const CompletionCallback& callback);

    // Hint and answer pictures (hint_pictures.cpp).

    /// Never null: a record without views gives a picture of size zero.
    SpritePtr createHintSprite(const VariantMap& record, ShowType showType);
    SpritePtr createAnswerSprite(const VariantMap& record, ShowType showType);
    /// Forces the flags that a `HintViewEntry` asks for, in memory only, until `resetFlagOnHint`.
    void enableFlagOnHint(const VariantMap& entry, bool itemEntry, int viewID);
    void resetFlagOnHint();

    // Their layout and marks (hint_layout.cpp).

    /// The node name of every hint finger.
    const std::string fingerName = "finger";

    /// A room view's height, in widths.
    static constexpr float getAspectRatio() { return 1.5f; }
    /// The height of what is shown of a hint, an answer or a photo, in widths.
    static constexpr float getShowAspectRatio() { return 1.25f; }
    /// Puts up to four views together, and the record's marks on the result.
    SpritePtr createBacksSprite(const std::vector<SpritePtr>& views, const VariantMap& record, ShowType showType,
                                bool isAnswer);
    void showFinger(const VariantMap& map, Node& parent);
    std::shared_ptr<FingerSprite> addFinger(Node& parent, Vec2 target, bool pointAnimation,
                                            FingerDirectionX x = FingerDirectionX::Auto,
                                            FingerDirectionY y = FingerDirectionY::Auto);
    /// The pulsing badge of the item to use.
    void addItemSprite(Node& parent, bool itemColor, int itemID);
    /// The mark, on previews only, that says that there is a text to read.
    void addCommentSprite(Node& parent, ShowType showType);

    // Stage actions and the touch blocker (supplements_manager.cpp).

    CustomActionManager& getCustomActionManager();
    void customBackAction(Node& view, int back, const std::string& key, ShowType showType);
    void customTouchAction(Node& view, const std::string& key, const CompletionCallback& callback);
    /// A layer that takes every touch. The caller adds it, and removes it when done.
    std::shared_ptr<Layer> createDisableLayer();

    // Panel ads (panels.cpp).

    /// The ad ids that count as shown.
    std::vector<std::string> shownPanelIDs;

    /// Records the panel of the back, or of the current one, as shown. Drawing it is up to the platform.
    void showPanel(const Node& view, std::optional<int> back = {});
    void hidePanel() { shownPanelIDs.clear(); }

    // Overlays for the title's authors (debug_overlays.cpp).

    /// Like `showBackName`, does nothing in a release build.
    void createDebugLabel(Node& picture, int itemID);
    void showBackName(Node& view, int back);
    /// Flashes a `TouchArea` on the view.
    void addDebugSprite(Node& view, const VariantMap& area);
    /// Draws a `TouchArea` with the given node, or with a new one on the view.
    std::shared_ptr<DrawNode> addTouchAreaSprite(Node& view, std::shared_ptr<DrawNode> drawNode, const VariantMap& area,
                                                 bool outlined);

private:
    bool isIgnored(float flagID) const;
    bool passesProgressGate(const VariantMap& map, int angle) const;
    /// `addSupplementToCenter`, opaque and added at that z-order.
    void addPicture(Node& view, const std::string& name, int zOrder = 0);
    void addFlagPictures(const ViewBuild& build);
    void addNamedFlagPictures(const ViewBuild& build);
    void buildCloseUp(const ViewBuild& build, bool withGimmicks);
    /// The badge that a hint entry or record asks for, if any.
    void addItemBadge(Node& parent, const VariantMap& entry);

    Variant ignoreValueForSingleTag;
    Variant pastValueForSingleTag;
    /// What each flag held before a hint picture first forced it.
    VariantMap savedTemporaryFlags;
    VariantMap savedOtherFlags;
};

} // namespace ombrel
