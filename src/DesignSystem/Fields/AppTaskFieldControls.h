// Task fields that open something: the field button toggles the caller's popover, the field
// menu opens a menu of choices and reports the chosen id. Both look like a task field with a
// chevron at the trailing edge that points up while the popover or menu is open.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldSurface.h"
#include "DesignSystem/Fields/AppTaskNativeMenu.h"

#include <QAbstractButton>

namespace DesignSystem {

class AppTaskFieldButton : public QAbstractButton {
    Q_OBJECT
public:
    AppTaskFieldButton(const QString& title, const QString& accessibilityValue, QWidget* label,
                       AppTaskFieldFocusAppearance focusAppearance, QWidget* parent = nullptr);

    // The caller's popover state: the button toggles it and never presents anything itself.
    bool isPresented() const { return m_isPresented; }
    void setPresented(bool isPresented);
    void setAccessibilityValue(const QString& value) { m_accessibilityValue = value; }
    QString accessibilityValue() const { return m_accessibilityValue; }
    AppTaskFieldSurfaceState surfaceState() const;
    QSize sizeHint() const override;

signals:
    void presentedChanged(bool isPresented);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_label;
    QString m_accessibilityValue;
    AppTaskFieldFocusAppearance m_focusAppearance;
    bool m_isPresented = false;
    bool m_isHovering = false;
};

class AppTaskFieldMenu : public QWidget {
    Q_OBJECT
public:
    struct Values {
        QString title;
        QList<AppTaskMenuEntry> entries;
        QString selectedID;
        std::optional<QString> selectedTitle;
        AdaptiveColor background;
        AdaptiveColor foreground;
        bool usesMonospacedDigits = false;

        bool operator==(const Values&) const = default;
    };

    AppTaskFieldMenu(Values values, std::function<void(const QString& id)> onSelect,
                     QWidget* parent = nullptr);
    void setValues(Values values);
    const Values& values() const { return m_values; }
    bool isPresented() const { return m_isPresented; }
    // The face: the chosen entry's symbol, if any, and the text shown for the choice.
    QString faceText() const;
    std::optional<AppTaskMenuEntry> chosenEntry() const;
    AppTaskNativeMenu& nativeMenu() { return *m_native; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void apply();

    Values m_values;
    AppTaskNativeMenu* m_native;
    bool m_isPresented = false;
    bool m_isFocused = false;
    bool m_isHovering = false;
};

} // namespace DesignSystem
