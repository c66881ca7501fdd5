/*
 * Builds the whole widget tree once, in the constructor, and from then on changes it through
 * refresh() alone, which copies the page's and model's state into the widgets. Three stacked
 * layouts nest: the outer one holds consent or module, the next loading, failure or workspace
 * area, the innermost the workspaces. User actions go the other way, as calls on the page or its
 * model, and their effect comes back when a watched part of the page reports a change. The make
 * functions fill the member pointers that refresh() uses unchecked, so they must run before it.
 */
#include "Bible/Widgets/BibleView.h"

#include "Bible/Presentation/BibleDataFailureTexts.h"
#include "Bible/Widgets/BibleAccessConsentView.h"
#include "Bible/Widgets/BibleLoadingView.h"

#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleSelectionBar.h"
#include "Bible/Widgets/BibleWorkspaceBar.h"
#include "Bible/Widgets/Comparison/BibleTranslationsWorkspace.h"
#include "Bible/Widgets/Conversation/BibleAskVelmoWorkspace.h"
#include "Bible/Widgets/Sources/BibleSourcesView.h"
#include "Bible/Widgets/Study/BibleStudyWorkspace.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Platform/Core/ProcessFlags.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace DesignSystem;
using Phase = BibleFeaturePhase::Kind;

namespace {

QWidget* offlineLabel()
{
    auto* label = new QWidget;
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new SymbolLabel(QStringLiteral("wifi.slash"), SemanticColor::success(), 12));
    row->addWidget(new TintedLabel(QStringLiteral("Leitura disponível offline"),
                                   textFont(TextStyle::caption, QFont::DemiBold),
                                   SemanticColor::success()));
    // The container has no text of its own, so it takes the words of the label inside it.
    label->setAccessibleName(QStringLiteral("Leitura disponível offline"));
    return label;
}

// Until their contents are built, the other workspaces say so in their place.
QWidget* workspacePlaceholder(BibleWorkspace workspace)
{
    // Symbol and title come from the same functions the workspace bar uses, so the placeholder
    // matches the tab that opened it.
    return new ContentUnavailableView(
        BibleWorkspaces::barSymbol(workspace), BibleWorkspaces::barLabel(workspace),
        QStringLiteral("Este espaço de trabalho ainda não está disponível nesta versão."));
}

} // namespace

