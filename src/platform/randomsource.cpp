/*
 * A 32-bit linear congruential generator seeded from the milliseconds of the day, with one
 * process-wide instance.
 */
#include "platform/randomsource.h"

#include <chrono>

namespace pelvan {

RandomSource::RandomSource() : clock_(&RandomSource::systemMillisecondsOfDay) {}

int RandomSource::randomBelow(int n) {
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0)
        return 0;
    // The high 32 bits of seed·n scale the seed to 0..n-1: a seed of 0x80000000 with n of 10 gives
    // 5.
    return int((std::uint64_t(seed_) * std::uint64_t(n)) >> 32);
}

void RandomSource::reseedFromClock() {
    const std::uint32_t reading = clock_();
    if (lastReading_ && *lastReading_ == reading)
        return;
    lastReading_ = reading;
    seed_ = reading;
}

void RandomSource::reseedTimes(int n) {
    for (int i = 0; i < n; ++i)
        reseedFromClock();
}

void RandomSource::setClock(Clock clock) {
    // Forgetting the last reading makes the next reseed always take the new clock's reading.
    clock_ = clock ? std::move(clock) : Clock(&RandomSource::systemMillisecondsOfDay);
    lastReading_.reset();
}

std::uint32_t RandomSource::systemMillisecondsOfDay() {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The modulus keeps the count below 86,400,000, which fits in 32 bits.
    return std::uint32_t(now % (24LL * 60 * 60 * 1000));
}

RandomSource& randomSource() {
    static RandomSource source;
    return source;
}

} // namespace pelvan
