#pragma once

#include <QByteArray>
#include <QString>

// Saves what an export made to path through the program's one writer, which
// replaces a regular file whole or not at all and refuses every other kind of
// file. Returns what went wrong in words for the user, with the reason, or an
// empty text.
QString saveExport(const QString& path, const QByteArray& bytes);
