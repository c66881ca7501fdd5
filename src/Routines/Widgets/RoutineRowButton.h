// The pressable text of one routine row: its name in headline type (up to two lines) with the
// "Sistema" badge, and its summary under it; drawn in the secondary colour while the routine is
// off. Read as one element: the name, the badge and the summary, selected while it is open.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Model/Routines/Routine.h"

class RoutineRowButton final : public DesignSystem::StyledButton {
    Q_OBJECT
public:
    explicit RoutineRowButton(QWidget* parent = nullptr);
    void setRoutine(const Routine& routine, const QString& summary, bool isOpen);
    const Routine& routine() const { return m_routine; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;

private:
    QRectF nameRect(qreal width) const;

    Routine m_routine;
    QString m_summary;
};
