// The title's walkthrough, cut into steps wherever it makes progress, so that a test can begin at any of them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "game/progress.h"
#include "replay/script.h"

namespace ombrel {

class Walkthrough {
public:
    /// The game at rest, as a step finds it.
    struct Step {
        Progress progress;
        std::size_t firstCommand = 0;
        int back = 0;
        int shownItem = 0;
        int selectedItem = 0;
    };

    static ReplayScript readScript();

    /// Learns the steps by playing the script in another process. Throws std::runtime_error if that fails.
    Walkthrough();

    /// The first begins in the room of a new game, and the last ends on the clear scene.
    const std::vector<Step>& getSteps() const { return steps; }
    std::optional<std::size_t> findStep(const Progress& progress) const;
    /// The last step at which the flag is still unset: the one that sets it, or the step before.
    std::size_t findStepBefore(float flag) const;

    /// Takes a game that has been launched on the step's save to where the step begins.
    void resume(Player& player, std::size_t index) const;
    /// Like `resume`, throws std::runtime_error unless the game goes as it did when undisturbed. `beforeEach` runs
    /// before each of the step's commands, and once more at its end.
    void play(Player& player, std::size_t step, const std::function<void()>& beforeEach = {}) const;
    /// The step's commands, for a game that may not follow them.
    std::span<const ReplayScript::Command> getCommands(std::size_t step) const;

    /// Where a command stands: its step, and its place among the step's commands.
    struct Place {
        std::size_t step = 0;
        std::size_t command = 0;
    };
    /// The first command that passes.
    std::optional<Place> findCommand(const std::function<bool(const ReplayScript::Command&)>& passes) const;
    /// Takes a game that has been launched on the step's save through the step's commands before the place, and gives
    /// the rest of them.
    std::span<const ReplayScript::Command> playTo(Player& player, Place place, std::ostream& output) const;

private:
    void requireProgressOf(std::size_t step) const;

    ReplayScript script = readScript();
    std::vector<Step> steps;
};

} // namespace ombrel
