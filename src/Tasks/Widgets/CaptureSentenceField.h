// The capture form's sentence field: the design system's task text field drawn around a
// wrapping text, two lines high when empty, growing with the text up to four lines and then
// scrolling, so a long sentence stays in sight. Return submits instead of breaking the line.
#pragma once

#include <QPlainTextEdit>

class CaptureSentenceField : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int minimumLines = 2;
    static constexpr int maximumLines = 4;

    explicit CaptureSentenceField(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    // Replaces the text without counting as the user's edit.
    void setText(const QString& text);
    // The lines the field is high enough for, between the two bounds.
    int visibleLines() const;

signals:
    // The user changed the text.
    void textEdited(const QString& text);
    void submitted();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
    int heightFor(int lines) const;

    bool m_isSettingText = false;
};
