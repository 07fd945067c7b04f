// The how-to-play dialog, with a page each on moving, items, the camera and hints.
#pragma once

#include <memory>
#include <vector>

#include "screens/ombrel_alert.h"

namespace ombrel {

class DescriptionLayer : public OmbrelAlert {
public:
    static std::shared_ptr<DescriptionLayer> create() { return make<DescriptionLayer>(); }

    bool init();
    ~DescriptionLayer() override;

    /// The "next" button turns the page instead.
    void closeAnimation(bool byButton) override;
    /// Does nothing on the last page.
    void next();

protected:
    void createMain() override;
    void showAnimation() override;

private:
    void createContents();
    bool isOnLastPage() const { return pageIndex + 1 >= pages.size(); }

    std::vector<NodePtr> pages;
    std::size_t pageIndex = 0;
};

} // namespace ombrel
