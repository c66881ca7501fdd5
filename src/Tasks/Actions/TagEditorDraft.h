// What the tag form hands the window, for a new tag or an edited one.
#pragma once

#include <QMetaType>
#include <QString>

struct TagEditorDraft {
    QString name;
    QString colorName = QStringLiteral("blue");
};

Q_DECLARE_METATYPE(TagEditorDraft)
