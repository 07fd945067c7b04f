// A band with a spinner and a line of text, for the time of a download.
#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace ombrel {

class KSDownloadingBar : public Sprite {
public:
    static std::shared_ptr<KSDownloadingBar> create() { return make<KSDownloadingBar>(); }

    ~KSDownloadingBar() override;

    bool init();
    void setText(const std::string& text);
};

} // namespace ombrel
