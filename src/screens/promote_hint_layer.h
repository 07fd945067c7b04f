// The hint list: a card for each hint of the step that the player is on, each released by watching a video.
#pragma once

#include <memory>
#include <string>

#include "core/types.h"
#include "data/data_manager.h"
#include "engine/base/variant.h"
#include "screens/ombrel_alert.h"
#include "ui/ks_collection_view.h"

namespace ombrel {

class GaugeSprite;

/// An index counts within the step's hints, its answer included.
class PromoteHintLayer : public OmbrelAlert, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    static std::shared_ptr<PromoteHintLayer> create(AlertCallback onClose = {}) {
        return make<PromoteHintLayer>(std::move(onClose));
    }

    bool init(AlertCallback onClose = {});

    // The cards (promote_hint_layer.cpp).
    int numberOfCellsInCollectionView(KSCollectionView& /*view*/) override { return getDisplayHintCount(); }
    Size collectionCellSizeForIndex(KSCollectionView& /*view*/, int /*index*/) override { return cellSize; }
    CollectionCellPtr collectionCellAtIndex(KSCollectionView& view, int index) override;
    void collectionCellTouched(KSCollectionView& view, KSCollectionViewCell& cell) override;
    CollectionLayout getCollectionLayout() const;

    int getDisplayHintCount() const { return static_cast<int>(hints.size()); }
    bool isReleasedHint(int index) const;
    bool isAnswer(int index) const { return getKind(index) == HintType::Answer; }
    std::string getDisplayNameInList(int index) const { return getHintTitleName(index); }

    /// Shows how much of the game is done, in the place of the title.
    void createProgressBar();
    void setProgressBarPos();

    // What a hint says and shows (promote_hint_detail.cpp).
    std::string getHintTitleName(int index) const;
    std::string getHintText(int index) const;
    /// Whether the entry names a view.
    static bool hasBackId(const VariantMap& entry);
    /// No hint of this title takes the player anywhere.
    static bool canJumpToBack(HintType /*kind*/, const VariantMap& /*entry*/) { return false; }
    std::shared_ptr<Sprite> createHintSprite(int index, ShowType showType) const;
    std::shared_ptr<Sprite> createAnswerSprite(ShowType showType) const;
    void showDetailAlert(int index);

private:
    HintType getKind(int index) const { return DataManager::getHintType(hints[index].asMap()); }
    void loadReleasedNum();
    void createCollection();
    void addButtonNameLabel(Node& cell, int index) const;
    void addPreview(Node& window, Size frame, int index) const;

    void pushShowHintButton(int index);
    /// The list takes no tap until that dialog has gone.
    void waitFor(CustomAlert& dialog);
    void showVideo();
    void recordReleasedHint(bool byCoin);

    float hintFlag = 0;
    VariantList hints;
    VariantMap answerHint;
    /// The last index of the unbroken run of released hints from 0 on, or -1.
    int releasedNum = -1;
    VariantList releasedIndexes;

    Size cellSize;
    std::shared_ptr<KSCollectionView> collectionView;
    std::shared_ptr<GaugeSprite> progressGauge;
    bool busy = false;
};

} // namespace ombrel
