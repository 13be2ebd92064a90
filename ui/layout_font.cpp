/*
 * inLayoutFace changes only the families and the style hint, so the given font's size and weight
 * survive.
 */
#include "ui/layout_font.h"

#include <QStringList>

QFont inLayoutFace(QFont font)
{
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont layoutFont(int pixelSize, bool bold)
{
    QFont font = inLayoutFace(QFont());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
