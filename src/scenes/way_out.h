#pragma once

#include "core/engine_names.h"

namespace corvane {

/// Whether the game may end now. After a save that failed, a player who can stay is asked first, and
/// `leaveAnyway` ends the game if they say so; where nobody can answer, the save is tried once more, and if that
/// fails too, standard error tells what is lost. `playLost` is called whenever the game ends so.
bool MayLeave(bool canStay, const Action& leaveAnyway, const Action& playLost = {});

} // namespace corvane
