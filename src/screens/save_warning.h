// Tells the player when progress cannot be saved, and why, once for each spell of failure.
#pragma once

#include <memory>

namespace ombrel {

class CustomAlert;

class SaveWarning {
public:
    static SaveWarning& getInstance();

    /// Listens to the save writer from now on. A failure that is already under way is told too.
    void watch();

private:
    enum class State { Saving, Waiting, Showing, Told };

    void onTrouble(int error);
    /// Shows the dialog once a scene runs whole and no dialog is open; until then it looks again now and then. A dialog
    /// that has left with its scene before the player closed it is shown again.
    void check();
    void checkSoon();

    State state = State::Saving;
    int error = 0;
    bool checkScheduled = false;
    std::weak_ptr<CustomAlert> shown;
};

} // namespace ombrel
