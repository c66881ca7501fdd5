/*
 * Holds one note in progress and turns it into notebook writes for the selected verses. The
 * selection is a callback asked anew at each use, so an action applies to the verses selected at
 * that moment. A listener needs only the changed signal, which also relays changes of the notebook
 * and of the stored colour names. Draft and attached answer are cleared by a save only once the
 * notebook has accepted it.
 */
#include "Bible/StudyNotes/BibleNoteEditor.h"

#include "Bible/Workspace/BibleWorkspacePage.h"
#include "Commands/WriteGate.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Defaults/UserDefaults.h"

const QList<BibleHighlightColor>& BibleNoteEditor::allColors()
{
    static const QList<BibleHighlightColor> colors{
        BibleHighlightColor::none, BibleHighlightColor::gold, BibleHighlightColor::rose,
        BibleHighlightColor::blue, BibleHighlightColor::green};
    return colors;
}

BibleNoteEditor::BibleNoteEditor(Selection selection, BibleStudyNotebook& notebook, WriteGate& gate,
                                 Platform::UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_selection(std::move(selection)), m_notebook(notebook), m_gate(gate),
      m_defaults(defaults)
{
    // deleteNote and changeColor emit nothing themselves, so a listener hears of their effect
    // through this relay.
    connect(&notebook, &BibleStudyNotebook::changed, this, &BibleNoteEditor::changed);
    connect(&defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        // The store holds other preferences too; only the colour names matter here.
        if (key == BibleWorkspacePage::noteColorNamesKey)
            emit changed();
    });
}

void BibleNoteEditor::setDraft(const QString& draft)
{
    // Staying silent on an equal value keeps a field that writes its text back on changed from
    // looping.
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit changed();
}

void BibleNoteEditor::setSelectedHighlight(BibleHighlightColor color)
{
    if (color == m_selectedHighlight)
        return;
    m_selectedHighlight = color;
    emit changed();
}

void BibleNoteEditor::resetDraft()
{
    // The chosen colour and any name warning are kept; only the note's content goes.
    m_draft.clear();
    m_includedAnalysis.reset();
    emit changed();
}

QStringList BibleNoteEditor::selectedReferenceIDs() const
{
    QStringList ids;
    for (const BibleKit::BibleReference& reference : m_selection())
        ids.append(reference.stableID());
    return ids;
}

bool BibleNoteEditor::canSave() const
{
    if (m_selection().isEmpty())
        return false;
    // A draft of spaces alone does not count, but a colour or an attached answer is enough without
    // text.
    return !m_draft.trimmed().isEmpty() || m_selectedHighlight != BibleHighlightColor::none ||
           m_includedAnalysis.has_value();
}

void BibleNoteEditor::save()
{
    if (!canSave())
        return;
    const QString text = m_draft.trimmed();
    const QStringList ids = selectedReferenceIDs();
    // A blank draft with gold chosen only colours the verses; the same draft with an answer
    // attached becomes a note.
    const bool colorOnly = text.isEmpty() && !m_includedAnalysis;
    // An attached answer makes velmo the author, even when the person added text of their own.
    const bool saved = colorOnly
                           ? m_notebook.applyHighlight(m_selectedHighlight, ids)
                           : m_notebook.addNote(ids, text, m_includedAnalysis,
                                                m_includedAnalysis ? BibleStudyNote::Author::velmo
                                                                   : BibleStudyNote::Author::user,
                                                m_selectedHighlight);
    // After a failed write the draft and the answer stay, so the person can try again.
    if (!saved)
        return;
    // The colour is not reset, so the next save uses it too, and canSave stays true while verses
    // are selected.
    m_draft.clear();
    m_includedAnalysis.reset();
    m_gate.inform(
        (colorOnly ? QStringLiteral("Cor aplicada em ") : QStringLiteral("Nota salva em ")) +
        CountPhrase::of(ids.size(), QStringLiteral("versículo"), QStringLiteral("versículos")) +
        QLatin1Char('.'));
    emit changed();
}

QList<BibleStudyNote*> BibleNoteEditor::notesForSelection() const
{
    return m_notebook.notesWithText(selectedReferenceIDs());
}

bool BibleNoteEditor::selectionHasHighlight() const
{
    return m_notebook.hasColor(selectedReferenceIDs());
}

