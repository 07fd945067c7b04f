// The source of all time, which tests and replays replace to run in virtual time.
#pragma once

#include <atomic>
#include <chrono>

namespace ombrel {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;

    /// The clock in use: the system's, unless a VirtualClock exists. Safe on any thread.
    static const Clock& getCurrent();

    /// Seconds since an arbitrary start; never goes back.
    virtual double getSeconds() const = 0;
    virtual WallTime getWallTime() const = 0;
};

/// Stands in for the system's clock while it exists, and moves only when told to.
class VirtualClock final : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;

    void advance(double seconds);
    void setWallTime(WallTime time);

    double getSeconds() const override { return elapsed; }
    WallTime getWallTime() const override { return wallTime; }

private:
    std::atomic<double> elapsed = 0;
    std::atomic<WallTime> wallTime;
};

} // namespace ombrel
