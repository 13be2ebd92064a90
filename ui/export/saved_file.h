#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes, whole or not at all: they are written
// to a temporary file beside it, which is then renamed over it. Returns what
// went wrong in words for the user, or an empty text.
QString saveWhole(const QString& path, const QByteArray& bytes);
