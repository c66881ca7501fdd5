/*
 * Builds a header, an editable form and a read-only view once, then only fills, shows or hides
 * them. Keystrokes and clicks go to the editor session or the page model, and refresh() copies the
 * session back into the widgets, so the session's text is the one that counts. Two flags keep this
 * circle from feeding itself: one silences the body's change signal while code sets its text, the
 * other keeps a refresh from touching the body in the middle of a keystroke.
 */
#include "Notes/Widgets/NoteEditorPane.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Screen/NoteEditorPresentation.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Service/NotesService.h"
#include "Notes/Widgets/NotesWarningLine.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextDocument>

using namespace DesignSystem;
using Footer = NoteEditorPresentation::Footer;

namespace {

// Both header buttons start from these options, and refreshHeader() starts from them again when it
// replaces those of the close button.
AppIconButtonOptions paneIconOptions()
{
    AppIconButtonOptions options;
    options.hitTarget = 40;
    options.glyphSize = 16;
    options.tooltipDelayMs = 500;
    return options;
}

// The body as typed: toPlainText would give spaces for no-break spaces.
QString bodyText(const QPlainTextEdit& field)
{
    QString text = field.document()->toRawText();
    // The raw text parts its paragraphs with U+2029, the session's with a newline: paragraphs "a"
    // and "b" become "a\nb". Without this, every body of several lines would seem to differ from
    // the session's.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

AppActionButton* secondaryButton(const QString& title, std::function<void()> action)
{
    return new AppActionButton(title, {}, std::move(action));
}

} // namespace

NoteEditorPane::NoteEditorPane(NotesPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    auto* layout = new QVBoxLayout(this);
    // The left and right margins together are the 40 that arrangeConflictChoices() takes off the
    // width; change them together.
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(makeHeader());
    // The two views share one stretch factor and refresh() shows exactly one of them, so the
    // visible one fills the pane below the header.
    layout->addWidget(makeEditable(), 1);
    layout->addWidget(makeReadOnly(), 1);
    setAccessibleName(QStringLiteral("Nota"));
    // Comes last, because it writes to widgets that all three make methods create.
    refresh();
}

QWidget* NoteEditorPane::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_folderPicker = new QComboBox;
    m_folderPicker->setAccessibleName(QStringLiteral("Pasta da nova nota"));
    m_folderPicker->setToolTip(QStringLiteral("Salvar na pasta"));
    // This signal comes only from a choice by the user. Filling the list in refreshHeader() does
    // not send it, so a redraw cannot change the session's folder.
    connect(m_folderPicker, &QComboBox::activated, this, [this](int index) {
        m_page.editor().chooseNewFolder(m_folderPicker->itemData(index).toString());
    });
    m_folderLabel =
        new TintedLabel({}, textFont(TextStyle::caption), SystemColor::secondaryLabel());
    m_folderLabel->setWordWrap(true);
    m_openInNotes =
        new AppIconButton(QStringLiteral("Abrir no editor padrão"),
                          QStringLiteral("arrow.up.right.square"), paneIconOptions(), [this] {
                              // A new note has no base, so there is nothing to open yet.
                              if (const auto& base = m_page.editor().base())
                                  m_page.service().openInNotes(*base);
                          });
    m_close = new AppIconButton(QStringLiteral("Fechar nota"), QStringLiteral("xmark"),
                                paneIconOptions(), [this] { m_page.requestClose(); });
    row->addWidget(m_folderPicker);
    row->addWidget(m_folderLabel, 1);
    row->addStretch();
    row->addWidget(m_openInNotes);
    row->addWidget(m_close);
    return header;
}

