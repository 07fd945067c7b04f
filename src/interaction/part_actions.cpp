// What an action key does: it operates one puzzle part and has the answer checked, or plays a script of the title.
#include <algorithm>
#include <map>

#include "actions/custom_action_manager.h"
#include "core/common.h"
#include "core/touch_blocker.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "interaction/action_key.h"
#include "interaction/answer_manager.h"
#include "interaction/pop_up_layer.h"
#include "interaction/touch_manager.h"
#include "sprites/changing_sprite.h"
#include "sprites/count_up_label.h"
#include "sprites/drag_sprite.h"
#include "sprites/order_sprite.h"
#include "sprites/pattern_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

constexpr float kRotateFlashTime = 0.1f;

/// One action key on one view.
struct Request {
    // A request holds references that are good only until customAction() returns. A callback that
    // may run later has to copy what it needs out of it, as thenJudge() does.
    const std::string& name;
    /// The number after the key's first word.
    int index;
    Node& view;
    bool onItem;
    const CompletionCallback& done;

    // Returned by value, so a section stays usable even if a move makes the view reload its map.
    VariantMap getSection(std::string_view key) const {
        const auto& data = DataManager::sharedManager();
        return (onItem ? data.nowItemMap : data.nowBackMap)[key].asMap();
    }

    /// The part that the key names, out of the live list of this view; null when there is none.
    template <class Part>
    std::shared_ptr<Part> findPart(const PartList<Part>& inRoom, const PartList<Part>& inCloseUp) const {
        return partAt(onItem ? inCloseUp : inRoom, index);
    }

    /// Null in the room view.
    PopUpLayer* getCloseUp() const { return dynamic_cast<PopUpLayer*>(&view); }
    /// The node that the view's pictures lie on.
    Node& getPicture() const { return getCloseUp() != nullptr ? *getCloseUp()->itemSprite : view; }

    /// What is to follow a move: told that the part has moved, it reports the verdict on the section's answer.
    CompletionCallback thenJudge(const char* type, const VariantMap& section) const {
        // The answer, the view flag and the callback are copied, but of the type only the pointer
        // is kept, so it has to be a string literal. A part that has not moved reports false
        // without any check.
        return [type, answer = section["answer"], onItem = onItem, done = done](bool moved) {
            if (moved)
                AnswerManager::getInstance().checkAnswer(type, answer, onItem, done);
            else
                done(false);
        };
    }
    /// The same for a move that ends the chain whatever comes of it.
    CompletionCallback thenStop() const {
        return [done = done](bool) { done(false); };
    }
};

SupplementsManager& live() {
    return SupplementsManager::getInstance();
}

bool isTouchable(const VariantMap& section) {
    return DataManager::sharedManager().checkCustomActionTouchable(section);
}

/// The callback for a part that moves with touches blocked.
StepCallback afterMove(CompletionCallback next) {
    // Blocking starts here, while the callback is being made, and not when it is run. The part
    // must therefore call it in the end, or touches stay blocked.
    return [finish = blockTouchesUntil(std::move(next))] { finish(true); };
}

void countUpLabel(const Request& request) {
    const auto section = request.getSection("labelSupplements");
    if (!isTouchable(section))
        return request.done(false);
    // A missing label does not stop the request: the answer is checked all the same. The count has
    // to go up before that check, which reads the live parts.
    if (const auto label = request.findPart(live().countUpLabels, live().countUpLabelsOnPopUp))
        label->countUp();
    AnswerManager::getInstance().checkAnswer("label", section["answer"], request.onItem, request.done);
}

/// With no slot lifted, a tap puts the selected item into the slot or else lifts it.
void fillOrLift(const std::shared_ptr<OrderSprite>& slot, const VariantMap& section, Size viewSize,
                const CompletionCallback& judge) {
    const auto finish = blockTouchesUntil(judge);
    // The slot is captured as a raw pointer so that the callback handed to it does not own it.
    const auto tried = [slot = slot.get(), finish](bool filled) {
        // A filled slot is a move, so it is judged. A mere lift reports false, which ends this
        // touch without a check and leaves the slot selected for the next tap.
        if (filled)
            finish(true);
        else
            slot->up([finish](bool) { finish(false); });
    };
    slot->useItem(section["setItem"], viewSize, tried);
}

void orderPieces(const Request& request) {
    // This one list serves both views, while the section comes from the view's own map. It is
    // copied, so the search result below stays valid whatever happens to the live list.
    const auto slots = live().orderSprites;
    const auto section = request.getSection("orderSprites");
    const auto tapped = partAt(slots, request.index);
    if (!tapped || !TouchManager::getInstance().checkTouchEnable(section))
        return request.done(false);

    const auto judge = request.thenJudge("order", section);
    const Size viewSize = request.view.getContentSize();
    const auto lifted = std::ranges::find_if(slots, &OrderSprite::getIsSelected);
    if (lifted == slots.end())
        return fillOrLift(tapped, section, viewSize, judge);

    // A tap on the lifted slot itself puts its piece back; a tap on another slot swaps the two
    // pieces.
    if (*lifted == tapped) {
        tapped->down();
    } else {
        // Kept before the first change overwrites it: with 2 lifted and 5 tapped, the slots end as
        // 5 and 2, whereas reading it afterwards would leave 5 in both. The first change is silent
        // so that a swap makes one sound.
        const int liftedPiece = (*lifted)->getIndex();
        (*lifted)->change(tapped->getIndex(), viewSize, /*save=*/true, /*playSound=*/false);
        tapped->change(liftedPiece, viewSize, /*save=*/true, /*playSound=*/true);
    }
    // Reached after a put-down too, so the order is checked again although nothing has changed.
    judge(true);
}

