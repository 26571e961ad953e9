/*
 * Turns the flat list of skills into one card per branch, with buttons on a grid and lines between
 * them. Everything is built once in the constructor, and each button is subscribed to the update
 * event there. UpdateSkillsMenu later raises that event, so that every button restyles itself and
 * its line, and then rewrites the points.
 */
#include "game_ui/skills/skills_menu_controller.h"

#include "core/util/animation.h"
#include "engine/ui/scroll_view.h"
#include "game_ui/skills/skill_button.h"
#include "game_ui/skills/skill_track_component.h"
#include "game_ui/theme/skills_theme.h"
#include "population/skills/skill_system_manager.h"
#include "population/skills/skill_tree.h"

#include <algorithm>

namespace corvane {

using namespace Theme::Skills;
using engine::Placement;

namespace {

const Curve ENTERING = Curve::EaseOut(0, 0, 1, 1);

/// The skills of each branch, from the top row down.
std::vector<std::vector<const Skill*>> Branches()
{
    std::vector<const Skill*> byRow;
    for (const Skill& skill : SkillTree::Get().skills)
        byRow.push_back(&skill);
    // The sort is stable, so skills in the same row keep their order from the tree.
    std::ranges::stable_sort(byRow, {}, &Skill::row);

    std::vector<std::vector<const Skill*>> branches;
    for (const Skill* skill : byRow) {
        // Only the latest branch is compared, so the rows of two branches must not interleave.
        // Sorted as A, A, B they give two cards; as A, B, A they would give three. Taking front()
        // is fine because every new list gets a skill at once.
        if (branches.empty() || branches.back().front()->branchId != skill->branchId)
            branches.emplace_back();
        branches.back().push_back(skill);
    }
    return branches;
}

// Rows count from the top of the card: with a first row of 4, a skill in row 6 and column 1 lies
// one pitch across and two down from FIRST_CENTRE.
Vec2 CentreOf(const Skill& skill, int firstRow)
{
    return FIRST_CENTRE + PITCH * Vec2(skill.column, skill.row - firstRow);
}

Placement Between(Vec2 topLeft, Vec2 bottomRight)
{
    return {engine::Anchor::TOP_LEFT, engine::Anchor::TOP_LEFT, topLeft, bottomRight};
}

// Draws a line from the first prerequisite only; further ones still count for unlocking but get no
// line. The needed skill supplies the top left corner, so it must not lie below or to the right of
// this one.
SkillTrackComponent* AddTrack(Widget& tracks, const Skill& skill, int firstRow)
{
    using enum SkillTrackComponent::TrackComponent;
    if (skill.prerequisiteSkills.empty())
        return nullptr;
    const Skill& needed = *skill.prerequisiteSkills.front();
    const Placement place = Between(CentreOf(needed, firstRow) - TRACK_REACH, CentreOf(skill, firstRow) + TRACK_REACH);
    return &tracks.Put<SkillTrackComponent>("", place, needed.row == skill.row ? horizontal : branch);
}

} // namespace

SkillsMenuController::SkillsMenuController() : Singleton(Text("skills.title"), Shape::TallSheet)
{
    BuildHeader();
    engine::ScrollView& list = AppendList(BRANCH_GAP);
    Content = &list;
    for (const std::vector<const Skill*>& branch : Branches())
        BuildBranch(list.Content(), branch);
}

void SkillsMenuController::BuildHeader()
{
    Stack& header = Body().Append<Panel>("", HEADER, Theme::Panels::HOLLOW).Contents();
    header.Append<Label>("", Theme::GROW, Text("skills.hint"), Theme::NOTE);
    AppendIcon(header, Sprite::Named("icons/skill_point"), POINTS_ICON);
    skillPointsLabel = &header.Append<Label>("skillPointsLabel", {}, "0", Theme::COUNT);
}

void SkillsMenuController::BuildBranch(Stack& list, std::span<const Skill* const> skills)
{
    Stack& card = list.Append<Panel>("", {}, Theme::Panels::TEXT_CARD, Stack::Direction::Column).Contents();
    card.Append<Label>("branch", {}, Text(skills.front()->branchId), Theme::HEADING);

    const int firstRow = skills.front()->row;
    // Both ends count: rows 3 to 5 give 5 - 3 + 1 = 3 rows of height.
    const auto rows = static_cast<float>(skills.back()->row - firstRow + 1);
    Widget& field = card.Append<Widget>("", Theme::Tall(rows * PITCH.y));
    // The lines get a parent of their own, added before the buttons. A lit line that moves to the
    // top of its siblings therefore still stays beneath every button.
    Widget& tracks = field.Add<Widget>();
    for (const Skill* skill : skills) {
        const Rect box = Rect::Around(CentreOf(*skill, firstRow), BUTTON_SIZE);
        auto& button = field.Put<SkillButton>(skill->UID + "Button", Between(box.min, box.max), *skill,
                                              AddTrack(tracks, *skill, firstRow));
        AddOnUpdateSkillsMenuListener(&button, &SkillButton::UpdateSkillButton);
    }
}

void SkillsMenuController::UpdateSkillsMenu()
{
    OnUpdateSkillsMenuEvent.Raise();
    skillPointsLabel->SetText(std::to_string(SkillSystemManager::Instance()->skillPoints));
}

void SkillsMenuController::OnEnable()
{
    MenuFrame::OnEnable();
    StartRoutine(Animation::ScaleAnimation(Content, ENTER_SCALE, {1, 1},
                                           {.animationCurve = ENTERING, .duration = ENTER_SECONDS}));
}

} // namespace corvane
