// Random play.
#include <algorithm>
#include <random>

#include "replay/player.h"

namespace ombrel {

void Player::monkey(std::uint32_t seed, int count) {
    enum class Input { Tap, Drag, Pause, BackKey, Shake, Background };
    constexpr std::size_t kDragPoints = 4;
    constexpr double kLongestPause = 1.5;

    // A generator of its own, so that the game's use of chance does not change the inputs.
    std::mt19937 chance(seed);
    std::discrete_distribution<int> inputs{66, 10, 18, 3, 2, 1};
    std::uniform_real_distribution<float> fraction;
    const auto anywhere = [&] { return locate(Area::Window, {fraction(chance), fraction(chance)}); };

    for (int done = 0; done < count; ++done) {
        switch (Input{inputs(chance)}) {
        case Input::Tap:
            tap(anywhere());
            break;
        case Input::Drag: {
            std::vector<Vec2> path(kDragPoints);
            std::ranges::generate(path, anywhere);
            drag(path);
            break;
        }
        case Input::Pause:
            frame(kLongestPause * fraction(chance));
            break;
        case Input::BackKey:
            pressBackKey();
            break;
        case Input::Shake:
            shake();
            break;
        case Input::Background:
            setInBackground(true);
            frame(kLongestPause * fraction(chance));
            setInBackground(false);
            break;
        }
    }
}

} // namespace ombrel
