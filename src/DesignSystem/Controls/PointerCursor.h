// Pointer cursors over views: the pointing hand over clickable controls, the left-right resize
// cursor over drag handles and the I-beam over text. A tracker watches one widget's pointer
// entry and exit and sets the widget's cursor; it lives as a child of that widget.
#pragma once

#include <QObject>
#include <optional>

class QWidget;

namespace DesignSystem {

class PointerCursor : public QObject {
    Q_OBJECT
public:
    enum class Kind { clickable, horizontalResize, textInput };

    PointerCursor(QWidget* target, Kind kind, bool isEnabled, bool blockedWhenDisabled);

    // Takes effect at the next entry (or, over text, the next movement).
    void setEnabled(bool isEnabled) { m_isEnabled = isEnabled; }
    bool isEnabled() const { return m_isEnabled; }

    // The cursor to set when the pointer enters or moves inside; none leaves it unchanged.
    static std::optional<Qt::CursorShape> shapeInside(Kind kind, bool isEnabled,
                                                      bool blockedWhenDisabled);
    // The cursor to set when the pointer leaves; none leaves it unchanged.
    static std::optional<Qt::CursorShape> shapeOnLeave(Kind kind, bool isEnabled,
                                                       bool blockedWhenDisabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_target;
    Kind m_kind;
    bool m_isEnabled;
    bool m_blockedWhenDisabled;
};

PointerCursor* pointerCursor(QWidget* target, bool isEnabled, bool blockedWhenDisabled);
PointerCursor* horizontalResizeCursor(QWidget* target);
PointerCursor* textInputCursor(QWidget* target, bool isEnabled);
// Sets `shape` on `target` on the turn after its first paint: the pointer cannot be over it
// before, and the shape's first load from the cursor theme stays out of the window's first
// frame.
void setCursorAfterFirstPaint(QWidget* target, Qt::CursorShape shape);

} // namespace DesignSystem