BibleView::BibleView(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_gate(new QStackedLayout(this)),
      m_errorToast(new ToastMessage(this)), m_noteToast(new ToastMessage(this))
{
    setAccessibleName(QStringLiteral("Bíblia"));
    // Built even while consent is pending: refresh() writes to the module's widgets whichever
    // screen the gate shows.
    m_module = makeModulePage();
    m_gate->addWidget(m_module);
    // With the conditions already accepted, m_consent stays null and refresh() skips its switch to
    // the module.
    if (!m_page.bibleAccessAccepted()) {
        m_consent = new BibleAccessConsentView(m_page);
        m_gate->addWidget(m_consent);
        // A stacked layout starts on the first widget added, here the module, so the consent
        // screen has to be made current explicitly.
        m_gate->setCurrentWidget(m_consent);
    }
    toastStack(this, {{QStringLiteral("operation-error"), m_errorToast, AppToastTone::info, 2500},
                      {QStringLiteral("note"), m_noteToast, AppToastTone::info, 2500}});
    // The host clears a message once shown; the model and the page follow.
    connect(m_errorToast, &ToastMessage::messageChanged, this, [this] {
        // Passes on the cleared state alone. A message that refresh() has just set must stay in
        // the model until the toast is done with it.
        if (!m_errorToast->hasMessage())
            m_page.model().setOperationError(std::nullopt);
    });
    connect(m_noteToast, &ToastMessage::messageChanged, this, [this] {
        if (!m_noteToast->hasMessage())
            m_page.setNoteMessage(std::nullopt);
    });
    using Part = BibleWorkspacePage::Part;
    m_page.connectParts(Part::access | Part::phase | Part::settings | Part::translations |
                            Part::chapter | Part::search | Part::operationError | Part::noteMessage,
                        this, [this] { refresh(); });
    // The callback above serves later changes; this call draws the state the page already has.
    refresh();
}

QWidget* BibleView::makeModulePage()
{
    auto* module = new QWidget;
    auto* column = new QVBoxLayout(module);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The label is stored in m_offline in the same expression that hands it to the header, so
    // refresh() can hide it later without asking the header for it.
    m_header = new ScreenHeader(QStringLiteral("Bíblia"),
                                {.subtitle = QStringLiteral("Leitura, textos originais e estudo"),
                                 .actions = m_offline = offlineLabel()});
    auto* headerFrame = new QWidget;
    auto* headerPadding = new QVBoxLayout(headerFrame);
    headerPadding->setContentsMargins(20, 20, 20, 20);
    headerPadding->addWidget(m_header);
    column->addWidget(headerFrame);
    column->addWidget(new Divider);
    // Created without a parent; adding it to the column below gives its three screens their parent
    // widget. The loading screen, added first, is current until refresh() reads the phase.
    m_phases = new QStackedLayout;
    m_loading = new BibleLoadingView;
    m_failure = makeFailureView();
    m_workspaceArea = makeWorkspaceArea();
    m_phases->addWidget(m_loading);
    m_phases->addWidget(m_failure);
    m_phases->addWidget(m_workspaceArea);
    column->addLayout(m_phases, 1);
    return module;
}

// The stretches at both ends keep the message centred vertically. The reason is left empty here
// and written by refresh() when the phase is failed.
QWidget* BibleView::makeFailureView()
{
    auto* failure = new QWidget;
    auto* column = new QVBoxLayout(failure);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(new ContentUnavailableView(QStringLiteral("exclamationmark.triangle.fill"),
                                                 QStringLiteral("A Bíblia não pôde ser aberta"),
                                                 QString()));
    m_failureText =
        new TintedLabel(QString(), textFont(TextStyle::body), SystemColor::secondaryLabel());
    m_failureText->setWordWrap(true);
    m_failureText->setAlignment(Qt::AlignCenter);
    // Lets the user select and copy the failure text.
    m_failureText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_failureText);
    auto* advice = new TintedLabel(BibleDataFailureTexts::advice, textFont(TextStyle::callout),
                                   SystemColor::secondaryLabel());
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignCenter);
    column->addWidget(advice);
    // Asks the page to open everything again. Nothing changes on screen here: the next phase,
    // reported through refresh(), replaces this view.
    column->addWidget(new AppActionButton(QStringLiteral("Tentar novamente"),
                                          {.variant = AppActionButtonVariant::primary},
                                          [this] { m_page.retry(); }),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    return failure;
}

// Lives inside the workspace area, so it can be seen only in the ready phase: a study failure
// leaves the reader usable below it.
QWidget* BibleView::makeStudyNotice()
{
    m_studyNotice = new QWidget;
    auto* row = new QHBoxLayout(m_studyNotice);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(12);
    row->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                   SemanticColor::warning(), 14),
                   0, Qt::AlignTop);
    m_studyNoticeText =
        new TintedLabel(QString(), textFont(TextStyle::callout), SystemColor::primaryLabel());
    m_studyNoticeText->setWordWrap(true);
    m_studyNoticeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_studyNoticeText, 1);
    // Retries the study resources through the model, unlike the failure screen's button of the
    // same label, which calls the page's own retry().
    m_studyRetry = new AppActionButton(QStringLiteral("Tentar novamente"),
                                       {.variant = AppActionButtonVariant::secondary},
                                       [this] { m_page.model().retryStudy(); });
    m_studyRetry->setAccessibleName(QStringLiteral("Tentar abrir os recursos de estudo de novo"));
    row->addWidget(m_studyRetry, 0, Qt::AlignVCenter);
    // Qt shows a child together with its parent unless the child was hidden explicitly, so without
    // this the empty notice would count as visible until refresh() sets it.
    m_studyNotice->hide();
    return m_studyNotice;
}

