// A hint's picture, enlarged in a wooden frame until the player taps.
#pragma once

#include <memory>

#include "ui/custom_alert.h"

namespace ombrel {

class HintExpansionPopup : public CustomAlert {
public:
    static std::shared_ptr<HintExpansionPopup> create(NodePtr picture) {
        return make<HintExpansionPopup>(std::move(picture));
    }

    /// False without a picture.
    bool init(NodePtr hint);

protected:
    void createMain() override;

private:
    NodePtr picture;
};

} // namespace ombrel
