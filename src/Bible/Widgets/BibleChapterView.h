// The reader's chapter: one painted, scrolling column (header, verse cards, source footer) over
// the page's chapter, laid out again, at the next paint, only when the chapter, its words, the
// width or the note markers change. A press on a card, or Space/Return on the card in keyboard
// focus (Up, Down, Home, End, Page Up and Page Down move it), toggles the verse in the study
// selection; Ctrl+C copies the focused verse with its original words. The view scrolls the model's
// navigation target to its centre. Screen readers see one button per verse
// (BibleChapterAccessible).
#pragma once

#include "Bible/Widgets/BibleChapterLayout.h"

#include <QAbstractScrollArea>

#include <optional>

class BibleWorkspacePage;
class QVariantAnimation;
namespace DesignSystem {
class AppIconButton;
}

class BibleChapterView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit BibleChapterView(BibleWorkspacePage& page, QWidget* parent = nullptr);

    BibleWorkspacePage& page() const { return m_page; }
    const BibleChapterLayout& chapterLayout() const { return m_layout; }
    // The card's rectangle in the view's own coordinates.
    QRectF shownRowRect(int index) const;
    int focusedRow() const { return m_focusedRow; }
    void setFocusedRow(int index);
    void toggleRow(int index);
    DesignSystem::AppIconButton* infoButton() const { return m_infoButton; }
    // Lays out at once what a change left pending (first paint, tests).
    void settle();

signals:
    void translationInfoRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct LayoutKey {
        std::optional<BibleKit::BibleChapter> chapter;
        QHash<BibleKit::BibleReference, QList<BibleKit::OriginalToken>> tokens;
        QList<BibleKit::OriginalToken> titleTokens;
        int width = 0;
        quint64 notesRevision = 0;
        bool operator==(const LayoutKey&) const = default;
    };

    void pageChanged();
    void relayoutIfNeeded();
    void placeInfoButton();
    void scrollToNavigationTarget();
    int rowAtViewport(const QPoint& point) const;
    void paintRow(QPainter& painter, int index, const QColor& primary, const QColor& secondary);
    void notifyFocus();

    BibleWorkspacePage& m_page;
    BibleChapterLayout m_layout;
    LayoutKey m_key;
    int m_focusedRow = -1;
    bool m_pendingScroll = false;
    DesignSystem::AppIconButton* m_infoButton;
    QVariantAnimation* m_scroll;
};
