// One panel of the translation comparison: a translation's or an original language's name
// with its tag, then the passage as one selectable text, the verse numbers small and bold in
// the secondary colour before each verse; or a line that says why there is no text.
#pragma once

#include "Bible/Presentation/BibleTranslationComparisonPresentation.h"
#include "Bible/Widgets/Components/BiblePanel.h"

class QLabel;

class BiblePassagePanel : public BiblePanel {
public:
    using Line = BibleTranslationComparisonPresentation::PassageLine;

    BiblePassagePanel(const QString& title, const QString& tag, bool isRightToLeft,
                      QWidget* parent = nullptr);

    void setLines(const QList<Line>& lines, bool showsNumbers);
    // No text: "Carregando..." or why the translation has none.
    void setStatus(const QString& text);
    QLabel* passageLabel() const { return m_passage; }
    QLabel* statusLabel() const { return m_status; }

    // The rich text of the lines: verses separated by one space, each number and a space
    // before its verse when shown; the verses' own text escaped.
    static QString passageHtml(const QList<Line>& lines, bool showsNumbers, const QColor& number,
                               qreal numberPixelSize);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    QLabel* m_passage;
    QLabel* m_status;
    QList<Line> m_lines;
    bool m_showsNumbers = false;
    bool m_isRightToLeft;
};
