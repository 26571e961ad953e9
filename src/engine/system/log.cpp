#include "engine/system/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace corvane::engine::Log {

namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
constexpr std::array KIND_NAMES = {"info", "warning", "error", "exception"};
constexpr std::array KIND_LEVELS = {spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::err};
constexpr const char* PATTERN = "%H:%M:%S %v";

std::function<void(Kind, const std::string&)> redirection;
int errorCount = 0;

spdlog::logger& Logger()
{
    static spdlog::logger logger = [] {
        // The terminal is the player's: what the game does as it should is only for the file.
        auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
        terminal->set_level(spdlog::level::warn);
        spdlog::logger made("corvane", std::move(terminal));
        made.set_pattern(PATTERN);
        made.flush_on(spdlog::level::info);
        // A full disk is the save's to report; the log would only repeat it for every line.
        made.set_error_handler([](const std::string&) {});
        return made;
    }();
    return logger;
}

} // namespace

void Write(Kind kind, const std::string& line)
{
    errorCount += kind >= Kind::Error;
    if (redirection)
        redirection(kind, line);
    else
        Logger().log(KIND_LEVELS[static_cast<std::size_t>(kind)], "[{}] {}", KIND_NAMES[static_cast<std::size_t>(kind)],
                     line);
}

void OpenFile(const std::filesystem::path& file)
{
    Logger().sinks().resize(1);
    if (file.empty())
        return;
    try {
        Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, MAX_FILE_BYTES, 1));
    } catch (const spdlog::spdlog_ex& failure) {
        // The log is only for looking into trouble afterwards: no reason to keep anybody from playing.
        Warning("{}: the log cannot be written, so only its warnings and errors are kept, on standard error: {}",
                file.string(), failure.what());
    }
    Logger().set_pattern(PATTERN);
}

void Redirect(std::function<void(Kind, const std::string&)> listener)
{
    redirection = std::move(listener);
}

int ErrorCount()
{
    return errorCount;
}

} // namespace corvane::engine::Log
