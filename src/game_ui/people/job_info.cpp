/*
 * Turns a constant table of roles into the full descriptions that the people menu and the job card
 * read. A row holds only what is particular to its role; Describe joins it with what InfoOf knows
 * of the role and derives the text keys and sprites. JobInfos does this once, on its first call,
 * but a figure that comes from a skill stays a pointer to it, so Value gives the skill as it
 * stands at each call.
 */
#include "game_ui/people/job_info.h"

#include "core/assets/resource_access.h"
#include "core/constants/global_variables.h"
#include "game_ui/theme/settlement_menus_theme.h"
#include "population/roles/worker.h"

#include <algorithm>

namespace corvane {

namespace {

struct JobFacts {
    Role role;
    JobInfo::VariableContainer figure;
    const char* brings;
    const char* workplace;
    /// Where it differs from the name of the role.
    const char* titleID = nullptr;
};

constexpr float PERCENT = 100;

// The order here becomes the order of the cards. The array's size has to match the rows: a missing
// one would leave a zeroed entry with null picture names.
const std::array<JobFacts, 9> JOBS = {{
    {Role::Worker, {.constant = static_cast<float>(Worker::MAX_REPAIR_AMOUNT)}, "icons/repair", "icons/wall_1"},
    {Role::Farmer,
     {.constant = GlobalVariables::CITIZEN_WHEAT_CONSUMPTION},
     "icons/resource_wheat",
     "buildings/farm_1#phase_3"},
    {Role::Lumberjack, {&SkillVariables::LumberjackInventorySize}, "icons/resource_wood", "icons/forest"},
    {Role::Miner, {}, "icons/resource_stone", "buildings/mine_1"},
    {Role::Hunter, {&SkillVariables::HunterInventorySize}, "icons/resource_meat", "icons/forest"},
    {Role::Scavenger, {&SkillVariables::ScavangerInventorySize}, "icons/resource_scrap", "icons/forest"},
    {Role::Blacksmith, {.constant = GlobalVariables::BULLET_1_CAP}, "icons/resource_bullet_2", "buildings/forge_1"},
    {Role::Sniper, {&SkillVariables::SniperAccuracy, 0, PERCENT}, "icons/target", "buildings/tower_1"},
    {Role::KnifeFighter, {&SkillVariables::KnifeFighterMaxDamage}, "icons/zombie", "icons/wall_1", "0042"},
}};

JobInfo Describe(const JobFacts& job)
{
    const RoleInfo& role = InfoOf(job.role);
    const auto key = [&role](std::string_view part) { return fmt::format("job.{}.{}", role.className, part); };
    // SKIES is indexed by the role's number, so its order has to follow the enum. A role without a
    // tool gets an empty sprite for its first need.
    return {.role = job.role,
            .jobTitleID = std::string(job.titleID ? job.titleID : role.nameId),
            .statsTextID = key("stats"),
            .descriptionID1 = key("description"),
            .descriptionID2 = "job.needs",
            .descriptionValueID1 = key("tool"),
            .descriptionValueID2 = key("place"),
            .dynamicStatsValues = {job.figure},
            .mugShotSprite = Sprite::Named(job.brings),
            .gameCharacterSprite = Sprite::Named(fmt::format("{}#idle_0", role.figure)),
            .requires1Sprite = role.tool ? ResourceAccess::TOOL_ICONS[*role.tool] : Sprite(),
            .requires2Sprite = Sprite::Named(job.workplace),
            .sky = Theme::Jobs::SKIES[static_cast<std::size_t>(job.role)]};
}

} // namespace

float JobInfo::VariableContainer::Value() const
{
    // An accuracy of 0.75 times 100 comes out as 75, and a row with neither skill nor constant
    // gives 0.
    return (dynamic ? (SkillVariables::Get().*dynamic).Value : constant) * shownTimes;
}

const std::vector<JobInfo>& JobInfos()
{
    static const std::vector<JobInfo> infos = [] {
        std::vector<JobInfo> described;
        std::ranges::transform(JOBS, std::back_inserter(described), Describe);
        return described;
    }();
    return infos;
}

} // namespace corvane