void BibleNoteEditor::removeHighlights()
{
    if (!m_notebook.removeColors(selectedReferenceIDs()))
        return;
    // Back to none, so that the next save does not put the removed colour back on the verses.
    m_selectedHighlight = BibleHighlightColor::none;
    m_gate.inform(colorsRemovedText);
    emit changed();
}

void BibleNoteEditor::deleteNote(BibleStudyNote* note)
{
    if (m_notebook.deleteNote(note))
        m_gate.inform(noteDeletedText);
}

void BibleNoteEditor::changeColor(BibleStudyNote* note, BibleHighlightColor color)
{
    m_notebook.changeColor(note, color);
}

void BibleNoteEditor::includeVelmoAnalysis(const QString& answer)
{
    // A blank draft is replaced; other text is kept and the answer follows after an empty line. An
    // answer whose exact text is already in the draft is not added again.
    if (m_draft.trimmed().isEmpty())
        m_draft = analysisHeading + u'\n' + answer;
    else if (!m_draft.contains(answer))
        m_draft += QStringLiteral("\n\n") + analysisHeading + u'\n' + answer;
    // Only the latest answer is attached: including a second one replaces the first here, while
    // the draft can hold the text of both.
    m_includedAnalysis = answer;
    m_gate.inform(analysisIncludedText);
    emit changed();
}

BibleNoteColorNameMap BibleNoteEditor::colorNames() const
{
    return BibleNoteColorNames::decode(
        m_defaults.stringValue(BibleWorkspacePage::noteColorNamesKey).value_or(QString()));
}

QString BibleNoteEditor::displayName(BibleHighlightColor color) const
{
    return BibleNoteColorNames::displayName(color, colorNames());
}

// Unlike displayName, this reads the stored map directly, so a field can tell an unnamed colour
// from a named one.
QString BibleNoteEditor::colorName(BibleHighlightColor color) const
{
    const BibleNoteColorNameMap names = colorNames();
    const auto found = names.find(color);
    return found == names.end() ? QString() : found->second;
}

void BibleNoteEditor::setColorName(BibleHighlightColor color, const QString& text)
{
    // One warning exists at a time. A long text moves it to this colour; a text that fits clears
    // it only if it was this colour's.
    const bool tooLong = text.size() > BibleNoteColorNames::maximumNameLength;
    if (tooLong)
        m_nameWarning = color;
    else if (m_nameWarning == color)
        m_nameWarning.reset();
    // The names are stored together as one string, so the whole map is read, changed in one entry
    // and written back.
    BibleNoteColorNameMap names = colorNames();
    names[color] = text.left(BibleNoteColorNames::maximumNameLength);
    const QString encoded = BibleNoteColorNames::encode(names);
    m_gate.run([&] { m_defaults.setString(BibleWorkspacePage::noteColorNamesKey, encoded); });
    // Emitted whatever the store reports, because the warning may have changed even when the cut
    // text equals the stored name.
    emit changed();
}

void BibleNoteEditor::toggleColorNameEditor()
{
    m_isEditingColorNames = !m_isEditingColorNames;
    // Opening and closing both drop the warning, so an old one does not reappear with the editor.
    m_nameWarning.reset();
    emit changed();
}

QString BibleNoteEditor::notesHeader(qsizetype count)
{
    if (count == 0)
        return QStringLiteral("Nenhuma nota nestes versículos ainda.");
    if (count == 1)
        return QStringLiteral("1 nota nestes versículos");
    return QString::number(count) + QStringLiteral(" notas nestes versículos");
}

// Zero takes the plural, "0 versículos"; unlike notesHeader, it has no sentence for an empty
// count.
QString BibleNoteEditor::verseCountLabel(qsizetype count)
{
    if (count == 1)
        return QStringLiteral("1 versículo");
    return QString::number(count) + QStringLiteral(" versículos");
}

QString BibleNoteEditor::authorName(BibleStudyNote::Author author)
{
    // Every author other than velmo reads as the person.
    return author == BibleStudyNote::Author::velmo ? QStringLiteral("Velmo")
                                                   : QStringLiteral("Você");
}

#include "moc_BibleNoteEditor.cpp"
