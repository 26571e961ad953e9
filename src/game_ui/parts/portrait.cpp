#include "game_ui/parts/portrait.h"

namespace corvane {

Portrait::Portrait(Backdrop backdrop, Colour sky, Sprite subjectSprite) : Image(Sprite::Named("ui/rounded"))
{
    using namespace Theme::Portraits;
    const bool isWide = backdrop == Backdrop::Wide;
    SetSky(sky);
    Add<Image>(Sprite::Named(isWide ? "ui/backdrop_wide" : "ui/backdrop_tall"), Fit::Stretch);
    subject = &Put<Image>("", isWide ? WIDE_STAGE : TALL_STAGE, subjectSprite, Fit::ContainPainted);
    subject->pivot = engine::Anchor::BOTTOM;
}

} // namespace corvane
