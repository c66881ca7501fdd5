// The sheet that shows a Google meeting's notes document as selectable plain text. It loads
// each time it comes on screen and drops what is in flight when it leaves; "Fechar" or Escape
// closes it.
#pragma once

#include "Calendar/Screen/MeetingNotesModel.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QStackedLayout;

class MeetingNotesSheet : public QDialog {
public:
    MeetingNotesSheet(const CalendarEventSummary& event, MeetingNotesModel::Services services,
                      QWidget* parent = nullptr);

    MeetingNotesModel& model() { return m_model; }
    // What the sheet shows now: the progress line, the unavailable view's title, or the notes.
    QString shownText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    MeetingNotesModel m_model;
    QStackedLayout* m_stack;
    QWidget* m_loading;
    QWidget* m_unavailable = nullptr;
    QPlainTextEdit* m_text;
    QString m_unavailableTitle;
};
