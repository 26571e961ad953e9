#pragma once

#include "engine/platform/screen.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <sstream>

namespace corvane::engine {

/// Adds `--size WxH` to a program's command line; `description` says what it does, and the default follows it.
inline void AddWindowSizeOption(CLI::App& commandLine, glm::ivec2& size, const std::string& description)
{
    const auto parse = [&size](const std::string& text) {
        const auto isSensible = [](int pixels) { return pixels >= 100 && pixels <= 8192; };
        std::istringstream words(text);
        char by = 0;
        if (!(words >> size.x >> by >> size.y) || by != 'x' || !words.eof() || !isSensible(size.x) ||
            !isSensible(size.y))
            throw CLI::ValidationError("--size", "\"" + text + "\" is no size such as 540x960");
    };
    const std::string withDefault =
        fmt::format("{}; {}x{} unless given", description, Screen::DEFAULT_SIZE.x, Screen::DEFAULT_SIZE.y);
    commandLine.add_option_function<std::string>("--size", parse, withDefault)->type_name("WxH");
}

} // namespace corvane::engine
