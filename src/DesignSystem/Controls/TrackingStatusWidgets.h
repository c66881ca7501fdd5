// The two views of the tracking state: the badge (a word and a symbol, 92 points wide so it
// keeps its width when the word changes) and the recording indicator (a small coloured dot).
#pragma once

#include "DesignSystem/Rules/TrackingControlPresentation.h"

#include <QWidget>

namespace DesignSystem {

class TrackingStatusBadge : public QWidget {
public:
    explicit TrackingStatusBadge(QWidget* parent = nullptr);
    void setSettings(const std::optional<TrackingSettings>& settings);
    TrackingControlPresentation presentation() const { return m_presentation; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TrackingControlPresentation m_presentation;
};

class RecordingStatusIndicator : public QWidget {
public:
    explicit RecordingStatusIndicator(QWidget* parent = nullptr);
    void setSettings(const std::optional<TrackingSettings>& settings);
    TrackingControlPresentation presentation() const { return m_presentation; }
    QSize sizeHint() const override { return {14, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TrackingControlPresentation m_presentation;
};

} // namespace DesignSystem
