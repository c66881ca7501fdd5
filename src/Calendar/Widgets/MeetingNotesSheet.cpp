/*
 * Builds a window-modal dialog with a title bar over a stack of pages: a busy bar, the notes text,
 * and an unavailable view that exists only while it is needed. Showing the dialog starts the
 * model's load and hiding it stops the model. The model's changed signal runs refresh, which picks
 * the page from the model's state, and shownText reads the answer back from the page that is
 * current.
 */
#include "Calendar/Widgets/MeetingNotesSheet.h"

#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

const QString loadingText = QStringLiteral("Carregando notas...");

} // namespace

MeetingNotesSheet::MeetingNotesSheet(const CalendarEventSummary& event,
                                     MeetingNotesModel::Services services, QWidget* parent)
    : QDialog(parent), m_model(event, std::move(services))
{
    // Modality has to be set before the dialog is shown; Qt does not apply a change to a visible
    // window.
    setWindowModality(Qt::WindowModal);
    setMinimumSize(480, 520);
    setWindowTitle(m_model.title());
    setAccessibleName(m_model.title().isEmpty() ? MeetingNotesModel::defaultTitle
                                                : m_model.title());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 18);
    column->setSpacing(12);
    auto* bar = new QHBoxLayout;
    auto* heading = new QLabel(m_model.title());
    heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    bar->addWidget(heading, 1);
    auto* close = new StyledButton(ButtonStyle::modernHover);
    close->setText(QStringLiteral("Fechar"));
    close->setAccessibleName(QStringLiteral("Fechar"));
    close->setContentPadding(QMargins(10, 4, 10, 4));
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    bar->addWidget(close);
    column->addLayout(bar);

    m_stack = new QStackedLayout;
    m_loading = new QWidget;
    auto* loadingColumn = new QVBoxLayout(m_loading);
    loadingColumn->addStretch(1);
    auto* progress = new QProgressBar;
    // An equal minimum and maximum of 0 makes the bar a busy indicator without a percentage.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setMaximumWidth(180);
    progress->setAccessibleName(loadingText);
    loadingColumn->addWidget(progress, 0, Qt::AlignHCenter);
    auto* loadingLabel = new QLabel(loadingText);
    loadingLabel->setForegroundRole(QPalette::PlaceholderText);
    loadingColumn->addWidget(loadingLabel, 0, Qt::AlignHCenter);
    loadingColumn->addStretch(1);
    m_stack->addWidget(m_loading);
    m_text = new QPlainTextEdit;
    m_text->setReadOnly(true);
    // Comes after setReadOnly, which sets interaction flags of its own and would drop the keyboard
    // selection.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(textFont(TextStyle::body));
    m_text->setAccessibleName(QStringLiteral("Texto das notas"));
    m_stack->addWidget(m_text);
    column->addLayout(m_stack, 1);

    connect(&m_model, &MeetingNotesModel::changed, this, &MeetingNotesSheet::refresh);
    // m_stack, m_loading and m_text have no initial value in the class, and refresh uses all
    // three, so this call must stay after they are made.
    refresh();
}

QString MeetingNotesSheet::shownText() const
{
    if (m_stack->currentWidget() == m_loading)
        return loadingText;
    if (m_stack->currentWidget() == m_text)
        return m_text->toPlainText();
    // The unavailable view is the only other page, and refresh stored its title when it made the
    // view.
    return m_unavailableTitle;
}

void MeetingNotesSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_model.load();
}

void MeetingNotesSheet::hideEvent(QHideEvent* event)
{
    m_model.stop();
    QDialog::hideEvent(event);
}

void MeetingNotesSheet::refresh()
{
    // The view's texts are given at construction, so an old one is dropped rather than updated.
    // Deletion waits for the event loop; clearing the pointer now keeps the next refresh from
    // removing the same view twice.
    if (m_unavailable) {
        m_stack->removeWidget(m_unavailable);
        m_unavailable->deleteLater();
        m_unavailable = nullptr;
    }
    if (m_model.isLoading()) {
        m_stack->setCurrentWidget(m_loading);
        return;
    }
    // An error wins even when the model still holds text. Without an error, empty text gets the
    // same view with an empty description.
    if (m_model.errorMessage() || m_model.text().isEmpty()) {
        m_unavailableTitle = m_model.errorMessage() ? QStringLiteral("Não foi possível abrir")
                                                    : QStringLiteral("Notas vazias");
        m_unavailable = new ContentUnavailableView(QStringLiteral("doc.text"), m_unavailableTitle,
                                                   m_model.errorMessage().value_or(QString()));
        m_stack->addWidget(m_unavailable);
        m_stack->setCurrentWidget(m_unavailable);
        // Placed now, not on the next layout pass, so it never shows at its own width.
        layout()->activate();
        m_unavailable->setFocus();
        return;
    }
    // Replaces the whole text, so a further changed signal also resets the cursor and any
    // selection.
    m_text->setPlainText(m_model.text());
    m_stack->setCurrentWidget(m_text);
    m_text->setFocus();
}