void flipSwitch(const Request& request) {
    const auto section = request.getSection("switchSprites");
    const auto part = request.findPart(live().switchSprites, live().switchSpritesOnPopUp);
    if (!part || !isTouchable(section))
        return request.done(false);

    // A "reload" switch changes the view around it, so its chain goes on whatever the verdict.
    const auto words = Common::splitString(request.name, "_");
    // "switch_3_reload" splits into three words, the last of which makes done report true even for
    // a wrong answer; "switch_3" has two and reports the plain verdict.
    const auto judged = [reloads = words.size() > 2 && words[2] == "reload", done = request.done](bool right) {
        OMBREL_LOG("FileNameWithFlagです::スイッチチェック完了%d", right);
        done(right || reloads);
    };
    // A switch is at its next picture at once, so there is no time in which to block touches.
    part->switching({});
    OMBREL_LOG("FileNameWithFlagです::スイッチチェック");
    // Follows the switching because the passcode is spelled from the live parts, and so must
    // include the new picture.
    AnswerManager::getInstance().checkAnswer("switch", section["answer"], request.onItem, judged);
}

void turnDial(const Request& request) {
    const auto section = request.getSection("rotateSprites");
    const auto part = request.findPart(live().rotateSprites, live().rotateSpritesOnPopUp);
    if (!part || !isTouchable(section))
        return request.done(false);
    if (part->getDisabled()) {
        OMBREL_LOG("非表示のrotate");
        return request.done(false);
    }
    if (const auto& flash = part->getFlashFileName(); !flash.empty()) {
        // The flash runs on the view's picture beside the turn, and the chain does not wait for
        // it.
        Node& picture = request.getPicture();
        picture.runAction(live().getFlashAction(picture, flash, "", ShowType::Play, kRotateFlashTime, 0));
    }
    // Read from the inside out: once the turn is over, afterMove() reports true and thenJudge()
    // then has the answer checked.
    part->rotate(afterMove(request.thenJudge("rotate", section)));
}

void moveSlider(const Request& request) {
    const auto section = request.getSection("sliderSprites");
    const auto part = request.findPart(live().sliderSprites, live().sliderSpritesOnPopUp);
    if (!part || !isTouchable(section))
        return request.done(false);
    // Unlike the other parts, a slider without an answer ends its chain.
    part->slide(afterMove(section.has("answer") ? request.thenJudge("slider", section) : request.thenStop()));
}

void stopReel(const Request& request) {
    const auto section = request.getSection("changingSprites");
    const auto reel = partAt(live().changingSprites, request.index);
    // Reels are looked up in the room's list alone, so a key from the close-up is turned down.
    if (!reel || request.onItem || !isTouchable(section))
        return request.done(false);
    reel->stopAnimate(afterMove([done = request.done, judge = request.thenJudge("changing", section)](bool moved) {
        done(false);
        judge(moved);
    }));
}

void enterInput(const Request& request) {
    const bool turning = request.name.starts_with("input_rotate");
    const char* type = turning ? "input_rotate" : "input";
    const auto section = request.getSection(turning ? "useInputRotate" : "useInput");
    const std::size_t typeLength = std::string_view(type).size();
    // request.index is no use here, since it was read after the word "input". For "input_rotate_4"
    // the type is 12 characters long, and the number found after it is 4.
    const int step = readIndexAfter(request.name, typeLength);
    // The text after the type and its "_": an empty one counts as entered already, so "input_" enters nothing once.
    const bool noIndex = request.name.size() <= typeLength + 1;
    const auto symbol = Common::transformTo16Decimal(step);
    if (symbol.empty() || !isTouchable(section))
        return request.done(false);
    // Stops before anything is shown or entered, unlike a label or a switch, which still moves
    // without an answer.
    if (!section.has("answer")) {
        OMBREL_LOG("answerがないのでreturnします");
        return request.done(false);
    }

    auto animation = turning ? SupAnimateType::Rotate : SupAnimateType::Flash;
    // "addType" overrides "defaultAdd" when the section has it. Turning inputs skip this test and
    // may enter the same symbol repeatedly.
    if (!turning && section[section.has("addType") ? "addType" : "defaultAdd"].asInt() == kAddModeOnce) {
        // Each symbol is accepted once, wherever it stands: with "13" entered, "3" is refused and
        // "2" goes on.
        if (noIndex || AnswerManager::getInstance().getPasscode(request.onItem).find(symbol) != std::string::npos) {
            OMBREL_LOG("すでに入力されているinputです");
            return request.done(false);
        }
        animation = SupAnimateType::Fade;
    }
    live().animateSupplement(request.getPicture(), animation, DataManager::sharedManager().getNowBack(), step, section,
                             [symbol, onItem = request.onItem, judge = request.thenJudge(type, section)](bool shown) {
                                 // The symbol must be in the passcode before judge runs: with "12"
                                 // entered and "3" pressed, the check has to see "123". When the
                                 // picture was not shown, nothing is entered and judge reports
                                 // false.
                                 if (shown)
                                     AnswerManager::getInstance().appendPasscode(symbol, onItem);
                                 else
                                     OMBREL_LOG("input::フラグ不足");
                                 judge(shown);
                             });
}

