// Filters that smooth the accelerometer's samples, or keep only their changes.
#pragma once

#include "engine/input/listeners.h"

namespace ombrel {

/// Holds the filtered acceleration. By itself it lets every sample through.
class AccelerometerFilter {
public:
    static double norm(double x, double y, double z);

    virtual ~AccelerometerFilter() = default;

    virtual void addAcceleration(const Acceleration& sample);

    double x = 0;
    double y = 0;
    double z = 0;
    /// Whether the filter damps small changes, which are mostly noise, more than large ones.
    bool isAdaptive = false;
    double filterFactor = 0;

protected:
    /// From 0 for a sample that differs from the filtered value by no more than noise, to 1 for a real move.
    double getSignificance(const Acceleration& sample) const;
};

class LowpassFilter final : public AccelerometerFilter {
public:
    LowpassFilter(double rate, double cutoff) { initWithSampleRate(rate, cutoff); }

    void initWithSampleRate(double rate, double cutoff);
    void addAcceleration(const Acceleration& sample) override;
};

class HighpassFilter final : public AccelerometerFilter {
public:
    HighpassFilter(double rate, double cutoff) { initWithSampleRate(rate, cutoff); }

    void initWithSampleRate(double rate, double cutoff);
    void addAcceleration(const Acceleration& sample) override;

private:
    Acceleration previous;
};

} // namespace ombrel
