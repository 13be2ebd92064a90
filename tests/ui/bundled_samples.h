#pragma once

#include <QByteArray>
#include <QFile>

// The bundled letters' sample file, byte for byte, for tests that need real samples.
inline QByteArray bundledSamples()
{
    QFile file(QStringLiteral(HOPFIELD_EXAMPLE_SAMPLE_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
