/*
 * Measures each clip's length once, by loading its wave, and remembers it by name for the whole
 * process.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/wave.h"

#include <unordered_map>

namespace corvane::engine {

float AudioClip::Length() const
{
    static std::unordered_map<std::string_view, float> lengths;
    const auto [entry, isNew] = lengths.try_emplace(name);
    if (isNew)
        entry->second = Wave::Load(*this).Seconds();
    return entry->second;
}

} // namespace corvane::engine
