#pragma once

#include "game_ui/parts/menu_frame.h"

namespace corvane {

class LerpedSlider;
class Stepper;

/// How far a heap has been cleared, the price of starting until it has been, and the diggers at work on it with the
/// shovels in stock. Its buttons are not bound. At first it shows a heap that has been started.
class RubbleMenuView : public MenuFrame {
public:
    RubbleMenuView();

    void SetClearingStarted(bool hasStarted);
    void SetWoodCost(int cost) { woodCostLabel->SetText(std::to_string(cost)); }
    /// The text alone: the bar is `progressSlider`.
    void SetPercentageCleared(int percentage) { percentageClearedLabel->SetText(Text("0072", percentage)); }
    void SetDiggerCount(int count);
    void SetShovelCount(int count) { shovelCountLabel->SetText(Text("0236", count)); }

    /// From 0 to 100.
    LerpedSlider* progressSlider = nullptr;
    Button* confirmButton = nullptr;
    Button* trainButton = nullptr;
    Button* untrainButton = nullptr;

protected:
    static constexpr int ALL_CLEARED = 100;

    Label* woodCostLabel = nullptr;

private:
    void BuildProgress();
    void BuildNotStartedSection();
    void BuildDiggerSection();

    Label* percentageClearedLabel = nullptr;
    Label* shovelCountLabel = nullptr;
    Stepper* diggers = nullptr;
    Widget* clearingNotStartedUI = nullptr;
};

} // namespace corvane
