// The "Sistema" mark of a built-in routine: a small caption in the routine's badge tint on a
// capsule of the same tint, faint. A routine of the user's shows nothing.
#pragma once

#include "Model/Routines/Routine.h"

#include <QWidget>

class RoutineOriginBadge final : public QWidget {
public:
    static inline const QString text = QStringLiteral("Sistema");

    explicit RoutineOriginBadge(QWidget* parent = nullptr);
    void setRoutine(const Routine& routine);
    // Draws the badge for `routineID` at `topLeft`; its size is `badgeSize()`.
    static void paint(QPainter& painter, const QPointF& topLeft, const QString& routineID,
                      const QWidget* widget);
    static QSize badgeSize();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_routineID;
};
