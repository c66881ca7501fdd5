// "Dicionário": the entries the installed datasets hold for the studied word's lemma across the
// whole Bible — the academic pack's lexical entries, then the corpus's own lexicon — each a
// source and language line, its first paragraph, and the rest behind "Ler verbete completo".
#pragma once

#include <BibleKit/Domain/BibleAcademicEntry.h>
#include <BibleKit/Domain/LexiconEntry.h>

#include <QWidget>

class BiblePanel;

class BibleDictionaryPanel final : public QWidget {
    Q_OBJECT
public:
    BibleDictionaryPanel(const QList<BibleKit::BibleAcademicEntry>& academicEntries,
                         const QList<BibleKit::LexiconEntry>& lexiconEntries,
                         QWidget* parent = nullptr);

    // The entries' label lines, in order ("STEPBible · em inglês").
    const QStringList& itemLabels() const { return m_itemLabels; }

private:
    void addItem(BiblePanel& panel, const QString& source, const QString& languageCode,
                 const QString& text);

    QStringList m_itemLabels;
};