QWidget* NoteEditorPane::makeEditable()
{
    m_editable = new QWidget;
    auto* layout = new QVBoxLayout(m_editable);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_title = new QLineEdit;
    m_title->setPlaceholderText(QStringLiteral("Título da nota"));
    m_title->setAccessibleName(QStringLiteral("Título da nota"));
    m_title->setFrame(false);
    m_title->setFont(textFont(TextStyle::title2, QFont::DemiBold));
    // Sent for the user's edits only, not for setText(), so the title needs no guard against its
    // own refresh.
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_page.editor().typeTitle(text);
        // The session may hold another title than the one typed; the field then shows the
        // session's. Equal text is left alone because setText() moves the cursor to the end.
        if (m_page.editor().title() != text)
            m_title->setText(m_page.editor().title());
    });
    m_body = new QPlainTextEdit;
    m_body->setAccessibleName(QStringLiteral("Conteúdo da nota"));
    m_body->setFont(textFont(TextStyle::body));
    m_body->setTabChangesFocus(true);
    // Unlike the title's signal, this one also comes when code sets the text. Without the check, a
    // refresh would hand the session its own body back as if typed.
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] {
        if (m_refreshing)
            return;
        const QString text = bodyText(*m_body);
        {
            // Held for this call only. A refresh() run from within typeBody() skips the body, and
            // the comparison below then brings in whatever the session made of the text.
            const QScopedValueRollback typing(m_typing, true);
            m_page.editor().typeBody(text);
        }
        if (m_page.editor().body() != text) {
            const QScopedValueRollback guard(m_refreshing, true);
            // Replacing the whole text loses the cursor position and the undo history, so it
            // happens only when the session's body really differs.
            m_body->setPlainText(m_page.editor().body());
        }
    });
    layout->addWidget(m_title);
    layout->addWidget(m_body, 1);

    auto* footer = new QVBoxLayout;
    footer->setSpacing(10);
    m_warning = new NotesWarningLine;
    footer->addWidget(m_warning);
    m_keepAsNew = secondaryButton(QStringLiteral("Manter como nova nota"),
                                  [this] { m_page.editor().keepAsNewNote(); });
    footer->addWidget(m_keepAsNew, 0, Qt::AlignLeft);
    m_conflictChoices = new QWidget;
    // A plain QBoxLayout, because its direction is switched later to suit the width.
    m_conflictLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_conflictChoices);
    m_conflictLayout->setContentsMargins(0, 0, 0, 0);
    m_conflictLayout->addWidget(secondaryButton(QStringLiteral("Usar versão do arquivo"),
                                                [this] { m_page.requestUseRemote(); }));
    m_conflictLayout->addWidget(secondaryButton(QStringLiteral("Manter como nova nota"),
                                                [this] { m_page.editor().keepAsNewNote(); }));
    m_conflictLayout->addStretch();
    footer->addWidget(m_conflictChoices);
    m_creationCheck = secondaryButton(QStringLiteral("Conferi: a nota não foi criada"),
                                      [this] { m_page.editor().confirmCreationNotDone(); });
    footer->addWidget(m_creationCheck, 0, Qt::AlignLeft);
    m_statusRow = new QWidget;
    auto* status = new QHBoxLayout(m_statusRow);
    status->setContentsMargins(0, 0, 0, 0);
    m_status = new TintedLabel({}, textFont(TextStyle::caption), SystemColor::secondaryLabel());
    m_save = new AppActionButton(QStringLiteral("Salvar"),
                                 {.systemImage = QStringLiteral("tray.and.arrow.down"),
                                  .variant = AppActionButtonVariant::primary,
                                  .disabledReason = NoteEditorPresentation::saveDisabledReason},
                                 [this] { m_page.editor().save(m_page.service(), false); });
    status->addWidget(m_status);
    status->addStretch();
    status->addWidget(m_save);
    footer->addWidget(m_statusRow);
    layout->addLayout(footer);
    return m_editable;
}

QWidget* NoteEditorPane::makeReadOnly()
{
    m_readOnly = new QWidget;
    auto* layout = new QVBoxLayout(m_readOnly);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_readOnlyTitle = new QLabel;
    m_readOnlyTitle->setFont(textFont(TextStyle::title2, QFont::DemiBold));
    m_readOnlyTitle->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    m_readOnlyTitle->setWordWrap(true);
    auto* reason = new QHBoxLayout;
    reason->setSpacing(6);
    reason->addWidget(
        new SymbolLabel(QStringLiteral("info.circle"), SystemColor::secondaryLabel(), 14), 0,
        Qt::AlignTop);
    m_readOnlyReason =
        new TintedLabel({}, textFont(TextStyle::callout), SystemColor::secondaryLabel());
    m_readOnlyReason->setWordWrap(true);
    reason->addWidget(m_readOnlyReason, 1);
    m_readOnlyText = new QPlainTextEdit;
    m_readOnlyText->setReadOnly(true);
    // Must follow setReadOnly(), which sets interaction flags of its own. These add selection by
    // keyboard to selection by mouse.
    m_readOnlyText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    m_readOnlyText->setAccessibleName(QStringLiteral("Conteúdo da nota"));
    m_readOnlyText->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_readOnlyTitle);
    layout->addLayout(reason);
    layout->addWidget(m_readOnlyText, 1);
    return m_readOnly;
}

QString NoteEditorPane::statusText() const
{
    return m_status->text();
}

