// "Estudo da palavra": what is known of the word chosen in the interlinear grid — its form,
// transliteration and dictionary form with its pronunciation, its Portuguese and English
// meanings, its grammar with the popover that explains it, its Strong number, how often it
// occurs in the Bible with the popover that walks through the occurrences, and its dictionary
// entries. While the study loads it says so; a study of a word no longer chosen is never drawn.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class BibleDictionaryPanel;
class BibleFeatureModel;
class BibleOccurrenceBrowser;
class BibleOriginalSpeechPlayer;
namespace DesignSystem {
class AnchoredPopover;
}
class BibleWorkspacePage;
class QAbstractButton;
class QVBoxLayout;

class BibleWordStudySection final : public QWidget {
    Q_OBJECT
public:
    BibleWordStudySection(BibleWorkspacePage& page, BibleOriginalSpeechPlayer& player,
                          QWidget* parent = nullptr);
    ~BibleWordStudySection() override;

    // The verse's own English glosses by token id, for the "Em inglês" row.
    void refresh(const QHash<QString, QString>& contextGlosses);
    // The value of a row ("Em português", "Na Bíblia", ...), as shown.
    QString rowValue(const QString& label) const;
    // The word's dictionary entries, while a study is shown.
    BibleDictionaryPanel* dictionary() const { return m_dictionary; }
    // "Entender a gramática desta palavra" and "Aparece N vezes", while a study is shown.
    QAbstractButton* grammarButton() const { return m_grammarButton; }
    QAbstractButton* occurrenceButton() const { return m_occurrenceButton; }
    DesignSystem::AnchoredPopover* openPopover() const;
    BibleOccurrenceBrowser& occurrences() const { return *m_occurrences; }

private:
    QWidget* addRow(QWidget* grid, int row, const QString& label, const QString& value,
                    bool isMissing, const QString& help = {});

    BibleFeatureModel& m_model;
    BibleOccurrenceBrowser* m_occurrences;
    BibleOriginalSpeechPlayer& m_player;
    QVBoxLayout* m_layout;
    QHash<QString, QString> m_rowValues;
    BibleDictionaryPanel* m_dictionary = nullptr;
    QAbstractButton* m_grammarButton = nullptr;
    QAbstractButton* m_occurrenceButton = nullptr;
    QPointer<DesignSystem::AnchoredPopover> m_popover;
    QString m_shownKey;
};
