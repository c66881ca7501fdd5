#pragma once
// The folder the build's bible-data target writes the shipped corpus into, beside the benchmark
// programs (the build tree's share/orv-velmo/bible), or the one ORV_BIBLE_SHIPPED_DIR names.
#include <QCoreApplication>
#include <QDir>
#include <QString>

inline QString shippedBibleFolder()
{
    const QByteArray given = qgetenv("ORV_BIBLE_SHIPPED_DIR");
    if (!given.isEmpty())
        return QString::fromLocal8Bit(given);
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/orv-velmo/bible"));
}
