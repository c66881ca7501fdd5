// A folder of generated Markdown notes, as a user's notes folder holds them: note `i` is a
// heading and 12 to 30 lines of a few words, 0.5 to 2 KB, in "Anotação <i>.md".
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline QByteArray benchNotesFolderText(int i)
{
    static const char* const words[] = {"reunião", "orçamento", "cliente", "entrega", "revisar",
                                        "semana",  "equipe",    "prazo",   "ideia",   "código"};
    QByteArray text = "# Anotação " + QByteArray::number(i) + "\n\n";
    for (int line = 0; line < 12 + i % 19; ++line) {
        for (int w = 0; w < 5 + (i + line) % 6; ++w)
            text += QByteArray(words[(i * 3 + line * 7 + w) % 10]) + ' ';
        text += '\n';
    }
    return text;
}

// `count` notes written into `root`, made if missing; the program ends if one cannot be written.
inline void writeNotesFolder(const QString& root, int count)
{
    QDir().mkpath(root);
    for (int i = 0; i < count; ++i) {
        QFile file(root + QStringLiteral("/Anotação %1.md").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(benchNotesFolderText(i)) < 0)
            qFatal("the notes folder could not be written");
    }
}
