#pragma once

#include "feedback/effects/bars/progress_bar.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "feedback/effects/fire_effect.h"
#include "feedback/effects/popups/zombie_alert_popup.h"

namespace corvane {

/// How the effects look, from assets/data/effects.json.
struct EffectsData {
    static const EffectsData& Get();
    void Properties(Archive& archive);

    /// Over the camera's size. It keeps popups and bars readable from afar and modest from close by.
    Curve scaleByCameraSize;
    FloatingPopup::Style valuePopup;
    FloatingPopup::Style criticalValuePopup;
    FloatingPopup::Style resourcePopup;
    FloatingPopup::Style textPopup;
    ZombieAlertPopup::Style zombieAlert;
    ProgressBar::Style jobBar;
    ProgressBar::Style buildBar;
    FireEffect::Style fire;
    std::vector<EffectsAndPopupsManager::Noise> noises;
};

} // namespace corvane
