// corvane-atlas SOURCES OUTPUT rasterises every SVG under SOURCES that changed, at each scale, and writes the index.

#include "drawing.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

using namespace corvane;
using atlas::Bitmap;
using atlas::Drawing;
namespace fs = std::filesystem;

// Ascending, which Rasterise relies on: it stops at the first scale that is too large. The
// smallest must come first, as it is rendered whatever its size.
constexpr std::array SCALES = {0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
/// Light is soft, so it is never needed at the largest scale.
constexpr float LARGEST_GLOW_SCALE = 2;
/// In units.
constexpr float HALO_RADIUS = 4;
// Both limits are in pixels: a drawing of 1000 by 1000 units still passes at scale 2, with exactly
// 4,000,000, but not at 4.
constexpr float LONGEST_SIDE = 4000;
constexpr float MOST_PIXELS = 4e6;

std::string Read(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

bool IsWorthRendering(const Drawing& drawing, float scale, const std::string& name)
{
    // The interface is drawn in screen pixels, and is never magnified as the world is.
    const bool isInterface = name.starts_with("ui/") || name.starts_with("title/");
    const float width = (drawing.viewBox[2] - drawing.viewBox[0]) * scale;
    const float height = (drawing.viewBox[3] - drawing.viewBox[1]) * scale;
    // The smallest scale is exempt from the limits, so that each entry has at least one picture.
    return scale == SCALES.front() ||
           ((!isInterface || scale <= 2) && std::max(width, height) <= LONGEST_SIDE && width * height <= MOST_PIXELS);
}

engine::SpritePicture Store(const Bitmap& bitmap, float scale, std::vector<std::uint32_t>& words)
{
    // Filtering needs one clear pixel to fade into.
    const Bitmap trimmed = bitmap.Trimmed(1);
    // All frames of a drawing share the list, so a picture is found by its start and length: 120
    // words added after 500 give 500 and 120.
    const std::size_t first = words.size();
    trimmed.AppendRuns(words);
    return {scale, trimmed.area, trimmed.width, trimmed.height, first, words.size() - first};
}

engine::SpriteEntry Rasterise(const Drawing& drawing, const Drawing* glowing, const std::string& name,
                              const std::string& frame, std::vector<std::uint32_t>& words)
{
    engine::SpriteEntry entry{
        .name = frame.empty() ? name : name + '#' + frame, .viewBox = drawing.viewBox, .slice = drawing.Slice()};
    for (const float scale : SCALES) {
        if (!IsWorthRendering(drawing, scale, name))
            break;
        const Bitmap bitmap = drawing.Render(frame, scale);
        entry.pictures.push_back(Store(bitmap, scale, words));
        // Each larger scale overwrites these two, so they come from the finest picture rendered.
        entry.painted = bitmap.Trimmed(0).area;
        entry.isOpaque = bitmap.IsOpaque();
        if (!glowing || scale > LARGEST_GLOW_SCALE)
            continue;
        const int radius = static_cast<int>(HALO_RADIUS * scale);
        // The margin gives light room to spill over the view box. At scale 1 the radius is 4 and
        // the margin 9; at 0.125 the radius of 0.5 is cut to 0 and the margin is 1. A frame
        // without light stores no glow.
        if (const Bitmap glow = glowing->Render(frame, scale, 2 * radius + 1).Glowing(radius); !glow.IsEmpty())
            entry.glows.push_back(Store(glow, scale, words));
    }
    return entry;
}

/// Writes `output`.pixels and `output`.entries, unless they are newer than the source and this program.
void Refresh(const fs::path& source, const std::string& name, const fs::path& output)
{
    const fs::path entriesFile = output.string() + ".entries";
    // The entries are written last, and only after the pixels are flushed, so their time stands
    // for both files. A newer build of this program makes every drawing be rendered anew.
    if (exists(entriesFile) &&
        last_write_time(entriesFile) > std::max(last_write_time(source), fs::last_write_time("/proc/self/exe")))
        return;

    const Drawing drawing(Read(source));
    const auto glowing = name.starts_with("title/") ? nullptr : drawing.GlowingParts();
    std::vector<std::uint32_t> words;
    std::ostringstream entries;
    for (const std::string& frame : drawing.Frames()) {
        engine::SpriteEntry entry = Rasterise(drawing, glowing.get(), name, frame, words);
        ForEachField(entry, [&](const auto& field) { entries << field << ' '; });
        entries << '\n';
    }
    create_directories(output.parent_path());
    std::ofstream pixels(output.string() + ".pixels", std::ios::binary);
    pixels.write(reinterpret_cast<const char*>(words.data()), std::ssize(words) * sizeof(std::uint32_t));
    if (!pixels.flush() || !(std::ofstream(entriesFile) << entries.str()).flush())
        throw std::runtime_error("its pictures cannot be written");
}

std::vector<std::string> DrawingsIn(const fs::path& sources)
{
    std::vector<std::string> names;
    for (const fs::path& file : fs::recursive_directory_iterator(sources))
        if (file.extension() == ".svg")
            names.push_back(file.lexically_relative(sources).replace_extension());
    // Directories are walked in no set order; sorting keeps the index the same from run to run.
    std::ranges::sort(names);
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: corvane-atlas SOURCES OUTPUT\n";
        return 2;
    }
    const fs::path sources = argv[1];
    const fs::path output = argv[2];
    const std::vector<std::string> names = DrawingsIn(sources);

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        // The counter hands each drawing to one worker, so no two write the same files.
        for (std::size_t i = next++; i < names.size(); i = next++) {
            const fs::path source = sources / (names[i] + ".svg");
            // An exception that left a thread would end the program; caught here, it costs only
            // its own drawing.
            try {
                Refresh(source, names[i], output / names[i]);
            } catch (const std::exception& failure) {
                std::cerr << source.string() + ": " + failure.what() + '\n';
                failed = true;
            }
        }
    };
    std::vector<std::jthread> workers;
    // One more than the reported count, so there is a worker even where the count is unknown and
    // given as 0.
    for (unsigned i = 0; i <= std::thread::hardware_concurrency(); ++i)
        workers.emplace_back(work);
    // Destroying the threads joins them, so `failed` and the entries are final from here on.
    workers.clear();
    if (failed)
        return 1;

    // Reached only when every drawing succeeded, so a failed run leaves the old index as it was.
    std::ofstream index(output / "index.txt");
    for (const std::string& name : names)
        index << Read(output / (name + ".entries"));
    return index.flush() ? 0 : 1;
}
