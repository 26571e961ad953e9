#include "scenes/way_out.h"

#include "core/text/localisation_manager.h"
#include "game_ui/game_ui_controller.h"
#include "run/saves/game_database_interface.h"

#include <iostream>

namespace corvane {

bool MayLeave(bool canStay, const Action& leaveAnyway, const Action& playLost)
{
    GameDatabaseInterface* saves = GameDatabaseInterface::Instance();
    if (!saves || !saves->LastSaveFailed())
        return true;
    // The save that failed may be from long ago, when the window went to the background, and a full disk may have
    // been cleared since: with nobody to ask, it is tried once more.
    if (!canStay && saves->SaveGame())
        return true;
    GameUIController* screen = GameUIController::Instance();
    if (!canStay || !screen) {
        std::cerr << "corvane: the game could not be saved, and what was played since the last save is lost\n";
        if (playLost)
            playLost();
        return true;
    }
    screen->ShowPopupMenu(
        [leaveAnyway, playLost] {
            if (playLost)
                playLost();
            leaveAnyway();
        },
        Text("save.failed.leave"));
    return false;
}

} // namespace corvane
