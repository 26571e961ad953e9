/*
 * Builds a card from a picture with a tag laid over it, a level line and a paragraph that takes
 * the remaining height. The texts and the picture's subject start empty and are filled through the
 * setters.
 */
#include "game_ui/upgrade/level_card.h"

#include "game_ui/parts/portrait.h"
#include "game_ui/theme/building_menus_theme.h"

namespace corvane {

LevelCard::LevelCard(std::string tag, const Theme::PanelLook& tagLook, Colour sky)
    : Panel(Theme::Panels::PICTURE_CARD, Stack::Direction::Column)
{
    using namespace Theme::Upgrade;
    image = &Contents().Append<Portrait>("", PICTURE, Portrait::Backdrop::Tall, sky);
    Stack& tagRow = image->Put<Stack>("", TAG_PLACE, Stack::Direction::Row);
    tagRow.Append<Panel>("", {}, tagLook).Contents().Append<Label>("tag", {}, std::move(tag), Theme::TAG);

    levelLabel = &Contents().Append<Label>("levelLabel", LEVEL_LINE, "", Theme::COUNT, Align::Centre);
    Stack& words = AppendColumn(Contents(), Theme::GROW);
    words.padding = DESCRIPTION_PADDING;
    description = &AppendParagraph(words, "description", Theme::GROW, "", Theme::PROSE, Align::Centre);
    description->verticalAlign = Align::Start;
}

void LevelCard::SetImage(Sprite picture)
{
    // Changes the subject alone, so the sky given to the constructor stays behind it.
    image->SetSubject(picture);
}

} // namespace corvane
