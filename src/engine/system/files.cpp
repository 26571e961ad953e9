/*
 * Finds assets, reads files whole, replaces them by way of a draft, and moves damaged ones out of
 * the way. Reading and replacing throw a FileError built from errno, while setting aside only logs
 * its failure.
 */
#include "engine/system/files.h"

#include "engine/system/log.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace corvane::engine {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view doing)
{
    throw FileError(fmt::format("{}: cannot be {}: {}", file.string(), doing, std::strerror(errno)));
}

std::filesystem::path FindAssets()
{
    // The link gives the program's real place: for /opt/bin/game the candidates are
    // /opt/bin/assets and /opt/share/corvane. The first wins if it exists, and is also the answer
    // when neither does.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/corvane";
    const auto beside = programFolder / "assets";
    return !exists(beside) && exists(installed) ? installed : beside;
}

} // namespace

std::filesystem::path AssetPath(std::string_view relative)
{
    static const std::filesystem::path root = FindAssets();
    return root / relative;
}

std::string ReadFile(const std::filesystem::path& file)
{
    const File stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream)
        Fail(file, "read");
    std::string contents;
    std::array<char, 16384> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get()))
        contents.append(block.data(), count);
    // fread returns 0 both at the end of the file and on an error, so only ferror tells a whole
    // file from a broken read.
    if (std::ferror(stream.get()))
        Fail(file, "read");
    return contents;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view contents)
{
    const std::string draft = file.string() + ".new";
    const File stream(std::fopen(draft.c_str(), "wb"), &std::fclose);
    // The order matters: fflush hands the buffered bytes to the system, fsync puts them on the
    // disk, and only then does the rename swap the draft in. If a step fails, the old file is
    // untouched.
    const bool written = stream && std::fwrite(contents.data(), 1, contents.size(), stream.get()) == contents.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written || std::rename(draft.c_str(), file.c_str()) != 0)
        Fail(file, "written");
}

std::string SetAsideName(std::string_view name, const std::function<bool(const std::string&)>& isTaken)
{
    std::string aside = fmt::format("{}.damaged", name);
    for (int number = 2; isTaken(aside); ++number)
        aside = fmt::format("{}.damaged-{}", name, number);
    return aside;
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view reason)
{
    std::error_code failure;
    // With an error code, exists returns false on failure instead of throwing, so the search for a
    // free name ends there.
    const std::filesystem::path aside = SetAsideName(
        file.string(), [&failure](const std::string& name) { return std::filesystem::exists(name, failure); });
    std::filesystem::rename(file, aside, failure);
    if (failure)
        Log::Warning("{}; it cannot be set aside as {}: {}", reason, aside.string(), failure.message());
    else
        Log::Warning("{}; set aside as {}", reason, aside.string());
    // The name is returned even if the rename failed, so it does not prove that the file was
    // moved.
    return aside;
}

} // namespace corvane::engine
