// The day ruler of the Today timeline, one painted widget: the hour column, the hour guides,
// the cards of the day in their lanes (task cards and marker cards), the work-boundary
// indicators, the block being dragged out, and the current-time line above the cards, which a
// selected card hides. A press on free space drags out a block in quarter hours; a card dragged
// six points or more proposes a move; a click opens the card or its popover. The keyboard
// reaches the cards as the pointer does: the arrows move among them, Return, Enter or Space
// open the one it stands on, and assistive technology reads each as a button it can press.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Tasks/TodayTimeline/TodayTimelineBoard.h"
#include "Tasks/Widgets/Upcoming/UpcomingCalendarAccessible.h"
#include "Timeline/TimelineCardRegion.h"

#include "Timeline/Widgets/MeetingLinkConfirmation.h"

#include <QHash>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimeZone>
#include <QWidget>
#include <functional>
#include <optional>

namespace Platform {
class Timers;
}

class TodayTimelineRuler : public QWidget, public AccessibleCardSource {
    Q_OBJECT
public:
    static constexpr double cardDragDistance = 6;
    static constexpr double draftDragDistance = 2;

    TodayTimelineRuler(TodayTimelineBoard& board, QWidget* parent = nullptr);
    ~TodayTimelineRuler() override;

    TodayTimelineBoard& board() const { return m_board; }
    void setLaneWidth(double laneWidth);
    double laneWidth() const { return m_laneWidth; }
    void setAppearance(const TaskCardAppearance& appearance);
    void setTimerTask(const IssueTask* task);

    // The frame and drawn surface of a row's card, in the widget.
    QRectF cardFrame(const TodayTimelineBoard::Row& row) const;
    QRectF cardSurface(const TodayTimelineBoard::Row& row) const;
    // Where the block of the board's draft is drawn; empty without a draft.
    QRectF draftFrame() const;
    QList<TimelineCardRegion> cardRegions() const;
    // When the current-time line was last moved: every 60 s from its first showing.
    QDateTime lineTime() const { return m_lineTime; }
    void advanceClock();
    // Where the line's second and the board's minute are timed while the ruler is shown; Qt's
    // timers unless a test hands its own. Hidden, neither runs; shown again, the line moves
    // and the board lays the day out again if a minute passed since it last did.
    void useTimers(Platform::Timers& timers) { m_timers = &timers; }
    // What assistive technology reads: each card (a button), each work boundary and the
    // current-time line, top to bottom as drawn.
    // The free space of the lane, where a drag makes a block.
    static inline const QString freeSpaceLabel = QStringLiteral("Espaço livre da programação");
    static inline const QString freeSpaceHint =
        QStringLiteral("Clique e arraste para criar um bloco em passos de 15 minutos");

    struct AccessibleElement {
        QString key;
        QString label;
        QString hint;
        QRect rect;
        bool isButton = false;
        bool isSelected = false;
    };
    QList<AccessibleElement> accessibleElements() const;

    QWidget* openPopover() const { return m_popover; }
    QMessageBox* moveConfirmation() const { return m_moveConfirmation; }
    MeetingLinkConfirmation* linkConfirmation() const { return m_linkConfirmation; }
    void openCardPopover(const QString& key);

