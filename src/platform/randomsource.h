#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace pelvan {

// The program's one pseudo-random generator: a 32-bit linear congruential
// generator (seed := seed * 134775813 + 1) seeded from the time of day.
class RandomSource final {
public:
    // Milliseconds since midnight, UTC.
    using Clock = std::function<std::uint32_t()>;

    RandomSource();

    // An integer in 0..n-1 (0 for n <= 0); the seed advances in every case.
    int randomBelow(int n);

    // Seeds from the clock. When the clock reads the same as at the previous
    // reseed the generator keeps running instead: a whole command fits in one
    // clock tick, and restarting the same sequence would repeat every draw.
    void reseedFromClock();

    // reseedFromClock n times in a row; nothing when n <= 0.
    void reseedTimes(int n);

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    // Replaces the clock (tests fix it); an empty function restores the real one.
    void setClock(Clock clock);

    static std::uint32_t systemMillisecondsOfDay();

private:
    std::uint32_t seed_ = 0;
    std::optional<std::uint32_t> lastReading_;
    Clock clock_;
};

// The process-wide random source.
RandomSource& randomSource();

} // namespace pelvan
