#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

/// The panel that explains supply crates.
class TacticalPackageInfoMenuController : public Singleton<TacticalPackageInfoMenuController, MenuFrame> {
public:
    TacticalPackageInfoMenuController();
};

} // namespace corvane