void dropPiece(const Request& request) {
    const auto piece = partAt(live().dragSprites, readDragIndex(request.name));
    if (!piece)
        return request.done(false);
    const auto putBack = [&] {
        piece->stopAllActions();
        piece->setPosition(piece->getDefaultPosition());
        request.done(false);
    };
    // The position of the piece decides, not that of the finger. Outside its end rectangle it
    // returns to where it started.
    if (!piece->getEndRect().contains(piece->getPosition()))
        return putBack();

    const auto section = request.getSection("dragSprites");
    // Here the piece is not put back: it stays where it was dropped, and only the chain ends.
    if (!section.has("answer"))
        return request.done(false);
    OMBREL_LOG("せいかいdrag");
    const auto answer = section["answer"].asMap();
    // The right place is not enough while a needed flag is unset; the piece then goes back as if
    // it had missed.
    if (!DataManager::sharedManager().getEnableFlagWithFlagIDs(answer["needFlagIDs"].asList()))
        return putBack();

    playPartSound(section["playSE"].asString());
    // The end picture is laid on the centre of the whole view, not on the spot of the drop. The
    // piece is only made invisible and keeps its place in the list; without an end picture it
    // stays visible where it lies.
    if (const auto placed = EscapeStageSprite::createWithSpriteFileName(piece->getEndFileName())) {
        placed->setPosition(request.view.getContentSize().center());
        request.view.addChild(placed);
        piece->setOpacity(0);
    }
    // The drop itself was the answer, so there is no passcode to compare. done(true) follows when
    // the effects are queued and their delay is over, and lets the chain go on to apply them.
    AnswerManager::getInstance().manageAnswer(answer, [done = request.done] { done(true); });
}

void finishPattern(const Request& request) {
    // Just the first lock of the view's list is used; without one there is no stroke to judge, and
    // the chain ends.
    const auto lock = partAt(request.onItem ? live().patternSpritesOnPopUp : live().patternSprites, 0);
    if (!lock) {
        OMBREL_LOG("ドラッグがされていません");
        return request.done(false);
    }
    const auto section = request.getSection("pattern");
    const auto answer = section["answer"].asMap();
    // Holds a copy of the answer, because the verdict may come after this function has returned.
    // The effects are queued from here, as this path does not go through checkAnswer().
    const auto judged = [answer, done = request.done](bool right) {
        if (!right) {
            OMBREL_LOG("パターンふ正解");
            return done(false);
        }
        OMBREL_LOG("パターン正解");
        AnswerManager::getInstance().manageAnswer(answer, [done] { done(true); });
    };
    lock->end(request.onItem);
    lock->check(request.getPicture(), answer, section, request.onItem, blockTouchesUntil(judged, &request.view));
}

void playScript(const Request& request) {
    auto& scripts = live().getCustomActionManager();
    // Touches are blocked until the script calls finish, so each script has to call it, also when
    // it does nothing.
    const auto finish = blockTouchesUntil(request.done);
    // The class of the view makes the choice here, not onItem.
    if (auto* closeUp = request.getCloseUp())
        scripts.itemAction(request.name, *closeUp, finish);
    else
        scripts.touchAction(request.name, request.view, finish);
}

} // namespace

void TouchManager::customAction(const std::string& name, Node& view, bool onItem, const CompletionCallback& done) {
    static const std::map<std::string_view, void (*)(const Request&)> actionsByFirstWord{
        {"label", countUpLabel}, {"order", orderPieces}, {"switch", flipSwitch}, {"rotate", turnDial},
        {"slider", moveSlider},  {"changing", stopReel}, {"input", enterInput},  {"drag", dropPiece},
    };
    // A name without "_" is taken whole, as find() then gives npos. "switch_3_reload" yields
    // "switch", and 3 as its number.
    const auto firstWord = std::string_view(name).substr(0, name.find('_'));
    const Request request{name, readIndexAfter(name, firstWord.size()), view, onItem, done};

    // These words are taken before any script, so a script's name must not begin with one of them
    // and a "_". "pattern" has to match in full: "pattern_2" would be played as a script.
    if (const auto action = actionsByFirstWord.find(firstWord); action != actionsByFirstWord.end())
        action->second(request);
    else if (name == "pattern")
        finishPattern(request);
    else
        playScript(request);
}

} // namespace ombrel
