/*
 * Builds the common frame of the menus and slides it into place whenever it is enabled. The shape
 * decides where the panel stands, whether its height follows its contents, and whether the world
 * behind can be touched.
 */
#include "game_ui/parts/menu_frame.h"

#include "engine/ui/scroll_view.h"

namespace corvane {

using namespace Theme::Frame;

namespace {

const Curve RISING = Curve::EaseOut(0, RISE, RISE_SECONDS, 0);

engine::Placement PlaceOf(MenuFrame::Shape shape)
{
    using enum MenuFrame::Shape;
    return shape == Dialog ? DIALOG : shape == TallSheet ? TALL_SHEET : SHEET;
}

} // namespace

// The dim is added first, so that it lies beneath the panel. The title and the close button are
// made inside the panel, which must therefore be declared before them.
MenuFrame::MenuFrame(std::string title, Shape shape)
    : dim(Add<Image>(Theme::DIM)),
      panel(Put<Panel>("", PlaceOf(shape), Theme::Panels::PAPER, Stack::Direction::Column)),
      titleLabel(panel.Put<Image>("", RIBBON, Sprite::Named("ui/title_ribbon"))
                     .Put<Label>("title", TITLE_PLACE, std::move(title), Theme::TITLE, Align::Centre)),
      closeButton(panel.Put<Button>("closeButton", CLOSE, CloseButtonOptions()))
{
    dim.takesTouches = shape == Shape::Dialog;
    panel.takesTouches = true;
    panel.fitsHeight = shape != Shape::TallSheet;
}

engine::ScrollView& MenuFrame::AppendList(float gap)
{
    // The outer widget takes the room left in the column, and the one inside it is placed freely,
    // which lets the list reach beyond the column's edges.
    Widget& window = Body().Append<Widget>("", Theme::GROW).Put<Widget>("", LIST);
    window.clipsChildren = true;
    auto& list = window.Add<engine::ScrollView>(gap, Theme::SCROLL_BAR);
    list.Content().padding.right = SCROLL_BAR_ROOM;
    return list;
}

void MenuFrame::OnEnable()
{
    StartRoutine(Rise());
}

Routine MenuFrame::Rise()
{
    // Counts real time, so that a menu opened in a pause still rises.
    for (float elapsed = 0; elapsed < RISING.Duration(); elapsed += Time::RealDelta()) {
        panel.position.y = RISING.Evaluate(elapsed);
        co_await NextFrame();
    }
    // The loop ends without evaluating the end of the curve, so the last step is made here.
    panel.position.y = 0;
}

} // namespace corvane