// All workspaces are built up front and kept. Switching merely changes the current widget, so each
// one's scroll position and other widget state survive a visit to another.
QWidget* BibleView::makeWorkspaceArea()
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_workspaceBar = new BibleWorkspaceBar(m_page);
    column->addWidget(m_workspaceBar);
    column->addWidget(new Divider);
    column->addWidget(makeStudyNotice());

    // Wraps the selection bar and its divider in one widget, so that hiding the row takes both
    // away and leaves no stray line.
    m_selectionRow = new QWidget;
    auto* selection = new QVBoxLayout(m_selectionRow);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->setSpacing(0);
    m_selectionBar = new BibleSelectionBar(m_page);
    selection->addWidget(m_selectionBar);
    selection->addWidget(new Divider);
    column->addWidget(m_selectionRow);

    m_workspaces = new QStackedLayout;
    // Each workspace in the list must get an entry in m_contents, because refresh() looks the
    // active one up with at(), which throws for a missing key. A new workspace without a branch
    // here falls to the placeholder.
    for (const BibleWorkspace workspace : BibleWorkspaces::all()) {
        QWidget* content = nullptr;
        if (workspace == BibleWorkspace::reader)
            content = m_reader = new BibleReaderView(m_page);
        else if (workspace == BibleWorkspace::sources)
            content = new BibleSourcesView(m_page.model(), ProcessFlags::current().isIsolated());
        else if (workspace == BibleWorkspace::translations)
            content = new BibleTranslationsWorkspace(m_page);
        else if (workspace == BibleWorkspace::study)
            content = new BibleStudyWorkspace(m_page);
        else if (workspace == BibleWorkspace::askVelmo)
            content = new BibleAskVelmoWorkspace(m_page);
        else
            content = workspacePlaceholder(workspace);
        m_contents[workspace] = content;
        m_workspaces->addWidget(content);
    }
    column->addLayout(m_workspaces, 1);
    return area;
}

// Follows the innermost stack alone, so it returns the chosen workspace's content even while the
// loading, failure or consent screen covers it.
QWidget* BibleView::shownWorkspaceContent() const
{
    return m_workspaces->currentWidget();
}

void BibleView::showEvent(QShowEvent* event)
{
    // The base class handles the event before the page is told. Qt also sends show and hide events
    // when a window is restored or minimised, and the page hears of those too.
    QWidget::showEvent(event);
    m_page.shown();
}

void BibleView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_page.hidden();
}

// Safe to call at any time after construction is not enough reason to add state here: it derives
// everything from the page, so repeated calls with the same state end in the same screen.
void BibleView::refresh()
{
    // Runs once, as m_consent is null afterwards, and there is no way back to the consent screen.
    // The module becomes current before the consent view goes; deleteLater() waits for the event
    // loop, since this call may come from a click inside that very view.
    if (m_consent && m_page.bibleAccessAccepted()) {
        m_gate->setCurrentWidget(m_module);
        m_consent->deleteLater();
        m_consent = nullptr;
    }
    const BibleFeatureModel& model = m_page.model();
    const BibleFeaturePhase& phase = model.phase();
    const QString status = phase.statusLine();
    // An empty line becomes no status at all, rather than a status with empty text.
    m_header->setStatus(status.isEmpty() ? std::nullopt : std::optional(status));
    // Nothing is readable offline or otherwise while the page says the Bible did not open.
    m_offline->setVisible(phase.kind != Phase::failed);
    const auto& studyError = model.studyError();
    m_studyNotice->setVisible(studyError.has_value());
    if (studyError)
        m_studyNoticeText->setText(
            BibleDataFailureTexts::studyUnavailable(studyError->description()));
    switch (phase.kind) {
    case Phase::idle:
    case Phase::loading:
        m_phases->setCurrentWidget(m_loading);
        break;
    case Phase::failed:
        // The reason is written before the screen is switched, and again on each refresh in this
        // phase, so a second failure with another cause replaces the first text.
        m_failureText->setText(phase.failureText);
        m_phases->setCurrentWidget(m_failure);
        break;
    case Phase::ready:
        m_phases->setCurrentWidget(m_workspaceArea);
        break;
    }
    // From here on the workspace widgets are updated in every phase, so they are already right
    // when the ready phase uncovers them.
    const BibleWorkspace workspace = m_page.workspace();
    m_workspaceBar->refresh();
    m_selectionRow->setVisible(workspace == BibleWorkspace::reader);
    m_selectionBar->refresh();
    m_workspaces->setCurrentWidget(m_contents.at(workspace));
    // Any watched change runs this, so a text already on show is left alone. For example, a
    // chapter change while error X is displayed finds X in both places and does not set it again.
    // Once the toast clears, the model's error is cleared too, and the same text can appear anew.
    if (model.operationError() && m_errorToast->message() != model.operationError())
        m_errorToast->setMessage(model.operationError());
    if (m_page.noteMessage() && m_noteToast->message() != m_page.noteMessage())
        m_noteToast->setMessage(m_page.noteMessage());
}

#include "moc_BibleView.cpp"
