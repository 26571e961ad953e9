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

} // namespace corvane
