// A page that explains a permission before it is asked for, and goes on at a tap.
#pragma once

#include <functional>
#include <memory>

#include "screens/ombrel_scene.h"

namespace ombrel {

enum class RequestType { Tracking };

class RequestScene : public OmbrelScene {
public:
    /// `onDone` runs once. The page stays until another scene replaces it.
    static std::shared_ptr<RequestScene> create(RequestType type, std::function<void()> onDone) {
        return make<RequestScene>(type, std::move(onDone));
    }

    bool init(RequestType type, std::function<void()> done);

    /// True from the end of its opening until the tap.
    bool getIsReady() const { return isReady; }

private:
    void addTouchListener();
    void createMain();
    void addPrompt(float fontSize);

    RequestType requestType = RequestType::Tracking;
    std::function<void()> onDone;
    bool isReady = false;
};

} // namespace ombrel
