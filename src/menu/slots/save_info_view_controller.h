#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

struct SaveFileModel;

/// The details of a saved run, with the button that deletes it.
class SaveInfoViewController : public Singleton<SaveInfoViewController, MenuFrame> {
public:
    SaveInfoViewController();

    void SetSaveInFocus(const SaveFileModel& saveFileModel);
    void OnDeleteSaveButtonPressed() const;

private:
    void BuildHeading();

    std::string saveFileName;
    Label* saveNameLabel = nullptr;
    Label* dayLabel = nullptr;
    Label* citizenCountLabel = nullptr;
    Label* dateLabel = nullptr;
    Label* versionLabel = nullptr;
    Label* platformLabel = nullptr;
};

} // namespace corvane
