// Shows that the app is busy: a picture that turns in steps, or a highlight that walks along a row of dots.
#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace ombrel {

/// A row of dots.
struct SwithInfo {
    std::string dotFrameName;
    int dotCount = 1;
    /// Seconds between two moves of the highlight.
    float stepDelay = 0;
    float totalWidth = 0;
};

/// Its factories answer null when the frame is missing.
class KSIndicator : public Sprite {
public:
    static std::shared_ptr<KSIndicator> create(const std::string& frameName = "loading.png") {
        return make<KSIndicator>(frameName);
    }
    static std::shared_ptr<KSIndicator> create(const SwithInfo& info) { return make<KSIndicator>(info); }

    ~KSIndicator() override;

    bool init(const std::string& frameName);
    bool init(const SwithInfo& info);

private:
    void rotateIndicator();
    void switchIndicator(int dot);

    int highlightedDot = 0;
};

} // namespace ombrel
