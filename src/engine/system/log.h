#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>

/// The log: in a file once one is opened, and its warnings and errors on standard error as well.
namespace corvane::engine::Log {

/// An exception is a state that should not occur. It is only logged, never thrown.
enum class Kind { Info, Warning, Error, Exception };

void Write(Kind kind, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Kind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Kind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Kind::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Exception(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Kind::Exception, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes to `file` from now on; an empty path ends that. A file that cannot be written is warned of, once.
void OpenFile(const std::filesystem::path& file);
/// Sends every line to `listener` instead; an empty one ends that.
void Redirect(std::function<void(Kind, const std::string&)> listener);
/// The errors and exceptions logged so far.
int ErrorCount();

} // namespace corvane::engine::Log
