// The hint list's cards, and releasing them.
#include "screens/promote_hint_layer.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/common.h"
#include "core/debug_manager.h"
#include "core/layout.h"
#include "core/placeholder.h"
#include "core/value_helper.h"
#include "engine/base/format.h"
#include "engine/scene/clipping_node.h"
#include "platform/analytics_manager.h"
#include "platform/interstitial_manager.h"
#include "platform/reward_movie_manager.h"
#include "screens/fittings.h"
#include "screens/ombrel_common.h"
#include "supplements/supplements_manager.h"
#include "ui/gauge_sprite.h"

namespace ombrel {
namespace {

// Shows the hints of one flag as a grid of cards and releases them in return for a video. init
// loads the hints and the releases, and the collection view then asks for its cards. A tap on a
// released card opens its detail; on another card it stores the index, asks the player and plays
// the video. recordReleasedHint turns the stored index into a release and reloads the cards. While
// a dialog is open, `busy` makes the list ignore taps.
constexpr int kColumns = 3;
/// The part of a card's height that its name takes, below its frame.
constexpr float kNameStrip = 0.12f;
/// What the player is told that a video takes at most.
constexpr int kVideoMinutes = 2;

void showError(std::string_view messageKey) {
    OmbrelAlert::create("ERROR", getMessage(messageKey), {})->showAlert();
}

} // namespace

bool PromoteHintLayer::init(AlertCallback onClose) {
    if (!OmbrelAlert::init("HINT", ContentsType::Landscape, {}))
        return false;
    // The callback is stored in this very dialog, so it captures a plain `this`; a shared pointer
    // would make the dialog keep itself alive. The flag cleared here is the one that init sets
    // below.
    setDidDisappearCallback([this, onClose = std::move(onClose)] {
        DataManager::sharedManager().setIsShowingPromoteHint(false);
        DebugManager::getInstance().proceedToNextFlag();
        if (onClose)
            onClose(*this);
    });

    auto& data = DataManager::sharedManager();
    data.setIsShowingPromoteHint(true);
    // Read once, so that later reloads count releases for the same flag.
    hintFlag = data.getFlagIDForHint();
    hints = data.getHintArray(/*withAnswer=*/true);
    for (int index = 0; index < getDisplayHintCount(); ++index)
        if (isAnswer(index))
            answerHint = hints[index].asMap();

    // A card is a third of the body's width: for a body 300 wide and a ratio of 1.2 it is 100 by
    // 120. contentsSize comes from the dialog's layout, so the base's init has to run first.
    cellSize = Size{1, SupplementsManager::getShowAspectRatio()} * (contentsSize.width / kColumns);
    // Must precede createCollection, since the cards ask isReleasedHint.
    loadReleasedNum();
    createCollection();
    return true;
}

void PromoteHintLayer::loadReleasedNum() {
    const auto& data = DataManager::sharedManager();
    releasedNum = data.getReleasedHintNum(hintFlag, getDisplayHintCount());
    // Assigned anew on each load, so the debug indexes added below don't pile up.
    releasedIndexes = data.getReleaseHintVector();
    if (const int open = DebugManager::getInstance().getDefaultOpenHintNum(); open != 0) {
        releasedNum = open;
        // Includes `open` itself, to agree with the counter's comparison in isReleasedHint: 2
        // releases the cards 0, 1 and 2.
        for (int index = 0; index <= open; ++index)
            releasedIndexes.push_back(index);
    }
}

bool PromoteHintLayer::isReleasedHint(int index) const {
    // Here releasedNum acts as the highest released index, not as a count: 0 already opens the
    // first card. The other patterns look the index up in the list, where duplicates do no harm.
    if (AnalyticsManager::getInstance().getAnalyticsHintPatternForAll() == AnalyticsHintPatternForAll::Counter)
        return index <= releasedNum;
    return ValueHelper::isContainsValue(releasedIndexes, index);
}

// The cards.

void PromoteHintLayer::createCollection() {
    collectionView = KSCollectionView::create(getCollectionLayout(), *this, contentsSize);
    collectionView->setDelegate(this);
    collectionView->setScrollBarEnabled(false);
    getContentsSp().addChild(collectionView);
}

CollectionLayout PromoteHintLayer::getCollectionLayout() const {
    // Fewer hints than columns are spread over the row: two cards of 100 in a width of 300 get
    // gaps of 33. Three fill the width, and the gap becomes -0.25. With no hints the divisor is
    // still 1.
    const auto inRow = static_cast<float>(std::min(kColumns, getDisplayHintCount()));
    return {
        .verticalSpacing = (contentsSize.height - cellSize.height) / 2,
        // A point short, so that rounding never pushes a card into the next row.
        .horizontalSpacing = (contentsSize.width - cellSize.width * inRow - 1) / (inRow + 1),
        .columnCount = kColumns,
    };
}

CollectionCellPtr PromoteHintLayer::collectionCellAtIndex(KSCollectionView& /*view*/, int index) {
    auto card = KSCollectionViewCell::create();
    card->setName(format("hintCard_%d", index));
    card->setContentSize(cellSize);

    const float height = (1 - kNameStrip) * cellSize.height;
    // Keeps the proportion of the hint pictures. A card of 100 by 120 with a ratio of 1.2 gets a
    // frame of 88 by 105.6, and the 14.4 below it is for the name.
    const Size size{height / SupplementsManager::getShowAspectRatio(), height};
    const auto frame = addAt(*card, Sprite::createRectangle(size), {cellSize.width / 2, cellSize.height - height / 2});
    const auto window = OmbrelCommon::addWoodClip(*frame, kPanelWood);
    if (isReleasedHint(index))
        addPreview(*window, size, index);
    else
        addCentered(*frame, createCaption("?", 0.35f * cellSize.height));
    addButtonNameLabel(*card, index);
    return card;
}

void PromoteHintLayer::addButtonNameLabel(Node& cell, int index) const {
    const auto name =
        createText(getDisplayNameInList(index), 0.6f * kNameStrip * cellSize.height, 0.85f * cellSize.width);
    name->setBold(true);
    addAt(cell, name, cellSize.at(0.5f, kNameStrip / 2));
}

void PromoteHintLayer::addPreview(Node& window, Size frame, int index) const {
    // A commentary has no picture, so its released card shows bare wood.
    if (getKind(index) == HintType::Commentary)
        return;
    const auto picture =
        isAnswer(index) ? createAnswerSprite(ShowType::AnswerPreview) : createHintSprite(index, ShowType::HintPreview);
    // Fitted by width alone; what stands out above and below is cut by the clip that the picture
    // was added to.
    scaleToWidth(*addAt(window, picture, frame.center()), frame.width);
}

// Releasing a hint.

void PromoteHintLayer::collectionCellTouched(KSCollectionView& /*view*/, KSCollectionViewCell& cell) {
    // Tested before the click sound, so a refused tap stays silent.
    if (getIsClosing() || busy)
        return;
    Common::playClick();
    pushShowHintButton(cell.getIdx());
}

void PromoteHintLayer::pushShowHintButton(int index) {
    if (isReleasedHint(index))
        return showDetailAlert(index);
    // The index is kept in DataManager because the video's callback brings only whether it was
    // rewarded; recordReleasedHint reads it back from there.
    DataManager::sharedManager().setTemporaryHintIndex(index);
    // Common decides which of the two steps runs: the video, or recording the release directly
    // without one.
    const auto release = guarded(*this, [this] {
        Common::performProcessOnlyRelease([this] { showVideo(); });
        Common::performProcessForDebug_1([this] { recordReleasedHint(/*byCoin=*/false); });
    });
    waitFor(*confirm("HINT", fillPlaceholder(getMessage("confirmPlayVideo"), kVideoMinutes), release));
}

void PromoteHintLayer::waitFor(CustomAlert& dialog) {
    busy = true;
    // This uses the dialog's did-disappear callback, so the list takes taps again however the
    // dialog was answered. The question's "YES" arrives by the separate button callback.
    dialog.setDidDisappearCallback(guarded(*this, [this] { busy = false; }));
}

void PromoteHintLayer::showVideo() {
    auto& videos = RewardMovieManager::sharedManager();
    // Returns before app-open ads are disabled, because the callback that allows them again
    // wouldn't run on this path.
    if (!videos.isPrepared())
        return showError("no_video");
    // Coming back from the video is no occasion for another ad.
    InterstitialManager::getInstance().disableAOA();
    // The list is held: a video that was watched earns its hint even if the back key has closed the list meanwhile.
    videos.play([list = share(*this)](bool rewarded) {
        if (rewarded)
            list->recordReleasedHint(/*byCoin=*/false);
        else
            showError("video_error_not_end");
        // Both outcomes lead here, so a video that was broken off doesn't leave those ads
        // disabled.
        InterstitialManager::getInstance().allowShowAOA();
    });
}

void PromoteHintLayer::recordReleasedHint(bool byCoin) {
    AudioManager::getInstance().playSE("coin_1.mp3");
    auto& data = DataManager::sharedManager();
    // The order matters: the release is stored, then read back by loadReleasedNum, and only then
    // do the cards reload and ask isReleasedHint.
    data.setReleasedHintIndex(data.getTemporaryHintIndex());
    data.record(RecordType::HintUsed);
    loadReleasedNum();
    collectionView->reloadData();

    auto& analytics = AnalyticsManager::getInstance();
    analytics.sendAnalytics(byCoin ? AnalyticsKeyType::GetHintByCoin : AnalyticsKeyType::GetHintByMovie);
    // Sent in addition to the event above, not in its place.
    if (data.checkAutoPromoteHint())
        analytics.sendAnalytics(AnalyticsKeyType::AutoPromoteGotHint);
}

// The progress gauge.

void PromoteHintLayer::createProgressBar() {
    constexpr float kMargin = 4;
    const Size size{0.8f * alertSize.width, 0.75f * titleLabel->getContentSize().height};
    // Fits the text between the margins: a title label 40 high gives a gauge of 30 and a font size
    // of 17.6.
    const float fontSize = 0.8f * (size.height - 2 * kMargin);
    const float percent = DataManager::sharedManager().getProgress().percent;

    progressGauge = GaugeSprite::create(size, /*radius=*/10, /*segments=*/10, kMargin);
    progressGauge->setPercentage(percent, /*animated=*/true, 0.5f);
    setProgressBarPos();
    mainPanel->addChild(progressGauge);
    const Size gauge = progressGauge->getContentSize();

    progressGauge->createDisplayLabel(format("%.0f", percent), fontSize);
    const Label& number = *progressGauge->getDisplayLabel();
    // The number's width is known only after its label is made. Besides the margin, one font size
    // stays free at the right for the percent sign.
    progressGauge->setDisplayLabelPos({gauge.width - number.getContentSize().width / 2 - kMargin - fontSize, 0});

    progressGauge->createTitleLabel(getMessage("clearState"), fontSize);
    progressGauge->setTitleLabelPos(
        {progressGauge->getTitleLabel()->getContentSize().width / 2 + kMargin, gauge.height});

    // The sign is a label of its own, with a smaller font and the same outline width as the
    // number.
    const auto sign = Label::create("%", fonts::kCjk, 0.8f * fontSize);
    sign->enableOutline(withAlpha(colors::kSlate), number.getOutlineSize());
    // Read after the number was placed, since the sign is set against its right and lower edges.
    const Rect digits = number.getBoundingBox();
    addAt(*progressGauge, sign, Vec2{digits.maxX(), digits.minY()} + sign->getContentSize().at(0.6f, 0.5f));
}

void PromoteHintLayer::setProgressBarPos() {
    // There is no gauge until createProgressBar has made one. It shares its parent with the title
    // label, so the label's position can be used as it is.
    if (progressGauge)
        progressGauge->setPosition(titleLabel->getPosition());
}

} // namespace ombrel
