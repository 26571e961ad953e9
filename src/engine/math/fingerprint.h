#pragma once

#include <bit>
#include <cstdint>

namespace corvane::engine {

/// Tells one state of many values from another, with no more than a word: two states that differ in any value are
/// all but certain to have different fingerprints.
class Fingerprint {
public:
    Fingerprint& Add(std::uint64_t word)
    {
        // The mixing of splitmix64: every bit of the word reaches every bit of the value.
        std::uint64_t mixed = value + word + 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        value = mixed ^ (mixed >> 31);
        return *this;
    }
    Fingerprint& Add(float number) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
    /// Two numbers in one word, for half the work.
    Fingerprint& Add(float first, float second)
    {
        return Add(std::uint64_t{std::bit_cast<std::uint32_t>(first)} << 32 | std::bit_cast<std::uint32_t>(second));
    }
    Fingerprint& Add(const void* address) { return Add(std::uint64_t{reinterpret_cast<std::uintptr_t>(address)}); }

    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0;
};

} // namespace corvane::engine
