// A menu row that cannot be chosen now and says why: disabled, with its reason as the tooltip
// the menu shows, and to a screen reader as the row's description with the value
// "Desabilitado" (a plain menu row passes neither on).
#pragma once

#include <QAction>

class QMenu;

namespace DesignSystem {

class UnavailableMenuAction : public QAction {
    Q_OBJECT
public:
    static inline const QString disabledValue = QStringLiteral("Desabilitado");

    UnavailableMenuAction(const QString& title, const QString& reason, QMenu* menu);

    QString reason() const { return m_reason; }
    QMenu* menu() const { return m_menu; }

private:
    QString m_reason;
    QMenu* m_menu;
};

} // namespace DesignSystem
