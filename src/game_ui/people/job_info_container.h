#pragma once

#include "game_ui/parts/panel.h"
#include "game_ui/parts/stepper.h"
#include "game_ui/people/job_info.h"

namespace corvane {

/// The card of one role in the people menu: its picture, an info button and its head count between minus and plus.
/// The buttons are named after the role: "addHunterButton", "removeHunterButton", "hunterInfoButton".
class JobInfoContainer : public Panel {
public:
    explicit JobInfoContainer(const JobInfo& jobInfo);

    /// What the info button does.
    void ToggleJobView() { jobViewRequested.Raise(jobInfo); }

    const JobInfo& jobInfo;
    Button* infoButton = nullptr;
    Stepper* stepper = nullptr;

    /// The scene decides who shows the job card.
    Event<const JobInfo&> jobViewRequested;
};

} // namespace corvane
