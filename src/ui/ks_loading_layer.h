// A translucent overlay with a spinner, which blocks every touch while it is in the scene.
#pragma once

#include <string>

#include "engine/scene/layer.h"

namespace ombrel {

class Label;

class KSLoadingLayer : public ColorLayer {
public:
    /// `text` goes under the spinner.
    static std::shared_ptr<KSLoadingLayer> create(const std::string& text = {}) { return make<KSLoadingLayer>(text); }

    ~KSLoadingLayer() override;

    bool init(const std::string& text);
    void setShowText(const std::string& text);

private:
    void createListener();
    void createIndicator();

    std::shared_ptr<Label> label;
};

} // namespace ombrel
