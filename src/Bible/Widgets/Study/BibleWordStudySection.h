// "Estudo da palavra": what is known of the word chosen in the interlinear grid — its form,
// transliteration and dictionary form with its pronunciation, its Portuguese and English
// meanings, its grammar, its Strong number, how often it occurs in the Bible and its
// dictionary entries. While the
// study loads it says so; a study of a word no longer chosen is never drawn.
#pragma once

#include <QHash>
#include <QWidget>

class BibleDictionaryPanel;
class BibleFeatureModel;
class BibleOriginalSpeechPlayer;
class QVBoxLayout;

class BibleWordStudySection final : public QWidget {
    Q_OBJECT
public:
    BibleWordStudySection(BibleFeatureModel& model, BibleOriginalSpeechPlayer& player,
                          QWidget* parent = nullptr);

    // The verse's own English glosses by token id, for the "Em inglês" row.
    void refresh(const QHash<QString, QString>& contextGlosses);
    // The value of a row ("Em português", "Na Bíblia", ...), as shown.
    QString rowValue(const QString& label) const;
    // The word's dictionary entries, while a study is shown.
    BibleDictionaryPanel* dictionary() const { return m_dictionary; }

private:
    void addRow(QWidget* grid, int row, const QString& label, const QString& value, bool isMissing,
                const QString& help = {});

    BibleFeatureModel& m_model;
    BibleOriginalSpeechPlayer& m_player;
    QVBoxLayout* m_layout;
    QHash<QString, QString> m_rowValues;
    BibleDictionaryPanel* m_dictionary = nullptr;
    QString m_shownKey;
};
