/*
 * Builds two cards, availability and manual test, over a section model that this widget owns
 * together with the diagnostics behind it. The buttons only call the model; the model answers with
 * `changed`, and refresh() then copies its whole state into the labels and buttons. Announcements
 * take a separate path, straight to the result label's accessible name. The constructor creates
 * the widgets first, then connects the signals, then calls refresh() once, because refresh() uses
 * the widgets without checking them.
 */
#include "Settings/Widgets/AILocalDiagnosticsSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Settings/Widgets/SettingsFormSection.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace DesignSystem;
using DiagnosticsSection = Assistant::AILocalDiagnosticsSectionModel;

namespace {

// One card of the section, built row by row from outside.
class DiagnosticsCard final : public SettingsFormSection {
public:
    DiagnosticsCard(SettingsPageModel& page, const QString& header)
        : SettingsFormSection(page, header)
    {
    }
    using SettingsFormSection::addCaption;
    using SettingsFormSection::addRow;
    using SettingsFormSection::addRowLayout;
    using SettingsFormSection::addValueRow;

protected:
    // The card holds no state of its own: AILocalDiagnosticsSection::refresh() writes to the
    // labels it placed in the rows.
    void refresh() override {}
};

// The label is created without a parent, so the caller must put it in a row or a layout. Its text
// can be selected with the mouse, which lets the user copy what the system reported.
QLabel* diagnosticsText(const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Dims the label through a palette role rather than a fixed colour, so it follows the palette. It
// returns the same label, which lets calls be nested around diagnosticsText().
QLabel* diagnosticsSecondary(QLabel* label, TextStyle style)
{
    label->setFont(textFont(style));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A label on the leading side and a value that keeps to the trailing side, wrapping.
QLabel* addLabelledRow(DiagnosticsCard& card, const QString& title)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(16);
    auto* label = new QLabel(title);
    auto* value = diagnosticsSecondary(diagnosticsText(), TextStyle::body);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label, 0, Qt::AlignTop);
    // The value takes all the spare width and wraps inside it, while the title keeps its natural
    // width.
    layout->addWidget(value, 1);
    card.addRowLayout(layout);
    // The value is a label apart from its title, so the title is attached as its description for a
    // screen reader that lands on the value alone.
    value->setAccessibleDescription(title);
    return value;
}

// Title, symbol and variant are read once, here; refresh() later passes on only the availability
// and its reason.
AppActionButton* diagnosticsButton(const DiagnosticsSection::Button& shown,
                                   AppActionButtonVariant variant, std::function<void()> action)
{
    return new AppActionButton(shown.title,
                               {.systemImage = shown.symbol,
                                .variant = variant,
                                .isEnabled = shown.isEnabled,
                                .disabledReason = shown.disabledReason},
                               std::move(action));
}

// The button alone on its row, on the leading side.
QHBoxLayout* leadingAlone(QWidget* widget)
{
    auto* layout = new QHBoxLayout;
    layout->addWidget(widget);
    // The stretch takes the rest of the row, so the widget is not widened to fill it.
    layout->addStretch(1);
    return layout;
}

} // namespace

