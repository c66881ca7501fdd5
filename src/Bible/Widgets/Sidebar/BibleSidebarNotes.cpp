/*
 * Builds the notes section once and then keeps it in step with the note editor, which holds the
 * state. A user's action calls the editor, its changed signal runs refresh(), and refresh() copies
 * the editor's state into the existing widgets. The note cards are the exception: rebuildNotes()
 * throws them away and makes new ones, but only when notesKey() shows that something drawn on them
 * has changed. Because that can delete the very button being clicked, deleting a note and
 * recolouring it are queued until the click has finished.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarNotes.h"

#include "Bible/Widgets/BibleNoteMarkerColor.h"
#include "Bible/Widgets/Components/BibleInkIconButton.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleHighlightSwatch.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimeZone>
#include <QVBoxLayout>

using DesignSystem::TextStyle;

namespace {

// The order is shared: m_nameFields and m_nameWarnings are filled in this order and read back by
// the same index, so blue is index 2 in all three. The colour none is left out and so has no field
// for a name.
const QList<BibleHighlightColor> namedColors{BibleHighlightColor::gold, BibleHighlightColor::rose,
                                             BibleHighlightColor::blue, BibleHighlightColor::green};

// A rounded surface in the window's base colour, with an optional outline and a coloured bar
// along its leading edge: the draft's frame, the name editor and the note cards.
class RoundedSurface final : public QWidget {
public:
    RoundedSurface(qreal radius, bool outlined, QWidget* parent = nullptr)
        : QWidget(parent), m_radius(radius), m_outlined(outlined)
    {
    }
    // Keeps the adaptive colour unresolved, so each paint resolves it for the current theme. It
    // asks for no repaint, so call it before the surface is shown, as noteCard() does.
    void setLeadingBar(BibleHighlightColor color)
    {
        m_bar = color == BibleHighlightColor::none
                    ? DesignSystem::SystemColor::secondaryLabel().withOpacity(0.35)
                    : BibleNoteMarkerColor::of(color);
        m_hasBar = true;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        DesignSystem::fillRounded(painter, bounds, m_radius, palette().base());
        if (m_outlined)
            DesignSystem::strokeInside(
                painter, bounds, m_radius,
                DesignSystem::SystemColor::secondaryLabel().withOpacity(0.18).resolve(this), 1);
        if (m_hasBar) {
            painter.save();
            // The bar is a plain rectangle 3 wide; without the clip its square ends would stick
            // out past the rounded corners.
            painter.setClipPath(DesignSystem::roundedPath(bounds, m_radius));
            painter.fillRect(QRectF(bounds.left(), bounds.top(), 3, bounds.height()),
                             m_bar.resolve(this));
            painter.restore();
        }
    }

private:
    qreal m_radius;
    bool m_outlined;
    bool m_hasBar = false;
    // Read only once m_hasBar is true, so a surface without a bar never resolves it.
    DesignSystem::AdaptiveColor m_bar;
};

// The author's round avatar: the assistant on the accent, the person on a soft dawn.
class NoteAvatar final : public QWidget {
public:
    explicit NoteAvatar(BibleStudyNote::Author author) : m_author(author)
    {
        setFixedSize(30, 30);
        setAccessibleName(BibleNoteEditor::authorName(author));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = DesignSystem::colorSchemeOf(this) == DesignSystem::ColorScheme::dark;
        const bool isVelmo = m_author == BibleStudyNote::Author::velmo;
        const QColor ink = DesignSystem::BrandColor::ink().resolve(this);
        const QColor dawn = DesignSystem::BrandColor::dawn().resolve(this);
        // The assistant's disc is ink with a white symbol in the light scheme, and the two swap in
        // the dark one so the disc stands out from the background. The person's avatar uses dawn
        // in both schemes, faded to 0.18 behind a full-strength symbol.
        const QColor fill =
            isVelmo ? (dark ? QColor(Qt::white) : ink) : DesignSystem::faded(dawn, 0.18);
        const QColor symbol = isVelmo ? (dark ? ink : QColor(Qt::white)) : dawn;
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(rect()));
        // A symbol of 14 in a disc of 30 leaves 16, so an offset of 8 centres it.
        DesignSystem::paintSymbol(painter, QRectF(8, 8, 14, 14),
                                  isVelmo ? QStringLiteral("sparkles.rectangle.stack")
                                          : QStringLiteral("person.fill"),
                                  symbol);
    }

private:
    BibleStudyNote::Author m_author;
};

// Makes a button that looks like a line of text, with an optional symbol before it. A caller that
// will change the title takes the label through labelOut, and must then call setAccessibility()
// too, because the spoken name is a separate copy of the title.
BibleSidebarButton* textLink(const QString& title, DesignSystem::TintedLabel** labelOut = nullptr,
                             const QString& systemImage = QString())
{
    auto* button = new BibleSidebarButton;
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(4);
    if (!systemImage.isEmpty())
        row->addWidget(
            new DesignSystem::SymbolLabel(systemImage, DesignSystem::BrandColor::inkText(), 11));
    auto* label = BibleSidebarLabels::label(title, TextStyle::caption, QFont::DemiBold,
                                            DesignSystem::BrandAccent::text());
    row->addWidget(label);
    // The symbol and label cover most of the button, and would otherwise receive the mouse in its
    // place. This has to follow the addWidget calls, which are what make them children of the
    // button.
    for (QWidget* child : button->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setAccessibility(title, QString(), QString());
    DesignSystem::pointerCursor(button, true, false);
    if (labelOut)
        *labelOut = label;
    return button;
}

QString createdText(const QDateTime& createdAt)
{
    const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    // Convert before splitting into date and time, since the day itself may change: 01:30 UTC on 2
    // March is 22:30 on 1 March at three hours behind UTC. The wording stays Brazilian Portuguese
    // whatever the system's language.
    const QDateTime local = createdAt.toLocalTime();
    return locale.toString(local.date(), QStringLiteral("d 'de' MMM 'de' yyyy")) + u' ' +
           locale.toString(local.time(), QLocale::ShortFormat);
}

} // namespace

BibleSidebarNotes::BibleSidebarNotes(BibleNoteEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto* frame = new RoundedSurface(8, true);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(7, 7, 7, 7);
    m_draft = new QPlainTextEdit;
    m_draft->setFrameShape(QFrame::NoFrame);
    m_draft->setFont(DesignSystem::textFont(TextStyle::callout));
    m_draft->setFixedHeight(82);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the draft.
    m_draft->setTabChangesFocus(true);
    m_draft->setAccessibleName(QStringLiteral("Nota dos versículos selecionados"));
    // The editor and its viewport must both stay unpainted for the rounded frame behind them to
    // show through.
    m_draft->viewport()->setAutoFillBackground(false);
    m_draft->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    frameLayout->addWidget(m_draft);
    stack->addWidget(frame);
    // Each keystroke goes to the editor. If a refresh follows, it finds the same text in both
    // places and leaves the field alone, so typing is not interrupted.
    connect(m_draft, &QPlainTextEdit::textChanged, this,
            [this] { m_editor.setDraft(m_draft->toPlainText()); });

    auto* colors = new QHBoxLayout;
    colors->setSpacing(8);
    for (const BibleHighlightColor color : BibleNoteEditor::allColors()) {
        // Created unchosen, because the refresh() at the end of the constructor marks the right
        // one. A click likewise doesn't mark the swatch itself; it only tells the editor.
        auto* swatch = new BibleHighlightSwatch(color, m_editor.displayName(color), false);
        connect(swatch, &QAbstractButton::clicked, this,
                [this, color] { m_editor.setSelectedHighlight(color); });
        m_swatches.append(swatch);
        colors->addWidget(swatch);
    }
    colors->addStretch(1);
    m_save = new DesignSystem::AppActionButton(
        QStringLiteral("Salvar"), {.variant = DesignSystem::AppActionButtonVariant::primary});
    connect(m_save, &QAbstractButton::clicked, this, [this] { m_editor.save(); });
    colors->addWidget(m_save);
    stack->addLayout(colors);

    auto* colorRow = new QHBoxLayout;
    colorRow->setSpacing(6);
    m_colorLabel = BibleSidebarLabels::label(QString(), TextStyle::caption, QFont::Normal,
                                             DesignSystem::SystemColor::secondaryLabel());
    colorRow->addWidget(m_colorLabel);
    colorRow->addStretch(1);
    m_nameToggle = textLink(QStringLiteral("Dar nome às cores"), &m_nameToggleLabel);
    connect(m_nameToggle, &QAbstractButton::clicked, this, [this] {
        m_editor.toggleColorNameEditor();
        rebuildNameEditor();
    });
    colorRow->addWidget(m_nameToggle);
    stack->addLayout(colorRow);

    m_nameEditor = new RoundedSurface(8, false);
    auto* names = new QVBoxLayout(m_nameEditor);
    names->setContentsMargins(10, 10, 10, 10);
    names->setSpacing(6);
    for (const BibleHighlightColor color : namedColors) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* dot = new DesignSystem::SymbolLabel(QStringLiteral("circle.fill"),
                                                  BibleNoteMarkerColor::of(color), 12);
        row->addWidget(dot);
        auto* field = new QLineEdit;
        field->setFont(DesignSystem::textFont(TextStyle::caption));
        // With no personal names passed in, this gives the colour's own name, so the placeholder
        // and the spoken name still tell which colour the row is for after the user has renamed
        // it.
        field->setPlaceholderText(BibleNoteColorNames::displayName(color, {}));
        field->setAccessibleName(QStringLiteral("Nome da cor ") +
                                 BibleNoteColorNames::displayName(color, {}));
        // textEdited reports only the user's typing, not setText(), so writing back here cannot
        // call this again. The write happens only when the editor kept something other than what
        // was typed, since setText() also moves the cursor to the end.
        connect(field, &QLineEdit::textEdited, this, [this, color, field](const QString& text) {
            m_editor.setColorName(color, text);
            if (field->text() != m_editor.colorName(color))
                field->setText(m_editor.colorName(color));
        });
        row->addWidget(field, 1);
        names->addLayout(row);
        m_nameFields.append(field);
        auto* warning =
            BibleSidebarLabels::label(BibleNoteEditor::nameTooLongText, TextStyle::caption2,
                                      QFont::Normal, DesignSystem::SemanticColor::danger());
        // The dot's 12 plus the row's spacing of 8 make 20, which lines the warning up with the
        // field above it.
        warning->setContentsMargins(20, 0, 0, 0);
        names->addWidget(warning);
        m_nameWarnings.append(warning);
    }
    stack->addWidget(m_nameEditor);

    m_removeColors = textLink(QStringLiteral("Tirar a cor dos versículos selecionados"), nullptr,
                              QStringLiteral("xmark"));
    connect(m_removeColors, &QAbstractButton::clicked, this,
            [this] { m_editor.removeHighlights(); });
    // Left alignment keeps the link at its own width; stretched over the column, the empty space
    // beside the text would be clickable too.
    stack->addWidget(m_removeColors, 0, Qt::AlignLeft);
    stack->addWidget(new DesignSystem::Divider);
    m_notes = new QVBoxLayout;
    m_notes->setSpacing(10);
    stack->addLayout(m_notes);

    connect(&m_editor, &BibleNoteEditor::changed, this, &BibleSidebarNotes::refresh);
    // The first fill comes last because these two functions write to nearly every widget made
    // above, down to the m_notes layout.
    rebuildNameEditor();
    refresh();
}

BibleSidebarNotes::~BibleSidebarNotes()
{
    // The destructor's body runs while the members and child widgets still exist, so an open
    // picker is dealt with before the section it belongs to starts to come apart.
    DesignSystem::deleteBeforeOwner(m_picker, this);
}

void BibleSidebarNotes::refresh()
{
    // setPlainText() discards the undo history and puts the cursor at the start, so it is used
    // only when the editor's draft really differs from the field, for example after the draft was
    // changed from elsewhere.
    if (m_draft->toPlainText() != m_editor.draft()) {
        // Without the blocker, textChanged would send the text straight back to setDraft() in the
        // middle of the refresh.
        const QSignalBlocker blocker(m_draft);
        m_draft->setPlainText(m_editor.draft());
        m_draft->moveCursor(QTextCursor::End);
    }
    for (BibleHighlightSwatch* swatch : m_swatches) {
        swatch->setSelected(swatch->color() == m_editor.selectedHighlight());
        // The user can rename a colour while the swatch exists, so its spoken name is set again
        // along with its selection.
        swatch->setAccessibility(m_editor.displayName(swatch->color()), QString(), QString());
    }
    const bool canSave = m_editor.canSave();
    m_save->setAvailability(canSave, std::nullopt,
                            QStringLiteral("Escreva uma nota ou escolha uma cor para salvar"));
    m_colorLabel->setText(QStringLiteral("Cor: ") +
                          m_editor.displayName(m_editor.selectedHighlight()));
    // At most one warning shows, the one whose colour the editor names: for rose that is index 1.
    // Closing the name editor hides it even if the editor still holds the warning.
    for (qsizetype index = 0; index < m_nameWarnings.size(); ++index)
        m_nameWarnings[index]->setVisible(m_editor.isEditingColorNames() &&
                                          m_editor.nameWarning() == namedColors[index]);
    m_removeColors->setVisible(m_editor.selectionHasHighlight());
    rebuildNotes();
}

// Runs at construction and on each toggle, not on every change: the fields are loaded from the
// editor here, whereas refresh() leaves them alone so that it doesn't disturb a name being typed.
void BibleSidebarNotes::rebuildNameEditor()
{
    const bool editing = m_editor.isEditingColorNames();
    const QString title =
        editing ? QStringLiteral("Concluir") : QStringLiteral("Dar nome às cores");
    m_nameToggleLabel->setText(title);
    m_nameToggle->setAccessibility(title, QString(), QString());
    for (qsizetype index = 0; index < m_nameFields.size(); ++index)
        m_nameFields[index]->setText(m_editor.colorName(namedColors[index]));
    m_nameEditor->setVisible(editing);
    if (editing)
        m_nameFields.first()->setFocus(Qt::OtherFocusReason);
    refresh();
}

// Joins what the cards draw and the user can change: each note's colour, text and verses, its id,
// and the names of the colours. Two notes give 2 × 4 + 4 = 12 parts. Anything changeable that is
// added to a card must be added here as well, or the card will keep showing the old value.
QString BibleSidebarNotes::notesKey() const
{
    QStringList parts;
    for (const BibleStudyNote* note : m_editor.notesForSelection())
        parts << note->id().toString() << note->highlightRawValue() << note->body()
              << note->referenceIDsRawValue();
    for (const BibleHighlightColor color : namedColors)
        parts << m_editor.displayName(color);
    return parts.join(u'|');
}

void BibleSidebarNotes::rebuildNotes()
{
    const QString key = notesKey();
    // A built list holds at least its header, even with no notes, so an empty layout means that
    // nothing has been drawn yet. Skipping an unchanged list spares the cards, and any text
    // selected in them, while the user types a draft.
    if (key == m_notesKey && m_notes->count() > 0)
        return;
    m_notesKey = key;
    // Deletes the old cards at once, not later, so no code running inside one of their buttons may
    // lead here directly.
    BibleSidebarLabels::clear(*m_notes);
    // Stays in scope to the end of the function, so it spans every widget added below.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_notes);
    const QList<BibleStudyNote*> notes = m_editor.notesForSelection();
    m_notes->addWidget(BibleSidebarLabels::label(BibleNoteEditor::notesHeader(notes.size()),
                                                 TextStyle::caption, QFont::DemiBold,
                                                 DesignSystem::SystemColor::secondaryLabel()));
    for (BibleStudyNote* note : notes)
        m_notes->addWidget(noteCard(note));
}

// The card copies the text it shows, but its buttons hold the bare note pointer, so a card must
// not be used after its note is gone.
QWidget* BibleSidebarNotes::noteCard(BibleStudyNote* note)
{
    auto* card = new RoundedSurface(12, false);
    card->setLeadingBar(note->highlight());
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(new NoteAvatar(note->author()), 0, Qt::AlignTop);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(BibleSidebarLabels::label(BibleNoteEditor::authorName(note->author()),
                                                TextStyle::caption, QFont::Bold));
    header->addWidget(BibleSidebarLabels::label(createdText(note->createdAt()), TextStyle::caption2,
                                                QFont::Normal,
                                                DesignSystem::SystemColor::secondaryLabel()));
    header->addStretch(1);
    const QString colorName = m_editor.displayName(note->highlight());
    // Shows the note's colour and opens the picker. It is never marked as chosen, so it has no
    // outer ring, which in a row of swatches means the current choice.
    auto* picker = new BibleHighlightSwatch(note->highlight(), colorName, false);
    // Replaces the plain colour name set by the constructor, so a screen reader can tell this
    // button from the draft's swatches; the tooltip keeps the short name.
    picker->setAccessibility(QStringLiteral("Cor da nota: ") + colorName, QString(), QString());
    connect(picker, &QAbstractButton::clicked, this,
            [this, note, picker] { openColorPicker(note, picker); });
    header->addWidget(picker);
    auto* remove =
        BibleInkIconButton::make(QStringLiteral("Excluir nota"), QStringLiteral("trash"));
    connect(remove, &QAbstractButton::clicked, this, [this, note] {
        // The card goes with the note; the editor's change redraws the list afterwards.
        QMetaObject::invokeMethod(
            this, [this, note] { m_editor.deleteNote(note); }, Qt::QueuedConnection);
    });
    header->addWidget(remove);
    stack->addLayout(header);
    auto* body = BibleWrappedText::label(note->body(), TextStyle::caption, QFont::Normal,
                                         DesignSystem::SystemColor::primaryLabel());
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stack->addWidget(body);
    auto* verses = new QHBoxLayout;
    verses->setSpacing(4);
    verses->addWidget(new DesignSystem::SymbolLabel(
        QStringLiteral("text.book.closed"), DesignSystem::SystemColor::secondaryLabel(), 11));
    verses->addWidget(BibleSidebarLabels::label(
        BibleNoteEditor::verseCountLabel(note->referenceIDs().size()), TextStyle::caption2,
        QFont::Normal, DesignSystem::SystemColor::secondaryLabel()));
    verses->addStretch(1);
    stack->addLayout(verses);
    row->addLayout(stack, 1);
    return card;
}

// Works as a toggle: while a picker is open, a call only closes it, even if it came from another
// note's card.
void BibleSidebarNotes::openColorPicker(BibleStudyNote* note, QWidget* anchor)
{
    if (m_picker) {
        m_picker->close();
        return;
    }
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(6);
    for (const BibleHighlightColor color : BibleNoteEditor::allColors()) {
        // The ring marks the colour the note has at this moment; the picker is built anew at each
        // opening, so it needs no updating.
        auto* swatch = new BibleHighlightSwatch(color, m_editor.displayName(color),
                                                color == note->highlight());
        connect(swatch, &QAbstractButton::clicked, this, [this, note, color] {
            if (m_picker)
                m_picker->close();
            // Changing the colour can rebuild the list and delete the card this picker is anchored
            // to, so it waits until the click has returned and the picker has been told to close.
            // Having this as the context drops the call if the section is destroyed first.
            QMetaObject::invokeMethod(
                this, [this, note, color] { m_editor.changeColor(note, color); },
                Qt::QueuedConnection);
        });
        row->addWidget(swatch);
    }
    // m_picker is a QPointer and turns null when the popover is destroyed, so the check at the top
    // never sees a stale pointer.
    m_picker = new DesignSystem::AnchoredPopover(content, QStringLiteral("Cor da nota"), this);
    m_picker->showBeside(anchor);
}

#include "moc_BibleSidebarNotes.cpp"
