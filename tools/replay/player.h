// Plays the real game, from its launch, in virtual time and by nothing but what a person could do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/launch_options.h"
#include "replay/virtual_device.h"

namespace ombrel {

/// Whatever cannot be done throws std::runtime_error with the reason. One player to a process.
class Player : public VirtualDevice {
public:
    enum class Graphics { None, Offscreen };
    /// What fractions are measured on.
    enum class Area { Window, Room, Item };

    /// Launches the game. Only with graphics can `shoot` work.
    Player(const LaunchOptions& options, Graphics graphics);
    ~Player() override;

    /// Waits, for a minute at most, until the game takes touches again.
    void settle();
    Vec2 locate(Area area, Vec2 fractions) const;
    /// Taps the topmost visible button with that label text, picture or node name.
    void press(const std::string& name);
    /// Taps that item's box, after dragging the strip to it.
    void select(int itemID);
    void shake();
    void setInBackground(bool background);
    /// That many random inputs and pauses. A request to quit goes unheard: the game runs on.
    void monkey(std::uint32_t seed, int count);
    void shoot(const std::string& file);

    /// One line of JSON. Its sounds, host calls and missing files are those since the last call.
    std::string takeState();
    /// Where the game is and how long it has run, for a person: "GameScene, back 12, 3 min 20 s of virtual time".
    std::string describePlace();

private:
    AppDelegate app;
    std::vector<std::string> sounds;
    std::vector<std::string> calls;
};

} // namespace ombrel
