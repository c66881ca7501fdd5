// One message a summary covers: its category symbol, the subject in up to two lines, the
// sender's name under it and, when it has one, the link symbol. A message with a provider link
// is a link that the view opens at the provider's web mail; one without is plain text, neither
// focused nor pressed. Read by screen readers as one element.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Inbox/InboxSummaryDetailModel.h"

class InboxSummaryMessageRow final : public DesignSystem::StyledButton {
    Q_OBJECT
public:
    explicit InboxSummaryMessageRow(InboxSummaryDetailModel::Row row, QWidget* parent = nullptr);

    const InboxSummaryDetailModel::Row& row() const { return m_row; }
    bool isLink() const { return m_row.link.has_value(); }
    // The subject as drawn at `width`: at most two lines, the last elided.
    QStringList subjectLines(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;

private:
    qreal textWidth(qreal width) const;

    InboxSummaryDetailModel::Row m_row;
};
