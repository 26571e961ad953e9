#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

class Portrait;
struct JobInfo;

/// The job card: what a role does and what it needs. It needs no manager.
class JobViewController : public Singleton<JobViewController, MenuFrame> {
public:
    JobViewController();

    void UpdateJobViewContents(const JobInfo& jobInfo);

private:
    void BuildFacts(Stack& column);

    Portrait* gameCharacterImage = nullptr;
    Image* mugShotImage = nullptr;
    Label* statsText = nullptr;
    Image* requires1Image = nullptr;
    Image* requires2Image = nullptr;
    Label* descriptionText = nullptr;
};

} // namespace corvane
