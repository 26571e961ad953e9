#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"
#include "game_ui/resources/food_resource_section_controller.h"

#include <map>

namespace corvane {

/// The stores at a glance, with how near the people are to hunger and to the next birth. It follows the inventory
/// where the scene has one, and otherwise shows what it is given.
///
/// With `forceSet` a bar jumps to its value instead of gliding.
class ResourceMenuController : public Singleton<ResourceMenuController, MenuFrame> {
public:
    ResourceMenuController();

    void RefreshSections() { Refresh(false); }
    void ForceSetSections() { Refresh(true); }
    void SetDeathProgress(bool forceSet);
    void SetBirthProgress(bool forceSet);

    // These need no manager.
    void SetCitizensAsleep(int num) { citizensAsleepText->SetText(num == 1 ? Text("0320") : Text("0318", num)); }
    void SetCitizensAwake(int num) { citizensAwakeText->SetText(num == 1 ? Text("0321") : Text("0319", num)); }
    void ForceSetDeathProgress(float percentage);
    /// Both are fractions of one birth.
    void ShowBirthProgress(float progress, float nextHour, bool forceSet);
    void ShowNoRoomForBirths();
    void SetMeat(float currentStock, int maxStock, float consumption, bool forceSet);
    void SetWheat(float currentStock, int maxStock, float consumption, bool forceSet);
    void SetWood(int stock, int maxStock, bool forceSet) { Set(Resource::WOOD, stock, maxStock, forceSet); }
    void SetStone(int stock, int maxStock, bool forceSet) { Set(Resource::STONE, stock, maxStock, forceSet); }
    void SetScrap(int stock, int maxStock, bool forceSet) { Set(Resource::SCRAP, stock, maxStock, forceSet); }
    void SetBullet1(int stock, int maxStock, bool forceSet) { Set(Resource::BULLET1, stock, maxStock, forceSet); }
    void SetBullet2(int stock, int maxStock, bool forceSet) { Set(Resource::BULLET2, stock, maxStock, forceSet); }
    void SetBullet3(int stock, int maxStock, bool forceSet) { Set(Resource::BULLET3, stock, maxStock, forceSet); }

private:
    /// A bar from 0 to 1 under its text.
    struct Outlook {
        void Show(std::string words, float fraction, bool forceSet);

        Label* text = nullptr;
        LerpedSlider* slider = nullptr;
    };

    void OnStart() override;
    void BuildPopulationCard();
    void BuildSections();
    void Refresh(bool forceSet);
    void Set(Resource resource, int stock, int maxStock, bool forceSet);

    Outlook deathProgress;
    Outlook birthProgress;
    Label* citizensAsleepText = nullptr;
    Label* citizensAwakeText = nullptr;
    FoodResourceSectionController* meatSection = nullptr;
    FoodResourceSectionController* wheatSection = nullptr;
    /// Wood, stone, scrap and the three bullets.
    std::map<Resource, ResourceSectionController*> sections;
};

} // namespace corvane
