// Makes an action out of a duration and a function that starts its playbacks.
#pragma once

#include <utility>

#include "engine/action/action.h"

namespace ombrel::act {

/// A playback may refer to whatever `starter` has captured.
template <class Starter>
ActionPtr describe(double duration, Starter starter) {
    class Described final : public Action {
    public:
        Described(double duration, Starter starter) : duration(duration), starter(std::move(starter)) {}

        double getDuration() const override { return duration; }
        std::unique_ptr<Playback> start(const std::weak_ptr<Node>& target) const override { return starter(target); }

    private:
        double duration;
        Starter starter;
    };
    return std::make_shared<const Described>(duration, std::move(starter));
}

} // namespace ombrel::act
