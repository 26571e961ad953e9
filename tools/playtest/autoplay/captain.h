#pragma once

namespace corvane {
class Wall;
}

/// The autoplayer's defence: how many it puts under arms, and where they stand.
namespace corvane::playtest::Captain {

/// Moves one knife fighter to where the need is greater, and picks the bullet that the forges make.
void Command();

int KnifeFightersWanted();
int SnipersWanted();
int BlacksmithsWanted(int spareScrap);
int WorkersWanted();

/// Whether a wall is about to fall, so that everyone who can be given a knife has to fight.
bool IsEmergency();
/// Whether the next horde might break through it.
bool IsOutgrown(const Wall& wall);

} // namespace corvane::playtest::Captain
