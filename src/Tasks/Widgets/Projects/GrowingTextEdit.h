// A plain multi-line text field that grows with its text between a least and a largest number
// of lines, then scrolls; Tab moves the focus on instead of typing a tab.
#pragma once

#include <QPlainTextEdit>

class GrowingTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    GrowingTextEdit(const QString& title, int minimumLines, int maximumLines,
                    QWidget* parent = nullptr);

    // Replaces the text without announcing an edit.
    void setTextQuietly(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void edited(const QString& text);
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int heightForLines(int lines) const;

    int m_minimumLines;
    int m_maximumLines;
    bool m_quiet = false;
};
