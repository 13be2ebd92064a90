/*
 * Builds the light palette in two passes: a table gives each role one colour, then the disabled
 * texts are greyed. The second pass must come last, as the first writes the disabled group too.
 */
#include "ui/light_palette.h"

#include <utility>

QPalette lightPalette()
{
    const QColor face(240, 240, 240);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor greyText(109, 109, 109);
    // Every role is set, so that nothing of a dark application palette shows through.
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, face},
        {QPalette::WindowText, black},
        {QPalette::Base, white},
        {QPalette::AlternateBase, QColor(247, 247, 247)},
        {QPalette::Text, black},
        {QPalette::PlaceholderText, greyText},
        {QPalette::Button, face},
        {QPalette::ButtonText, black},
        {QPalette::BrightText, white},
        {QPalette::Light, white},
        {QPalette::Midlight, QColor(227, 227, 227)},
        {QPalette::Mid, QColor(160, 160, 160)},
        {QPalette::Dark, QColor(160, 160, 160)},
        {QPalette::Shadow, QColor(105, 105, 105)},
        {QPalette::Highlight, QColor(0, 120, 215)},
        {QPalette::HighlightedText, white},
        {QPalette::Link, QColor(0, 102, 204)},
        {QPalette::LinkVisited, QColor(128, 0, 128)},
        {QPalette::ToolTipBase, QColor(255, 255, 225)},
        {QPalette::ToolTipText, black},
    };
    QPalette palette;
    // Without a group, setColor sets the active, inactive and disabled groups alike, so a window
    // looks the same when it loses the focus.
    for (const auto& [role, colour] : roles)
        palette.setColor(role, colour);
    // Turns these three from black to grey 109 when disabled; their backgrounds stay.
    // ChevronEngine reads the disabled ButtonText, so its chevrons turn grey too.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyText);
    return palette;
}