    QSize sizeHint() const override;
    QList<Element> accessibleCards() const override;
    void pressAccessibleCard(const QString& key) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tickEverySecond();
    void refreshEveryMinute();
    const TodayTimelineBoard::Row* rowAt(const QPointF& point) const;
    // Lays out again the cards of `keys` and those their change reaches, or every card.
    void relayout(const std::optional<QSet<QString>>& keys = std::nullopt);
    void askMoveConfirmation();
    void showLinkConfirmation();
    // The line's band at `time`, where it is drawn and masked; empty off the day.
    QRectF lineBand(const QDateTime& time) const;
    void paintCurrentTime(QPainter& painter, const QRegion& exposed);
    // Everything a card's drawing reads but the scheme, whose change drops every kept card. A
    // task card reads the look only through its accent; a marker card reads neither the look
    // nor the timer.
    struct CardInputs {
        QSizeF size;
        QPointF subpixel; // of the frame's corner, which lands inside the picture
        double visualHeight = 0;
        bool selected = false;
        int rank = 0;
        QTimeZone zone;
        std::optional<TimelineMarker> marker;
        std::optional<TodayTimelineBoard::TaskFace> face;
        qint64 estimateSeconds = 0;
        bool timerActive = false;
        std::optional<DesignSystem::AdaptiveColor> accent;
        double textWidth = 0; // from the frame's left to where a card drawn over it begins
        bool operator==(const CardInputs&) const = default;
    };
    // A card as drawn, kept while what it shows stays the same: scrolling, the clock's repaints
    // and changes to other cards then copy its picture instead of laying out text again.
    struct KeptCard {
        CardInputs inputs;
        QRectF frame; // where it was last laid out
        bool shown = false;
        QPixmap picture; // from its second showing on
    };
    CardInputs cardInputs(const TodayTimelineBoard::Row& row) const;
    // Keeps the pictures of the cards of `keys` (or of every card) whose inputs are the same
    // and gives the area a repaint must cover: the old and new places, with their shadows, of
    // each of those cards that changed, moved, came or went.
    QRegion keepUnchangedCards(const std::optional<QSet<QString>>& keys = std::nullopt);
    void keepCard(const QString& key, QList<QRect>& changed);
    // A card's place with its shadows.
    static QRect drawnArea(const QRectF& frame);
    // What the ruler draws around the cards; a change of it repaints the whole ruler, while a
    // change of cards alone repaints only where they changed.
    struct Backdrop {
        TimelineInterval window;
        TodayTimelineScale scale{{}, {}};
        QList<TimelineMarker> workBoundaries;
        QTimeZone zone;
        QSize size;
        bool operator==(const Backdrop&) const = default;
    };
    QPixmap cardPicture(const TodayTimelineBoard::Row& row, DesignSystem::ColorScheme scheme);
    // A transparent picture of `frame` and the margin around it, `paint` drawing in the ruler's
    // own coordinates.
    static QPixmap pictureAround(const QRectF& frame, qreal ratio,
                                 const std::function<void(QPainter&)>& paint);
    // What a marker card's surface is drawn from: a card whose text alone changed is drawn again
    // as the picture of its surface and its text.
    struct SurfaceKey {
        QSizeF size;
        QPointF subpixel; // where within a pixel the card falls, kept only under a shadow
        double visualHeight = 0;
        bool selected = false;
        bool overlaps = false;
        TimelineMarkerTone tone = TimelineMarkerTone::task;
        std::optional<QString> routineID;
        qreal ratio = 1;
        bool operator==(const SurfaceKey&) const = default;
        friend size_t qHash(const SurfaceKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.size.width(), key.size.height(), key.visualHeight,
                              key.selected, int(key.tone), key.routineID.value_or(QString()));
        }
    };
    const QPixmap& surfacePicture(const TodayTimelineBoard::Row& row, const TimelineMarker& marker,
                                  DesignSystem::ColorScheme scheme);
    // The card drawn straight onto `painter` exactly where its picture would be.
    void paintCardInPlace(QPainter& painter, const QPointF& origin,
                          const TodayTimelineBoard::Row& row, DesignSystem::ColorScheme scheme);
    void paintCard(QPainter& painter, const TodayTimelineBoard::Row& row,
                   DesignSystem::ColorScheme scheme) const;
    // The ruler's palette for the windows it opens, which inherit none.
    QPalette windowPalette() const;
    void paintDraft(QPainter& painter);

    TodayTimelineBoard& m_board;
    double m_laneWidth = TodayTimelineBoard::minimumLaneWidth;
    TaskCardAppearance m_appearance;
    const IssueTask* m_timerTask = nullptr;
    QDateTime m_timelineStart;
    QDateTime m_lineTime;
    Platform::Timers* m_timers;
    // The context of the waits armed while shown, gone when hidden.
    QPointer<QObject> m_shownWaits;
    std::optional<QPointF> m_pressAt;
    QString m_pressedKey;
    bool m_draggingCard = false;
    bool m_draggingDraft = false;
    QPointer<QWidget> m_popover;
    QPointer<QMessageBox> m_moveConfirmation;
    QPointer<MeetingLinkConfirmation> m_linkConfirmation;
    static constexpr double cardCacheMargin = 16;
    QHash<QString, KeptCard> m_keptCards;  // by row key
    QHash<SurfaceKey, QPixmap> m_surfaces; // in m_cardCacheScheme
    qint64 m_surfaceBytes = 0;
    static constexpr qint64 surfaceBudgetBytes = 24 << 20;
    Backdrop m_backdrop;
    QRectF m_shownDraft;
    // Where each card's text ends (TimelineCardRegion::textEnds), by row key, and by row as
    // worked out from the regions of the last layout.
    QHash<QString, double> m_textEnds;
    QList<TimelineCardRegion> m_textEndRegions;
    QList<double> m_rowTextEnds;
    DesignSystem::ColorScheme m_cardCacheScheme = DesignSystem::ColorScheme::light;
};
