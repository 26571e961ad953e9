/*
 * Draws a sprite or a plain sheet of colour into the widget's box. Draw works out the colour, the
 * mirroring and the filled part, then picks one way to paint: a sheet, a nine-slice, or a sprite
 * fitted by `fit` and `pivot`. A sprite with slice borders ignores the fit and the radial fill.
 */
#include "engine/ui/image.h"

#include "engine/graphics/atlas/sprite_library.h"
#include "engine/graphics/rendering/painter.h"

namespace corvane::engine {

Image::Image(Sprite sprite, Fit fit) : sprite(sprite), fit(fit) {}

Image::Image(Colour colour) : colour(colour), isSheet(true) {}

void Image::Draw(Painter& painter, const Transform& toScreen, const Rect& own, float alpha) const
{
    const Paint paint{colour.WithAlpha(colour.a * alpha)};
    // Mirrors x within the width: in a box 100 wide, 20 goes to 80. The filled part is mirrored
    // with it, so a flipped bar fills from the right.
    const Transform facing = flipX ? toScreen * Transform::Of({own.Width(), 0}, {-1, 1}) : toScreen;
    // Scaling `max.x` relies on the box starting at 0: a width of 200 filled to 0.25 ends at 50.
    const Rect filled{own.min, {own.max.x * (fill == Fill::Horizontal ? Clamp01(fillAmount) : 1), own.max.y}};
    if (paint.colour.a <= 0 || filled.Width() <= 0 || own.Height() <= 0)
        return;
    if (!sprite && isSheet)
        painter.FillRect(filled, facing, paint);
    else if (sprite && sprite.Entry().slice != Edges{})
        DrawSliced(painter, facing, filled, paint);
    else if (sprite)
        DrawFitted(painter, facing, own, filled, paint);
}

void Image::DrawFitted(Painter& painter, const Transform& toScreen, const Rect& own, const Rect& filled,
                       const Paint& paint) const
{
    const Rect source = fit == Fit::ContainPainted ? SpriteLibrary::ToRect(sprite.Entry().painted) : sprite.ViewBox();
    Vec2 zoom = own.Size() / source.Size();
    if (fit != Fit::Stretch)
        zoom = Vec2(fit == Fit::Cover ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y));
    // The pivot shares out the space left over. Covering 200 by 100 with a 50 by 50 picture zooms
    // by 4, and a pivot of 0.5 puts its top at (100 - 200) * 0.5 = -50.
    const Vec2 origin = (own.Size() - source.Size() * zoom) * pivot - source.min * zoom;
    const Transform fromDrawing = toScreen * Transform::Of(origin, zoom);

    if (fill == Fill::Radial && fillAmount < 1) {
        painter.DrawSpriteSector(sprite, fillAmount, fromDrawing, paint);
    } else if (fit == Fit::Cover || filled != own) {
        // Maps the filled box back into the drawing. In the example above the rows from 12.5 to
        // 37.5 are seen.
        const Rect part{(filled.min - origin) / zoom, (filled.max - origin) / zoom};
        painter.DrawSpritePart(sprite, part, filled, toScreen, fromDrawing.Magnification(), paint);
    } else {
        painter.DrawSprite(sprite, fromDrawing, paint);
    }
}

void Image::DrawSliced(Painter& painter, const Transform& toScreen, const Rect& area, const Paint& paint) const
{
    const Rect borders = SpriteLibrary::ToRect(sprite.Entry().slice);
    const Rect source = sprite.ViewBox();
    // In a box too small for them the borders shrink evenly, so that round ends stay round.
    const Vec2 room = area.Size() / glm::max(borders.min + borders.max, 1.0f);
    // Borders of 80 in all in a box 40 wide are halved. They never grow past their own size, and
    // the floor of 1 above avoids dividing by zero where there are none.
    const float zoom = std::min({room.x, room.y, 1.0f});
    // Four cuts on each axis bound three strips; equal indices in both arrays belong together.
    const std::array from = {source.min, source.min + borders.min, source.max - borders.max, source.max};
    const std::array to = {area.min, area.min + borders.min * zoom, area.max - borders.max * zoom, area.max};
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            painter.DrawSpritePart(sprite, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
                                   {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, toScreen,
                                   toScreen.Magnification() * zoom, paint);
}

} // namespace corvane::engine
