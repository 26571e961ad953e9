#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

/// A person or a building standing on a hill under a coloured sky.
class Portrait : public Image {
public:
    /// About twice as wide as high, or nearly square.
    enum class Backdrop { Wide, Tall };

    Portrait(Backdrop backdrop, Colour sky, Sprite subjectSprite = {});

    void SetSubject(Sprite subjectSprite) { subject->sprite = subjectSprite; }
    /// Puts a figure on either side of the subject, both facing it.
    void AddOnlookers(Sprite left, Sprite right);
    void SetSky(Colour sky) { colour = sky; }

private:
    Image* subject = nullptr;
};

} // namespace corvane
