#pragma once

#include "core/goods/resource.h"
#include "population/citizens/role.h"

namespace corvane {
class Building;
class Rubble;
class Wall;
struct BuildingTemplate;
struct Skill;
} // namespace corvane

/// The autoplayer's hands, and the only way in which it changes the game. Each does what a button does, after the
/// test which that button makes; those with a result say whether they went ahead.
namespace corvane::playtest::Menus {

/// On the first free plot.
bool Build(const BuildingTemplate& kind);
bool Upgrade(Building& building);
bool BeginClearing(Rubble& heap);
bool Craft(Resource product);

/// Crafts the role's tool if none is in stock. A digger is sent to the heap that is being cleared.
bool Train(Role role);
/// Takes the role from whoever got it last.
void Dismiss(Role role);
void MoveKnifeFighter(Wall& from, Wall& to);
void SetForgesTo(BulletType bullet);

bool Attain(const Skill& skill);
/// As many as there are beds for.
void LetNewcomersIn();

} // namespace corvane::playtest::Menus
