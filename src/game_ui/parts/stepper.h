#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

/// A count between a minus and a plus button, which repeat while they are held.
class Stepper : public Stack {
public:
    struct Names {
        std::string minusButton;
        std::string countLabel;
        std::string plusButton;
    };

    explicit Stepper(const Names& names);

    void SetCount(int count) { countLabel.SetText(std::to_string(count)); }

    Button& minusButton;
    Label& countLabel;
    Button& plusButton;
};

/// The parts of a crew's row that change.
struct Crew {
    Label& note;
    Stepper& stepper;
};

/// Fills a row with a role's figure, a heading over a note, and a stepper for how many of the role work somewhere.
Crew AppendCrew(Stack& row, Sprite figure, std::string heading, std::string noteName, const Stepper::Names& names);

} // namespace corvane
