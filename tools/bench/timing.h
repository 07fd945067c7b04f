// The machine's own clocks, which go on while the game is in virtual time, and what to make of their readings.
#pragma once

#include <algorithm>
#include <concepts>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace ombrel::bench {

class Stopwatch {
public:
    enum class Kind : clockid_t {
        Wall = CLOCK_MONOTONIC,
        /// Processor time, of all threads and of the calling one.
        Process = CLOCK_PROCESS_CPUTIME_ID,
        Thread = CLOCK_THREAD_CPUTIME_ID,
    };

    explicit Stopwatch(Kind clockKind = Kind::Wall) : kind(clockKind), start(read()) {}

    double getMilliseconds() const { return read() - start; }
    double getSeconds() const { return getMilliseconds() / 1000; }

private:
    double read() const {
        timespec time{};
        clock_gettime(static_cast<clockid_t>(kind), &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    Kind kind;
    double start;
};

double millisecondsOf(const std::invocable auto& work) {
    const Stopwatch watch;
    work();
    return watch.getMilliseconds();
}

class Samples {
public:
    void add(double value) { values.push_back(value); }
    std::size_t size() const { return values.size(); }

    double getMedian() const { return getPercentile(50); }
    double getPercentile(std::size_t percent) const {
        if (values.empty())
            throw std::runtime_error("there was nothing to measure");
        auto sorted = values;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() * percent / 100, sorted.size() - 1)];
    }

private:
    std::vector<double> values;
};

} // namespace ombrel::bench
