// One card of the inbox's assistant board: a painted button showing its content (title and
// symbol in the tint, two counters, the digest's status line, a spinner while a digest is
// being made), tinted, with a border that strengthens while its summary is open. It is never
// disabled; pressing it, by pointer or keyboard, asks for its summary.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Inbox/VelmoDigestCardContent.h"

class QVariantAnimation;

class VelmoDigestCard final : public DesignSystem::StyledButton {
    Q_OBJECT
public:
    static constexpr int padding = 12;
    static constexpr int spacing = 9;
    static constexpr int minimumHeight = 94;
    static constexpr qreal radius = 10;

    explicit VelmoDigestCard(QWidget* parent = nullptr);

    void setContent(const VelmoDigestCardContent& content);
    const VelmoDigestCardContent& content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void openRequested(InboxSummaryKind kind);

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    qreal focusRingRadius(const QRectF&) const override { return radius; }
    bool hitButton(const QPoint& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintStatus(QPainter& painter, const QRectF& row);
    void runSpinner();

    VelmoDigestCardContent m_content;
    QVariantAnimation* m_spinner;
};
