/*
 * Builds a picture in layers, from the back: the image itself is the sky, tinted by its colour,
 * then come the backdrop and the figures.
 */
#include "game_ui/parts/portrait.h"

namespace corvane {

Portrait::Portrait(Backdrop backdrop, Colour sky, Sprite subjectSprite) : Image(Sprite::Named("ui/rounded"))
{
    using namespace Theme::Portraits;
    const bool isWide = backdrop == Backdrop::Wide;
    SetSky(sky);
    Add<Image>(Sprite::Named(isWide ? "ui/backdrop_wide" : "ui/backdrop_tall"), Fit::Stretch);
    subject = &Put<Image>("", isWide ? WIDE_STAGE : TALL_STAGE, subjectSprite, Fit::ContainPainted);
    // Pivoted at the bottom, a figure of any height stands on the ground of its stage.
    subject->pivot = engine::Anchor::BOTTOM;
}

void Portrait::AddOnlookers(Sprite left, Sprite right)
{
    using namespace Theme::Portraits;
    // The subject gives up the stage that the constructor chose, to make room on both sides.
    subject->placement = MIDDLE_STAGE;
    Put<Image>("", LEFT_STAGE, left, Fit::ContainPainted);
    Put<Image>("", RIGHT_STAGE, right, Fit::ContainPainted).flipX = true;
}

} // namespace corvane
