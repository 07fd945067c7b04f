// The look of a counting label, its texts and the position that it keeps.
#include "sprites/count_up_label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/common.h"
#include "core/theme.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "sprites/part_support.h"

namespace ombrel {

namespace {

/// The size that the title's bitmap fonts are drawn at.
constexpr float kBitmapFontSize = 64;
// The outline's width as a share of the label's height. The result is cut to a whole number, so a
// height of 120 gives 2.4 and then 2, and a height below 50 gives 0.
constexpr float kOutlineShare = 0.02f;

/// The colour table's code for a name. Any other text is taken to be a code already.
std::string toColorCode(const std::string& nameOrCode) {
    // An empty name stays empty without a look at the table, since the callers read an empty code
    // as "no colour given".
    if (nameOrCode.empty())
        return {};
    auto code = DataManager::sharedManager().getColorCodeData(nameOrCode);
    return code.empty() ? nameOrCode : code;
}

// Picks the list in three steps: the flagged values while their flag is set, then the plain
// "strings", then the ten digits. An empty list counts as a missing one, so the result always
// holds at least one text.
std::vector<std::string> listTexts(const VariantMap& entry) {
    const auto& withFlag = entry["stringsWithFlag"];
    auto list = isWholeFlagSet(withFlag["flag"]) ? withFlag["values"].asList() : VariantList();
    if (list.empty())
        list = entry["strings"].asList();
    if (list.empty())
        return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

    std::vector<std::string> texts;
    for (const auto& text : list)
        texts.push_back(text.asString());
    return texts;
}

} // namespace

std::shared_ptr<CountUpLabel> CountUpLabel::create(const VariantMap& entry, int number, const LabelContext& context) {
    return make<CountUpLabel>(entry, number, context);
}

bool CountUpLabel::init(const VariantMap& entry, int labelNumber, const LabelContext& context) {
    number = labelNumber;
    backNum = context.backNum;
    // The font comes first: the colour needs to know whether a bitmap font is in use, and the
    // outline is measured from the label's height.
    initFont(entry, context);

    const auto [width, height] = context.parentSize;
    // The y fraction is taken of the parent's width unless "posFix" is set. In a parent of 200 by
    // 300, a y of 0.5 lands at 100 without it and at 150 with it.
    setPosition(Size{width, entry["posFix"].asBool() ? height : width}.at(pointOf(entry)));
    setRotation(floatOr(entry, "rotation", entry["angle"].asFloat()));
    setTextColor(colors::kBlack);
    applyTextColor(entry);
    setOutline(entry);
    // Leaves before a list is set, so countUp finds no texts and the solved text cannot be stepped
    // on.
    if (showSolvedText(entry, context.answer))
        return true;

    // The list has to be there before the stored position is read, because setIndex drops a
    // position that lies outside it.
    setStrings(listTexts(entry));
    memory = !entry.has("memory") || entry["memory"].asBool();
    if (memory)
        checkMemory();
    return true;
}

void CountUpLabel::initFont(const VariantMap& entry, const LabelContext& context) {
    const float ownSize = entry["fontSize"].asFloat() * context.parentSize.width;
    // An entry's own size is a share of the parent's width; zero means none and yields to the
    // section's size.
    const float size = ownSize != 0 ? ownSize : context.fontSize;
    const auto path = stringOr(entry, "fontPath", context.fontPath.empty() ? fonts::kDisplay : context.fontPath);

    // With a bitmap font the label starts out in the display font, which remains in use if the
    // bitmap font cannot be set.
    Label::init("0", context.bitmapFont ? fonts::kDisplay : path, size);
    usesBitmapFont = context.bitmapFont && setBitmapFont(path);
    // Bitmap glyphs have a fixed size, so the node is scaled instead: a wanted size of 32 gives a
    // scale of 0.5.
    if (usesBitmapFont)
        setScale(size / kBitmapFontSize);
}

bool CountUpLabel::showSolvedText(const VariantMap& entry, const Variant& answer) {
    // A "secure" part settles the matter alone. While its flag is unset the label counts as
    // unsolved, whatever the section's answer says.
    if (entry.has("secure")) {
        const bool secured = isWholeFlagSet(entry["secure"]["flag"]);
        if (secured)
            setString(entry["secure"]["text"].asString());
        return secured;
    }
    const auto solution = getSecuredAnswer(answer);
    if (solution)
        setString(ValueHelper::substr(solution->asString(), number));
    return solution.has_value();
}

void CountUpLabel::countUp() {
    if (strings.empty())
        return;
    // The position is not kept in a field but found again from the shown text, so the texts of a
    // list need to differ from one another.
    const auto position = std::ranges::find(strings, getString()) - strings.begin();
    playPartSound(playSE);
    setIndex(wrapIndex(position + 1, strings.size()), /*save=*/true);
}

void CountUpLabel::setIndex(int index, bool save) {
    // A stored position may come from a longer list than the present one; the text then stays as
    // it is. The comparison is made without turning the signed index into an unsigned one.
    if (index < 0 || std::cmp_greater_equal(index, strings.size()))
        return;
    setString(strings[static_cast<std::size_t>(index)]);
    if (save && memory)
        DataManager::sharedManager().setTemporaryFlag(getTemporaryKey(), index);
}

void CountUpLabel::setStrings(std::vector<std::string> texts) {
    strings = std::move(texts);
    // Not saved, as this also runs while a label is being built, when the stored position has yet
    // to be read.
    setIndex(0, /*save=*/false);
}

void CountUpLabel::checkMemory() {
    // Its own view's key: rooms and item boxes are also drawn while the close-up shows some other item.
    if (const auto stored = DataManager::sharedManager().getTemporaryFlag(getTemporaryKey(backNum)); !stored.isNull())
        setIndex(stored.asInt(), /*save=*/false);
}

std::string CountUpLabel::getTemporaryKey() const {
    const int showingItem = DataManager::sharedManager().getShowingItemID();
    return getTemporaryKey(showingItem > 0 ? showingItem : backNum);
}

std::string CountUpLabel::getTemporaryKey(int viewID) const {
    // View 12 and label 3 give "label_12_3". Positions already stored are found by this form, so a
    // change to it loses them.
    return format("label_%d_%d", viewID, number);
}

std::string CountUpLabel::getTextColorCode(const VariantMap& map) {
    return toColorCode(map["textColor"].asString());
}

void CountUpLabel::applyTextColor(const VariantMap& map) {
    const auto code = getTextColorCode(map);
    if (code.empty())
        return;
    const Color3 chosen = Common::getColorFromHex(code);
    setTextColor(chosen);
    if (usesBitmapFont)
        setColor(chosen);
}

void CountUpLabel::setOutline(const VariantMap& map) {
    if (!map["enableOutline"].asBool())
        return;
    const auto code = toColorCode(map["outlineColor"].asString());
    enableOutline(withAlpha(code.empty() ? colors::kBlack : Common::getColorFromHex(code)),
                  std::trunc(kOutlineShare * getContentSize().height));
}

} // namespace ombrel
