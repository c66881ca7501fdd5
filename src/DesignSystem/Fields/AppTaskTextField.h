// Task fields that hold a value: the one-line text field (focus shows as the accent border, an
// invalid value as the danger border, never a hover light), a hover-lit field around any
// content, and a caption above a field with an optional help line below it.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldSurface.h"

#include <QLineEdit>

class QLabel;

namespace DesignSystem {

class AppTaskTextField : public QLineEdit {
public:
    explicit AppTaskTextField(QWidget* parent = nullptr);
    void setInvalid(bool isInvalid);
    // The caller's own focus value; when given, the border follows it alone.
    void setExternalFocus(std::optional<bool> isFocused);
    AppTaskFieldSurfaceState surfaceState() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_isInvalid = false;
    std::optional<bool> m_externalFocus;
};

class AppTaskFieldContainer : public QWidget {
    Q_OBJECT
public:
    explicit AppTaskFieldContainer(QWidget* content, QWidget* parent = nullptr);
    AppTaskFieldSurfaceState surfaceState() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_isHovering = false;
};

class AppLabeledField : public QWidget {
public:
    AppLabeledField(const QString& title, std::optional<QString> help, QWidget* content,
                    QWidget* parent = nullptr);
    QLabel* helpLabel() const { return m_help; }

private:
    QLabel* m_help = nullptr;
};

} // namespace DesignSystem
