/*
 * Builds the text of a table for the clipboard or a file, with an optional comment ahead of its
 * rows. Both formats share the comment lines and differ in how they keep a separator inside a cell
 * from splitting it.
 */
#include "ui/export/delimited_text.h"

#include <QRegularExpression>

namespace {

QString withoutBreaks(QString text)
{
    // Each character is replaced on its own, so a CR LF pair becomes two spaces.
    static const QRegularExpression kBreaks(QStringLiteral("[\t\r\n]"));
    return text.replace(kBreaks, QStringLiteral(" "));
}

QString csvField(QString field)
{
    static const QRegularExpression kNeedsQuotes(QStringLiteral("[,\"\r\n]"));
    if (!field.contains(kNeedsQuotes))
        return field;
    // Inner quotes are doubled before the outer ones are added, which must not be doubled
    // themselves: 5" wide, red becomes "5"" wide, red".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString commentLines(const QString& comment, const QString& lineEnd)
{
    QString text;
    // Splitting an empty text still gives one empty line, which would put a lone "# " above the
    // table.
    if (comment.isEmpty())
        return text;
    for (const QString& line : comment.split(QLatin1Char('\n')))
        text += QStringLiteral("# ") + withoutBreaks(line) + lineEnd;
    return text;
}

}  // namespace

QString tabSeparated(const TableCells& cells, const QString& comment)
{
    QString text = commentLines(comment, QStringLiteral("\n"));
    for (const QStringList& row : cells) {
        QStringList fields;
        for (const QString& cell : row)
            fields.append(withoutBreaks(cell));
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString commaSeparated(const TableCells& cells, const QString& comment)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = commentLines(comment, lineEnd);
    for (const QStringList& row : cells) {
        QStringList fields;
        for (const QString& cell : row)
            fields.append(csvField(cell));
        text += fields.join(QLatin1Char(',')) + lineEnd;
    }
    return text;
}
