#pragma once

#include "game_ui/parts/widgets.h"

#include <array>

namespace corvane {

/// The drop-down that chooses whether fast forward is a switch (0) or a button to hold (1).
class DropdownController : public Widget {
public:
    DropdownController();

    /// Stores the choice and hands it to the game.
    void ChangeValue(int value);
    void CloseList() { list->SetActive(false); }

private:
    void BuildList();
    void Select(int value);

    Button* field = nullptr;
    Widget* list = nullptr;
    std::array<Button*, 2> options{};
};

} // namespace corvane
