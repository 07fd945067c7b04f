// The steps that a touch sets off when the finger lifts, as far as the room view and the close-up have them in common.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/variant.h"
#include "sprites/part_support.h"

namespace ombrel {

class Node;

/// Lives for as long as one of its steps may still call back. However it ends (finished, refused, or dropped with its
/// view or its scene), the touch manager is then no longer busy.
class TouchChain : public std::enable_shared_from_this<TouchChain> {
public:
    /// Calls its argument to let the chain go on.
    using Step = std::function<void(const StepCallback& next)>;

    /// Starts each step when the one before it calls back, and at last `applyEffects`, for as long as the view exists.
    /// `record` is that of the view's back or item.
    static std::weak_ptr<TouchChain> start(Node& view, const VariantMap& record, std::vector<Step> steps,
                                           std::function<void()> applyEffects);

    TouchChain(Node& view, std::vector<Step> steps, std::function<void()> applyEffects);
    TouchChain(const TouchChain&) = delete;
    TouchChain& operator=(const TouchChain&) = delete;
    ~TouchChain();

private:
    void runFrom(std::size_t index);

    std::weak_ptr<Node> view;
    std::vector<Step> steps;
    std::function<void()> applyEffects;
};

/// The area's second and third action keys or, where it has none, those that a right answer has just left.
std::string getSecondActionKey(const VariantMap& area);
std::string getThirdActionKey(const VariantMap& area);

/// Answers a tap on a difference of the mini game, unless `mysteryID` is empty.
void findDifference(Node& picture, bool onItem, const Variant& mysteryID, const StepCallback& next);

/// For a touch that the window took away, as when it loses the focus or a question comes up: a pattern stroke that it
/// broke off is no answer, and left standing the next stroke would go on from it.
void forgetBrokenStroke(bool onPopUp);

/// Takes a shake for a touch on `shakeMap`. False when the shake is to be ignored.
bool adoptShake(const Variant& shakeMap, Node& view, bool onPopUp);

/// The sound of getting an item.
inline constexpr char kNewItemSound[] = "p.mp3";

} // namespace ombrel
