#pragma once

#include <string_view>

namespace corvane::engine {

/// Names a recording: a small value that is valid for the whole process, with or without a device.
struct AudioClip {
    explicit operator bool() const { return !name.empty(); }
    /// Seconds at normal pitch. A clip that cannot be read is warned of, once, and lasts 0.
    float Length() const;

    bool operator==(const AudioClip&) const = default;

    /// Its path under assets/sound, without the ending. The text must outlive the clip.
    std::string_view name;
};

} // namespace corvane::engine
