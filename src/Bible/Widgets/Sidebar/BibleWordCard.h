// One original word as a card of the word study: the word, its lemma, its transliteration and
// its short Portuguese and English glosses, in a button that selects the word for study, with
// the word's own pronunciation button beside it. The selected card is tinted and outlined.
#pragma once

#include <BibleKit/Domain/BibleTokenGlosses.h>
#include <BibleKit/Domain/OriginalToken.h>

#include <QWidget>

class BibleOriginalSpeechPlayer;
class BibleSidebarButton;

class BibleWordCard final : public QWidget {
    Q_OBJECT
public:
    struct Content {
        BibleKit::OriginalToken token;
        // The gloss lines as the model words them.
        QString portugueseLine;
        QString englishLine;
        bool isSelected = false;
    };

    BibleWordCard(const Content& content, double width, BibleOriginalSpeechPlayer& player,
                  QWidget* parent = nullptr);

    BibleSidebarButton* button() const { return m_button; }
    const QString& tokenID() const { return m_tokenID; }

    static inline const QString cardHint = QStringLiteral(
        "Seleciona esta palavra original. Abra Sentidos e fontes para ler as glosas completas.");

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BibleSidebarButton* m_button;
    QString m_tokenID;
    bool m_isSelected;
};