// Brings the widgets in line with the session. It is called again and again, so the title and body
// are compared first and keep their cursor when nothing changed.
void NoteEditorPane::refresh()
{
    // On leaving, the flag gets its earlier value back rather than plain false, so a nested call
    // does not lift the guard of the outer one.
    const QScopedValueRollback guard(m_refreshing, true);
    const NotesEditorSession& editor = m_page.editor();
    // Done before the early return below, since the header stands above both views.
    refreshHeader();
    const std::optional<QString> reason = NoteEditorPresentation::readOnlyReason(editor);
    m_readOnly->setVisible(reason.has_value());
    m_editable->setVisible(!reason);
    if (reason) {
        m_readOnlyTitle->setText(editor.title());
        m_readOnlyReason->setText(*reason);
        m_readOnlyReason->setAccessibleName(*reason);
        // Relies on a reason being given only for a note with a base: the base is read here
        // without a check.
        const QString text = editor.base()->plainText.toString();
        if (m_readOnlyText->toPlainText() != text)
            m_readOnlyText->setPlainText(text);
        return;
    }
    if (m_title->text() != editor.title())
        m_title->setText(editor.title());
    // The flag is tested first, which also spares extracting the whole text at each key typed.
    if (!m_typing && bodyText(*m_body) != editor.body())
        m_body->setPlainText(editor.body());
    // A session that is closed or blocked by a recovery keeps the form on screen but locks both
    // fields.
    const bool editable = editor.isOpen() && !editor.isRecoveryBlocked();
    m_title->setReadOnly(!editable);
    // Only a change: repeating the value still tells the field, and without an input method
    // (offscreen) it repaints all of itself, at every poll of the folder.
    if (m_body->isReadOnly() == editable)
        m_body->setReadOnly(!editable);
    refreshFooter();
}

void NoteEditorPane::refreshHeader()
{
    const NotesEditorSession& editor = m_page.editor();
    const bool isNew = !editor.base();
    // Each kind of note fills only what its header shows. For an existing note the folder list
    // stays empty, so a change in the available folders does not count as a change of its header.
    HeaderState state{isNew, isNew ? m_page.availableFolders() : QList<NotesFolder>(),
                      editor.folderID(), isNew ? QString() : m_page.folderName(editor.folderID()),
                      editor.isSaving()};
    // Nothing has been shown before the first call, so that one always goes through.
    if (m_shownHeader == state)
        return;
    m_folderPicker->setVisible(isNew);
    m_folderLabel->setVisible(!isNew);
    m_openInNotes->setVisible(!isNew);
    if (isNew) {
        m_folderPicker->clear();
        for (const NotesFolder& folder : std::as_const(state.folders))
            m_folderPicker->addItem(folder.displayName(), folder.id);
        // When the session's folder is not in the list, findData() gives -1 and the picker shows
        // no choice, rather than a folder the note would not go to.
        m_folderPicker->setCurrentIndex(m_folderPicker->findData(editor.folderID()));
        appDisabled(m_folderPicker, editor.isSaving(),
                    QStringLiteral("Aguarde a criação desta nota"));
    } else {
        m_folderLabel->setText(state.folderName);
    }
    // The state is moved away here, so its folders and folder name must be read above this line.
    m_shownHeader = std::move(state);
    AppIconButtonOptions closeOptions = paneIconOptions();
    closeOptions.isEnabled = !editor.isSaving();
    closeOptions.disabledReason = QStringLiteral("Aguarde o salvamento desta nota");
    m_close->setOptions(closeOptions);
}

void NoteEditorPane::refreshFooter()
{
    const NotesEditorSession& editor = m_page.editor();
    m_warning->setVisible(editor.errorMessage().has_value());
    m_warning->setMessage(editor.errorMessage().value_or(QString()));
    // The four blocks below are compared with this one value, so at most one shows. The warning
    // above does not depend on it and can stand over any of them.
    const Footer footer = NoteEditorPresentation::footer(editor);
    m_keepAsNew->setVisible(footer == Footer::keepAsNewNote);
    m_conflictChoices->setVisible(footer == Footer::conflictChoices);
    m_creationCheck->setVisible(footer == Footer::creationCheck);
    m_statusRow->setVisible(footer == Footer::status);
    // The direction matters only while the choices show, so it is worked out as they appear;
    // resizeEvent() follows later changes of width.
    if (footer == Footer::conflictChoices)
        arrangeConflictChoices();
    m_status->setText(NoteEditorPresentation::statusText(editor));
    m_save->setTitle(NoteEditorPresentation::saveButtonTitle(editor));
    // Only a change: the button repaints itself on every call, that is at every poll.
    if (m_saveAvailable != editor.canSave()) {
        m_saveAvailable = editor.canSave();
        m_save->setAvailability(m_saveAvailable, std::nullopt,
                                NoteEditorPresentation::saveDisabledReason);
    }
}

void NoteEditorPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeConflictChoices();
}

// One row of the two choices when it fits, else one above the other.
void NoteEditorPane::arrangeConflictChoices()
{
    // Each button adds its preferred width and one spacing; the stretch at the end has no widget
    // and adds nothing. With buttons of 180 and 170 and a spacing of 6, 362 is needed: a pane 402
    // wide leaves exactly 362 and keeps one row, one of 401 stacks them.
    int needed = 0;
    for (int i = 0; i < m_conflictLayout->count(); ++i)
        if (QWidget* widget = m_conflictLayout->itemAt(i)->widget())
            needed += widget->sizeHint().width() + m_conflictLayout->spacing();
    const int available = width() - 40;
    m_conflictLayout->setDirection(needed <= available ? QBoxLayout::LeftToRight
                                                       : QBoxLayout::TopToBottom);
}