// The model is built on *m_diagnostics, not on the parameter, which is empty after the move. This
// relies on m_diagnostics being declared before m_model: it is then constructed first and
// destroyed last, so the model's reference stays valid for the model's whole life.
AILocalDiagnosticsSection::AILocalDiagnosticsSection(
    SettingsPageModel& page, std::unique_ptr<Assistant::AILocalDiagnosticsModel> diagnostics,
    QWidget* parent)
    : QWidget(parent), m_diagnostics(std::move(diagnostics)),
      m_model(std::make_unique<DiagnosticsSection>(*m_diagnostics))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(20);

    auto* availability = new DiagnosticsCard(page, DiagnosticsSection::availabilityHeader());
    // addValueRow hands its value label back through this pointer. The text is fixed, so the label
    // is not kept for refresh().
    QLabel* technology = nullptr;
    availability->addValueRow(DiagnosticsSection::technologyLabel(), &technology);
    technology->setText(DiagnosticsSection::technologyValue());
    m_status = addLabelledRow(*availability, DiagnosticsSection::statusLabel());
    m_language = addLabelledRow(*availability, DiagnosticsSection::languageLabel());
    m_detail = diagnosticsSecondary(diagnosticsText(), TextStyle::body);
    availability->addRow(m_detail);
    m_refresh = diagnosticsButton(m_model->refreshButton(), AppActionButtonVariant::secondary,
                                  [this] { m_model->refresh(); });
    availability->addRowLayout(leadingAlone(m_refresh));
    outer->addWidget(availability);

    auto* test = new DiagnosticsCard(page, DiagnosticsSection::testHeader());
    test->addRow(diagnosticsText(DiagnosticsSection::explanation()));
    auto* controls = new QWidget;
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->setSpacing(10);
    m_progressRow = new QWidget;
    auto* progressLayout = new QHBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(10);
    auto* progress = new QProgressBar;
    // An equal minimum and maximum of 0 makes Qt draw a busy indicator without a percentage, as
    // the bar is given no measure of progress.
    progress->setRange(0, 0);
    progress->setFixedSize(48, 6);
    progress->setTextVisible(false);
    progress->setAccessibleName(DiagnosticsSection::progressAccessibleName());
    progressLayout->addWidget(progress, 0, Qt::AlignVCenter);
    m_cancel = diagnosticsButton(m_model->cancelButton(), AppActionButtonVariant::secondary,
                                 [this] { m_model->cancelTest(); });
    progressLayout->addWidget(m_cancel, 0, Qt::AlignVCenter);
    m_test = diagnosticsButton(m_model->testButton(), AppActionButtonVariant::primary,
                               [this] { m_model->startTest(); });
    // The progress row and the test button share this line, and refresh() shows exactly one of
    // them depending on whether a test is running.
    controlsLayout->addWidget(m_progressRow);
    controlsLayout->addWidget(m_test);
    controlsLayout->addStretch(1);
    test->addRow(controls);
    m_result = diagnosticsText();
    m_result->setObjectName(DiagnosticsSection::resultIdentifier());
    test->addRow(m_result);
    test->addRow(
        diagnosticsSecondary(diagnosticsText(DiagnosticsSection::note()), TextStyle::caption));
    outer->addWidget(test);

    connect(m_model.get(), &DiagnosticsSection::changed, this, &AILocalDiagnosticsSection::refresh);
    // The name has to be set before the event is sent, since assistive technology reads it in
    // response. The next refresh() puts the model's message back as the name.
    connect(m_model.get(), &DiagnosticsSection::announcement, this, [this](const QString& text) {
        m_result->setAccessibleName(text);
        QAccessibleEvent event(m_result, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
    refresh();
}

AILocalDiagnosticsSection::~AILocalDiagnosticsSection()
{
    // The destructor's body runs while the model, the diagnostics and the labels all still exist,
    // so a `changed` emitted by this call can still be handled by refresh().
    m_model->setSectionActive(false);
}

// Copies everything on each change rather than working out what differed, so it may be called at
// any time after the widgets exist.
void AILocalDiagnosticsSection::refresh()
{
    m_status->setText(m_model->statusValue());
    m_language->setText(m_model->languageValue());
    m_detail->setText(m_model->detail());
    const DiagnosticsSection::Button refresh = m_model->refreshButton();
    m_refresh->setAvailability(refresh.isEnabled, std::nullopt, refresh.disabledReason);
    const DiagnosticsSection::Button test = m_model->testButton();
    m_test->setAvailability(test.isEnabled, std::nullopt, test.disabledReason);
    // Cancel sits inside the progress row, so it appears and disappears with the bar.
    m_progressRow->setVisible(m_model->isRunning());
    m_test->setVisible(!m_model->isRunning());
    m_result->setText(m_model->message());
    // The accessible name is set along with the text, as a name left by an earlier announcement
    // would otherwise hide the new message from a screen reader.
    m_result->setAccessibleName(m_model->message());
}
