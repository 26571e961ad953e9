/*
 * Parses an SVG with librsvg and paints it, or one of its groups, into a Bitmap through cairo. The
 * constructor also keeps the text, because GlowingParts, Frames and Slice search it as a plain
 * string. An id from Frames is what Render takes to paint one group. GlowingParts parses a
 * recoloured copy as a second Drawing, so that its frames and view box match those of the first.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace corvane::atlas {

namespace {

/// Glass, flame, ember and a zombie's eye, and the light that each gives.
const std::map<std::string, std::string> GLOWS = {
    {"#3E4A66", "#E8A83C"}, {"#FFD27A", "#FFD27A"}, {"#FF8A3C", "#FF8A3C"}, {"#E4FF70", "#E4FF70"}};

[[noreturn]] void Throw(GError* error)
{
    // The exception copies the message before the error is freed on the way out.
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, &g_error_free);
    throw std::runtime_error(error->message);
}

std::string Attribute(std::string_view tag, const std::string& name)
{
    // The space in front keeps a longer name from matching by its end: id is not found in data-id.
    // The 3 below counts that space, the equals sign and the opening quote.
    const std::size_t start = tag.find(' ' + name + "=\"");
    if (start == std::string_view::npos)
        return {};
    tag.remove_prefix(start + name.size() + 3);
    return std::string(tag.substr(0, tag.find('"')));
}

} // namespace

Drawing::Drawing(std::string text) : source(std::move(text))
{
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error));
    if (!handle)
        Throw(error);
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0)
        throw std::runtime_error("it has no viewBox");
    viewBox = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.x + box.width),
               static_cast<float>(box.y + box.height)};
}

std::unique_ptr<Drawing> Drawing::GlowingParts() const
{
    constexpr std::size_t COLOUR_LENGTH = 7;
    std::string blackened = source;
    bool glows = false;
    for (std::size_t at = source.find('#'); at != std::string::npos; at = source.find('#', at + 1)) {
        const std::string colour = source.substr(at, COLOUR_LENGTH);
        if (colour.find_first_not_of("0123456789ABCDEF", 1) != std::string::npos)
            continue;
        glows |= GLOWS.contains(colour);
        // Both colours are seven characters long, so positions found in source stay right in
        // blackened. #3E4A66 becomes #E8A83C, while a colour that is not in GLOWS becomes black,
        // which adds no light.
        blackened.replace(at, COLOUR_LENGTH, GLOWS.contains(colour) ? GLOWS.at(colour) : "#000000");
    }
    return glows ? std::make_unique<Drawing>(std::move(blackened)) : nullptr;
}

std::vector<std::string> Drawing::Frames() const
{
    std::vector<std::string> ids;
    for (std::size_t at = source.find("<g "); at != std::string::npos; at = source.find("<g ", at + 1)) {
        const auto tag = std::string_view(source).substr(at, source.find('>', at) - at);
        if (Attribute(tag, "class") == "frame")
            ids.push_back(Attribute(tag, "id"));
    }
    // An empty id makes Render paint the whole picture.
    if (ids.empty())
        ids.emplace_back();
    return ids;
}

Edges Drawing::Slice() const
{
    // The first data-slice in the text counts; without one the edges stay zero.
    Edges slice{};
    std::istringstream numbers(Attribute(source, "data-slice"));
    for (float& edge : slice)
        numbers >> edge;
    return slice;
}

Bitmap Drawing::Render(const std::string& frame, float scale, int margin) const
{
    // The view box is stretched to whole pixels, so that tiles meet without a seam.
    const RsvgRectangle box{0, 0, viewBox[2] - viewBox[0], viewBox[3] - viewBox[1]};
    // A box 100 wide at scale 0.125 is 12.5 pixels, rounded up to 13, and cairo then scales by 13
    // / 100. One pixel of margin is 100 / 13 units, about 7.7, and widens the area to match.
    const int width = static_cast<int>(std::ceil(box.width * scale));
    const int height = static_cast<int>(std::ceil(box.height * scale));
    const auto across = static_cast<float>(margin * box.width / width);
    const auto down = static_cast<float>(margin * box.height / height);
    Bitmap bitmap(width + 2 * margin, height + 2 * margin,
                  {viewBox[0] - across, viewBox[1] - down, viewBox[2] + across, viewBox[3] + down});

    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
        bitmap.width * static_cast<int>(sizeof(Pixel)));
    cairo_t* context = cairo_create(surface);
    cairo_translate(context, margin, margin);
    cairo_scale(context, width / box.width, height / box.height);
    GError* error = nullptr;
    const std::string layer = '#' + frame;
    rsvg_handle_render_layer(handle.get(), context, frame.empty() ? nullptr : layer.c_str(), &box, &error);
    // Both go before the error is looked at, so that they are released even when Throw leaves.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (error)
        Throw(error);
    return bitmap;
}

} // namespace corvane::atlas
