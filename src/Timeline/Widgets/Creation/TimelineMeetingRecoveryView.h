// The sheet shown while a meeting attempt from the timeline waits for the user: what the
// attempt holds, whether the calendar confirmed it, and the safe ways out (retry under the same
// identity, repair the connection, acknowledge, or discard after a warning). It cannot be
// dismissed but through its buttons, each of which only tells the host.
#pragma once

#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <QDialog>

#include <optional>

class QMessageBox;

class TimelineMeetingRecoveryView : public QDialog {
    Q_OBJECT
public:
    struct Inputs {
        std::optional<TimelineMeetingDraft> draft;
        QString failureMessage;
        QString destinationTitle;
        bool isConfirmed = false;
        bool canRetry = false;
    };

    TimelineMeetingRecoveryView(const Inputs& inputs, const QTimeZone& zone,
                                QWidget* parent = nullptr);

    // The discard warning, while it is open.
    QMessageBox* discardConfirmation() const { return m_discardConfirmation; }
    static QString intervalLabel(const TimelineInterval& interval, const QTimeZone& zone);

signals:
    void repairConnectionRequested();
    void retryRequested();
    void acknowledgeRequested();
    void discardRequested();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void confirmDiscard();

    QMessageBox* m_discardConfirmation = nullptr;
};
