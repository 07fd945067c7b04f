// The fixture of the widget tests: a running base scene, the app's pictures and a journal of callbacks.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/common.h"
#include "engine/base/format.h"
#include "support/finger.h"
#include "support/pixel_test.h"
#include "ui/base_scene.h"

namespace ombrel {

template <class Base>
class WithWidgets : public Base {
protected:
    static constexpr Vec2 kCenter = Base::kWindow.center();

    WithWidgets() {
        Common::addCacheImage("gameAtlas_p", AtlasFormat::Png);
        Base::run(BaseScene::create(withAlpha(colors::kWhite)));
    }

    static BaseScene& baseScene() { return static_cast<BaseScene&>(Base::scene()); }

    template <class T>
    static std::shared_ptr<T> addCentered(std::shared_ptr<T> node) {
        node->setPosition(kCenter);
        return Base::add(std::move(node));
    }

    void note(const std::string& entry) { journal += (journal.empty() ? "" : ", ") + entry; }
    /// A callback of any signature that notes that it ran.
    auto noting(std::string entry) {
        return [this, entry](auto&&...) { note(entry); };
    }
    /// The notes since the last call, joined by commas.
    std::string takeNotes() { return std::exchange(journal, {}); }

private:
    std::string journal;
};

using UiTest = WithWidgets<EngineTest>;
using UiPixelTest = WithWidgets<PixelTest>;

MATCHER_P2(isAt, x, y, format("is at (%g, %g)", static_cast<double>(x), static_cast<double>(y))) {
    *result_listener << format("(%g, %g)", arg.x, arg.y);
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.05f;
}

} // namespace ombrel
