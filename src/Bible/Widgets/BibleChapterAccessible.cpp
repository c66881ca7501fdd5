/*
 * Gives assistive technology a list for the chapter view, with one pressable child per verse row
 * and the info button as a last child while it is visible. Qt calls `factory` for the view, and
 * the list then creates verse children on demand and keeps their IDs. A verse child stores just
 * its row index and asks the view and page for everything else when queried, so it follows
 * selection, scrolling and chapter changes without being updated. `install` has to run before Qt
 * is first asked for the view's interface.
 */
#include "Bible/Widgets/BibleChapterAccessible.h"

#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/PressableAccessibleLeaf.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Stands for a row position, not a particular verse: after a chapter change, the same object
// describes whatever verse now has that index.
class VerseAccessible final : public DesignSystem::PressableAccessibleLeaf {
public:
    VerseAccessible(QAccessibleInterface* parent, BibleChapterView* view, int index)
        : m_parent(parent), m_view(view), m_index(index)
    {
    }

    bool isValid() const override { return verse() != nullptr; }
    QWindow* window() const override { return m_view ? m_view->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return m_parent; }
    QString text(QAccessible::Text t) const override
    {
        const BibleKit::BibleVerse* found = verse();
        if (!found)
            return {};
        switch (t) {
        case QAccessible::Name:
            return BibleReaderPresentation::verseAccessibilityLabel(*found);
        case QAccessible::Value:
            return BibleReaderPresentation::verseAccessibilityValue(
                m_view->page().isSelected(found->reference));
        // Note markers come before the usage hint, joined by a full stop; without markers the hint
        // stands alone.
        case QAccessible::Description: {
            const QString markers =
                m_view->page().noteIndicatorAccessibilityLabel(found->reference);
            return markers.isEmpty() ? BibleReaderPresentation::verseAccessibilityHint
                                     : markers + QStringLiteral(". ") +
                                           BibleReaderPresentation::verseAccessibilityHint;
        }
        case QAccessible::Help:
            return BibleReaderPresentation::verseAccessibilityHint;
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!verse())
            return {};
        // The row's fractional rectangle is widened to whole pixels and then moved to screen
        // coordinates, which Qt expects here.
        const QRect local = m_view->shownRowRect(m_index).toAlignedRect();
        return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (!m_view)
            return state;
        const QRect shown = m_view->shownRowRect(m_index).toAlignedRect();
        state.invisible = !m_view->isVisible();
        // Rows scrolled out of view remain children and are only marked offscreen, so a screen
        // reader can still reach them.
        state.offscreen = !shown.intersects(m_view->viewport()->geometry());
        // Keyboard focus belongs to the view as a whole; the row counts as focused only when the
        // view has focus and its focused index is this one.
        state.focused = m_view->hasFocus() && m_view->focusedRow() == m_index;
        if (const BibleKit::BibleVerse* found = verse())
            state.selected = m_view->page().isSelected(found->reference);
        return state;
    }

    void press() override
    {
        if (m_view)
            m_view->toggleRow(m_index);
    }

private:
    // Null when the view is gone, no chapter is loaded or the index is past the end. Both the
    // chapter's verses and the laid-out rows are checked, so with 20 verses and 18 rows, index 18
    // is already invalid.
    const BibleKit::BibleVerse* verse() const
    {
        if (!m_view)
            return nullptr;
        const auto& chapter = m_view->page().model().chapter();
        if (!chapter || m_index >= chapter->verses.size() ||
            m_index >= m_view->chapterLayout().rows().size())
            return nullptr;
        return &chapter->verses[m_index];
    }

    QAccessibleInterface* m_parent;
    // Becomes null when the view is destroyed, which the methods test because this object isn't
    // owned by the view.
    QPointer<BibleChapterView> m_view;
    int m_index;
};

class ChapterAccessible final : public QAccessibleWidget {
public:
    explicit ChapterAccessible(BibleChapterView* view)
        : QAccessibleWidget(view, QAccessible::List), m_view(view)
    {
    }
    ~ChapterAccessible() override
    {
        // Verse interfaces have no widget whose destruction would release them, so the list
        // removes each one it registered.
        for (const QAccessible::Id id : std::as_const(m_verses))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const auto& chapter = m_view->page().model().chapter();
            return chapter ? BibleReaderPresentation::chapterTitle(*chapter)
                           : m_view->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    int verseCount() const { return int(m_view->chapterLayout().rows().size()); }
    bool hasButton() const { return m_view->infoButton()->isVisible(); }
    // With 31 rows and a visible button there are 32 children: indexes 0 to 30 are verses and 31
    // is the button.
    int childCount() const override { return verseCount() + (hasButton() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        if (index == verseCount() && hasButton())
            return QAccessible::queryAccessibleInterface(m_view->infoButton());
        if (index < 0 || index >= verseCount())
            return nullptr;
        // Returns the interface made earlier for this index, so clients keep seeing the same
        // object and `indexOfChild` can find it again.
        if (const auto found = m_verses.constFind(index); found != m_verses.cend())
            return QAccessible::accessibleInterface(*found);
        auto* made = new VerseAccessible(const_cast<ChapterAccessible*>(this), m_view, index);
        // Registration hands the object to Qt's cache; the ID kept here is what the destructor
        // uses to delete it.
        m_verses.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object() == m_view->infoButton())
            return verseCount();
        // Searches only verse children already handed out by `child`; an unknown interface gives
        // -1.
        for (auto it = m_verses.cbegin(); it != m_verses.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = m_view->mapFromGlobal(QPoint(x, y));
        // The button is tested before the rows, so a point inside both goes to the button.
        if (hasButton() && m_view->infoButton()->geometry().contains(local))
            return child(verseCount());
        for (int index = 0; index < verseCount(); ++index)
            if (m_view->shownRowRect(index).contains(local))
                return child(index);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // A negative focused row means that no verse has focus, and the base class answers
        // instead.
        if (m_view->hasFocus() && m_view->focusedRow() >= 0)
            return child(m_view->focusedRow());
        return QAccessibleWidget::focusChild();
    }

private:
    BibleChapterView* m_view;
    mutable QHash<int, QAccessible::Id> m_verses;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("BibleChapterView"))
        return new ChapterAccessible(static_cast<BibleChapterView*>(object));
    // Null tells Qt that this factory doesn't handle the class, so it goes on looking elsewhere.
    return nullptr;
}

} // namespace

void BibleChapterAccessible::install()
{
    // Makes repeated calls harmless by registering the factory once per process.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}
