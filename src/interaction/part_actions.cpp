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
/// The add mode of inputs that stay down, and so can be entered only once.
constexpr int kAddOnce = 2;

/// One action key on one view.
struct Request {
    const std::string& name;
    /// The number after the key's first word.
    int index;
    Node& view;
    bool onItem;
    const CompletionCallback& done;

    VariantMap getSection(std::string_view key) const {
        const auto& data = DataManager::sharedManager();
        return (onItem ? data.nowItemMap : data.nowBackMap)[key].asMap();
    }

    /// The node that the view's pictures lie on.
    Node& getPicture() const {
        const auto* closeUp = dynamic_cast<PopUpLayer*>(&view);
        return closeUp != nullptr ? *closeUp->itemSprite : view;
    }

    /// Called with true, checks the section's answer and reports the verdict; called with false, reports that.
    CompletionCallback checkAnswer(const char* type, const VariantMap& section) const {
        return [type, answer = section["answer"], onItem = onItem, done = done](bool moved) {
            moved ? AnswerManager::getInstance().checkAnswer(type, answer, onItem, done) : done(false);
        };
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
    return [finish = blockTouchesUntil(std::move(next))] { finish(true); };
}

void countUpLabel(const Request& request) {
    const auto section = request.getSection("labelSupplements");
    if (!isTouchable(section))
        return request.done(false);
    if (const auto label = partAt(request.onItem ? live().countUpLabelsOnPopUp : live().countUpLabels, request.index))
        label->countUp();
    request.checkAnswer("label", section)(true);
}

/// With no slot lifted, a tap puts the selected item into the slot or else lifts it.
void fillOrLift(const std::shared_ptr<OrderSprite>& slot, const VariantMap& section, Size viewSize,
                const CompletionCallback& checkAnswer) {
    const auto finish = blockTouchesUntil(checkAnswer);
    slot->useItem(section["setItem"], viewSize, guarded(*slot, [slot = slot.get(), finish](bool filled) {
                      filled ? finish(true) : slot->up([finish](bool) { finish(false); });
                  }));
}

void orderPieces(const Request& request) {
    const auto slots = live().orderSprites;
    const auto section = request.getSection("orderSprites");
    const auto tapped = partAt(slots, request.index);
    if (!tapped || !TouchManager::getInstance().checkTouchEnable(section))
        return request.done(false);

    const auto checkAnswer = request.checkAnswer("order", section);
    const Size viewSize = request.view.getContentSize();
    const auto lifted = std::ranges::find_if(slots, &OrderSprite::getIsSelected);
    if (lifted == slots.end())
        return fillOrLift(tapped, section, viewSize, checkAnswer);

    if (*lifted == tapped) {
        tapped->down();
    } else {
        const int liftedPiece = (*lifted)->getIndex();
        (*lifted)->change(tapped->getIndex(), viewSize, /*save=*/true, /*playSound=*/false);
        tapped->change(liftedPiece, viewSize, /*save=*/true, /*playSound=*/true);
    }
    checkAnswer(true);
}

void flipSwitch(const Request& request) {
    const auto section = request.getSection("switchSprites");
    const auto part = partAt(request.onItem ? live().switchSpritesOnPopUp : live().switchSprites, request.index);
    if (!part || !isTouchable(section))
        return request.done(false);

    // A "reload" switch changes the view around it, so its chain goes on whatever the verdict.
    const auto words = Common::splitString(request.name, "_");
    const CompletionCallback done = [reloads = words.size() > 2 && words[2] == "reload",
                                     done = request.done](bool right) {
        OMBREL_LOG("FileNameWithFlagです::スイッチチェック完了%d", right);
        done(right || reloads);
    };
    const Request judged{request.name, request.index, request.view, request.onItem, done};
    part->switching(afterMove([checkAnswer = judged.checkAnswer("switch", section)](bool moved) {
        OMBREL_LOG("FileNameWithFlagです::スイッチチェック");
        checkAnswer(moved);
    }));
}

void turnDial(const Request& request) {
    const auto section = request.getSection("rotateSprites");
    const auto part = partAt(request.onItem ? live().rotateSpritesOnPopUp : live().rotateSprites, request.index);
    if (!part || !isTouchable(section))
        return request.done(false);
    if (part->getDisabled()) {
        OMBREL_LOG("非表示のrotate");
        return request.done(false);
    }
    if (const auto& flash = part->getFlashFileName(); !flash.empty()) {
        Node& picture = request.getPicture();
        picture.runAction(live().getFlashAction(picture, flash, "", ShowType::Play, kRotateFlashTime, 0));
    }
    part->rotate(afterMove(request.checkAnswer("rotate", section)));
}

void moveSlider(const Request& request) {
    const auto section = request.getSection("sliderSprites");
    const auto part = partAt(request.onItem ? live().sliderSpritesOnPopUp : live().sliderSprites, request.index);
    if (!part || !isTouchable(section))
        return request.done(false);
    // Unlike the other parts, a slider without an answer ends its chain.
    part->slide(afterMove([hasAnswer = section.has("answer"), checkAnswer = request.checkAnswer("slider", section)](
                              bool moved) { checkAnswer(moved && hasAnswer); }));
}

void stopReel(const Request& request) {
    const auto section = request.getSection("changingSprites");
    const auto reel = partAt(live().changingSprites, request.index);
    if (!reel || request.onItem || !isTouchable(section))
        return request.done(false);
    reel->stopAnimate(
        afterMove([done = request.done, checkAnswer = request.checkAnswer("changing", section)](bool moved) {
            done(false);
            checkAnswer(moved);
        }));
}

void enterInput(const Request& request) {
    const bool turning = request.name.starts_with("input_rotate");
    const char* type = turning ? "input_rotate" : "input";
    const auto section = request.getSection(turning ? "useInputRotate" : "useInput");
    const int step = readIndexAfter(request.name, std::string_view(type).size());
    const auto symbol = Common::transformTo16Decimal(step);
    if (symbol.empty() || !isTouchable(section))
        return request.done(false);
    if (!section.has("answer")) {
        OMBREL_LOG("answerがないのでreturnします");
        return request.done(false);
    }

    auto animation = turning ? SupAnimateType::Rotate : SupAnimateType::Flash;
    if (!turning && section[section.has("addType") ? "addType" : "defaultAdd"].asInt() == kAddOnce) {
        if (AnswerManager::getInstance().getPasscode(request.onItem).find(symbol) != std::string::npos) {
            OMBREL_LOG("すでに入力されているinputです");
            return request.done(false);
        }
        animation = SupAnimateType::Fade;
    }
    live().animateSupplement(
        request.getPicture(), animation, DataManager::sharedManager().getNowBack(), step, section,
        [symbol, onItem = request.onItem, checkAnswer = request.checkAnswer(type, section)](bool shown) {
            if (shown)
                AnswerManager::getInstance().appendPasscode(symbol, onItem);
            else
                OMBREL_LOG("input::フラグ不足");
            checkAnswer(shown);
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
    if (!piece->getEndRect().contains(piece->getPosition()))
        return putBack();

    const auto section = request.getSection("dragSprites");
    if (!section.has("answer"))
        return request.done(false);
    OMBREL_LOG("せいかいdrag");
    const auto answer = section["answer"].asMap();
    if (!DataManager::sharedManager().getEnableFlagWithFlagIDs(answer["needFlagIDs"].asList()))
        return putBack();

    playPartSound(section["playSE"].asString());
    if (const auto placed = EscapeStageSprite::createWithSpriteFileName(piece->getEndFileName())) {
        placed->setPosition(request.view.getContentSize().center());
        request.view.addChild(placed);
        piece->setOpacity(0);
    }
    AnswerManager::getInstance().manageAnswer(answer, [done = request.done] { done(true); });
}

void finishPattern(const Request& request) {
    const auto lock = partAt(request.onItem ? live().patternSpritesOnPopUp : live().patternSprites, 0);
    if (!lock) {
        OMBREL_LOG("ドラッグがされていません");
        return request.done(false);
    }
    const auto section = request.getSection("pattern");
    const auto answer = section["answer"].asMap();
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
    const auto finish = blockTouchesUntil(request.done);
    if (auto* closeUp = dynamic_cast<PopUpLayer*>(&request.view))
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
    const auto firstWord = std::string_view(name).substr(0, name.find('_'));
    const Request request{name, readIndexAfter(name, firstWord.size()), view, onItem, done};

    if (const auto action = actionsByFirstWord.find(firstWord); action != actionsByFirstWord.end())
        action->second(request);
    else if (name == "pattern")
        finishPattern(request);
    else
        playScript(request);
}

} // namespace ombrel
