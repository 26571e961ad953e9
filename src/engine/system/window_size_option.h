#pragma once

#include <CLI/CLI.hpp>
#include <glm/vec2.hpp>

#include <sstream>

namespace corvane::engine {

/// Adds `--size WxH` to a program's command line.
inline void AddWindowSizeOption(CLI::App& commandLine, glm::ivec2& size)
{
    const auto parse = [&size](const std::string& text) {
        const auto isSensible = [](int pixels) { return pixels >= 100 && pixels <= 8192; };
        std::istringstream words(text);
        char by = 0;
        if (!(words >> size.x >> by >> size.y) || by != 'x' || !words.eof() || !isSensible(size.x) ||
            !isSensible(size.y))
            throw CLI::ValidationError("--size", "\"" + text + "\" is no size such as 540x960");
    };
    commandLine.add_option_function<std::string>("--size", parse, "The window's size in pixels")->type_name("WxH");
}

} // namespace corvane::engine
