/*
 * Checks the notices popover at three levels: the texts it speaks, the data its list model gives
 * for a row, and the pixels it paints. Most tests fill a Notices list, pass it to shown(), which
 * returns a laid-out popover, and then find rows by index and position. Pixel checks read an image
 * scaled to the viewport's own coordinates, so a rectangle from the list can be used on it
 * directly. The popover works on pointers to the notices, so the Notices object is declared first
 * and destroyed last.
 */
#include "App/Widgets/NotificationsPopover.h"
#include "App/Notices/NotificationsPopoverText.h"
#include "App/Widgets/NotificationListModel.h"
#include "App/Widgets/NotificationRowDelegate.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Notices/AppNotification.h"

#include "ScreenRenders.h"
#include <QAccessible>
#include <QDir>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A local wall-clock time, so the row's text does not depend on the machine's time zone.
const QDateTime recordedAt(QDate(2026, 3, 7), QTime(14, 30));

// Notices that belong to no store, in the order added.
class Notices {
public:
    void add(const QString& title, bool read, const QString& body = QString(),
             AppNotificationSource source = AppNotificationSource::velmo)
    {
        // Each notice is allocated on its own, so the pointers in m_list stay valid when the
        // vector grows and moves its elements.
        m_owned.push_back(std::make_unique<AppNotification>(title, body, source, recordedAt, read));
        m_list.append(m_owned.back().get());
    }
    const QList<AppNotification*>& list() const { return m_list; }

private:
    std::vector<std::unique_ptr<AppNotification>> m_owned;
    QList<AppNotification*> m_list;
};

// Shown, so that the layouts have run.
std::unique_ptr<NotificationsPopover>
shown(const QList<AppNotification*>& notices,
      DesignSystem::ColorScheme scheme = DesignSystem::ColorScheme::light)
{
    auto popover = std::make_unique<NotificationsPopover>(notices);
    popover->setPalette(DesignSystem::appPalette(scheme));
    // Makes the popover fill its background from the palette just set, so that images of it show
    // the scheme's colours.
    popover->setAutoFillBackground(true);
    popover->show();
    // Shown first, then sized, then the posted layout events are run; before that, row rectangles
    // and widget geometry could still be out of date.
    popover->adjustSize();
    QCoreApplication::processEvents();
    return popover;
}

QModelIndex rowAt(const NotificationsPopover& popover, int row)
{
    // The popover has a list only when it was given notices, so this must not be called on an
    // empty one.
    return popover.list()->model()->index(row, 0);
}

// The list as it is on screen, in device-independent pixels.
QImage listImage(const NotificationsPopover& popover)
{
    // On a display with a ratio of 2, a viewport 300 wide is grabbed 600 pixels wide. Resetting
    // the ratio and scaling brings it back to 300, so pixel (x, y) is the same point as in
    // visualRect.
    QImage image = popover.list()->viewport()->grab().toImage();
    image.setDevicePixelRatio(1);
    return image.scaled(popover.list()->viewport()->size());
}

// Adds up the differences of the three channels, which allows for smoothing at edges and from
// scaling. Greys of 10 and 16 differ by 18 and are near; 10 and 18 differ by 24 and are not. Alpha
// is ignored.
bool isNear(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           24;
}

} // namespace

TEST(NotificationsPopoverText, UnreadBadgeReadsTheCountAloud)
{
    // One takes the singular in both words; 12 shows that the whole number is read and not its
    // last digit.
    const std::pair<int, const char*> cases[] = {
        {1, "1 notificação não lida"},
        {2, "2 notificações não lidas"},
        {3, "3 notificações não lidas"},
        {12, "12 notificações não lidas"},
    };
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(NotificationsPopoverText::unreadBadgeAccessibilityLabel(count),
                  QString::fromUtf8(expected));
    }
}

TEST(NotificationsPopoverText, RowReadsSourceTitleBodyAndReadState)
{
    struct Case {
        AppNotificationSource source;
        // When set, replaces the stored source text after the notice is made. The case with
        // "agenda" is still read out as the system source.
        const char* storedSource;
        const char* title;
        const char* body;
        bool read;
        const char* expected;
    };
    // The calendar case also has its title changed: a leading "Agenda" is spoken as "Reuniões e
    // Eventos", while the rest of the title stays.
    const Case cases[] = {
        {AppNotificationSource::planner, nullptr, "Dia organizado", "5 tarefas", false,
         "Planejador: Dia organizado. 5 tarefas. Não lida"},
        // An empty body, or one that ends its own sentence, makes no doubled full stop.
        {AppNotificationSource::rule, nullptr, "Regras aplicadas", "", true,
         "Regra: Regras aplicadas. Lida"},
        {AppNotificationSource::calendar, nullptr, "Agenda criou 2 eventos", "", true,
         "Reuniões e Eventos: Reuniões e Eventos criou 2 eventos. Lida"},
        {AppNotificationSource::system, nullptr, "Lembrete", "O horário era 15:27.", false,
         "Sistema: Lembrete. O horário era 15:27. Não lida"},
        {AppNotificationSource::system, "agenda", "Nova versão", "1.2", false,
         "Sistema: Nova versão. 1.2. Não lida"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        AppNotification notice(QString::fromUtf8(c.title), QString::fromUtf8(c.body), c.source,
                               recordedAt, c.read);
        if (c.storedSource)
            notice.setSourceRawValue(QString::fromUtf8(c.storedSource));
        EXPECT_EQ(NotificationsPopoverText::rowAccessibilityLabel(notice),
                  QString::fromUtf8(c.expected));
    }
}

TEST(NotificationsPopover, NoNoticesShowTheEmptyStateUnderAHeaderWithoutBadge)
{
    const auto popover = shown({});
    EXPECT_EQ(popover->size(),
              QSize(NotificationsPopover::contentWidth, NotificationsPopover::contentHeight));
    EXPECT_EQ(popover->unreadBadge(), nullptr);
    // With no notices the list is not made at all, so code that uses list() has to check for null.
    EXPECT_EQ(popover->list(), nullptr);
    ASSERT_NE(popover->emptyState(), nullptr);

    QStringList texts;
    for (const QLabel* label : popover->findChildren<QLabel*>())
        texts.append(label->text());
    // Compares the whole list of labels in child order, so an extra label, such as a badge, would
    // fail here too.
    EXPECT_EQ(texts, QStringList({"Notificações", "Sem avisos ainda",
                                  "Avisos do Velmo e das automações aparecerão aqui."}));
    // The empty state fills everything below the header's divider.
    const QRect empty = popover->emptyState()->geometry();
    EXPECT_EQ(empty.width(), NotificationsPopover::contentWidth);
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the minus one.
    EXPECT_EQ(empty.bottom(), NotificationsPopover::contentHeight - 1);
    EXPECT_GT(empty.height(), NotificationsPopover::contentHeight / 2);
}

TEST(NotificationsPopover, UnreadNoticesGetTheBadgeASemiboldTitleAndTheDot)
{
    struct Case {
        QList<bool> read;
        const char* badge; // none when all are read
    };
    const Case cases[] = {
        {{true, false, true}, "1 notificação não lida"},
        {{false, false, false}, "3 notificações não lidas"},
        {{true, true}, nullptr},
    };
    // Resolved for the light scheme because shown() uses it by default; the two have to agree for
    // the dot's colour to match.
    const QColor ink = DesignSystem::BrandColor::ink().resolve(DesignSystem::ColorScheme::light);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge ? c.badge : "all read");
        Notices notices;
        for (qsizetype i = 0; i < c.read.size(); ++i)
            notices.add(QStringLiteral("Aviso %1").arg(i), c.read[i], QString(),
                        AppNotificationSource::rule);
        const auto popover = shown(notices.list());
        if (c.badge) {
            ASSERT_NE(popover->unreadBadge(), nullptr);
            EXPECT_EQ(popover->unreadBadge()->accessibleName(), QString::fromUtf8(c.badge));
        } else {
            EXPECT_EQ(popover->unreadBadge(), nullptr);
        }
        // An ASSERT, since the loop below would otherwise ask for rows that do not exist.
        ASSERT_EQ(popover->list()->model()->rowCount(), c.read.size());
        const QImage image = listImage(*popover);
        // Asks through Qt's accessibility interface as well as the model, because a screen reader
        // hears the former and a role that is filled in may still not reach it.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(popover->list());
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < int(c.read.size()); ++i) {
            SCOPED_TRACE(i);
            const QModelIndex row = rowAt(*popover, i);
            const QString spoken =
                QStringLiteral("Regra: Aviso %1. %2").arg(i).arg(c.read[i] ? "Lida" : "Não lida");
            EXPECT_EQ(row.data().toString(), QStringLiteral("Aviso %1").arg(i));
            EXPECT_EQ(row.data(Qt::FontRole).value<QFont>().weight(),
                      c.read[i] ? QFont::Normal : QFont::DemiBold);
            EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(), spoken);
            ASSERT_NE(list->child(i), nullptr);
            EXPECT_EQ(list->child(i)->text(QAccessible::Name), spoken) << "what a reader hears";

            // The dot sits at the trailing edge, 6 points under the row's top padding.
            const QRect rect = popover->list()->visualRect(row);
            // Both coordinates are the centre of a dot 8 wide, hence the 4 taken as its half. Rows
            // after the first begin with a divider one pixel high, which pushes their content
            // down: the centre is 20 below the top of row 0 and 21 below the top of the others.
            const QPoint dotCentre(rect.right() - NotificationRowDelegate::listPadding - 4 - 4,
                                   rect.top() + (i > 0 ? 1 : 0) + 10 + 6 + 4);
            // Checked both ways: an unread row has ink at that point and a read row must not.
            EXPECT_EQ(isNear(image.pixelColor(dotCentre), ink), !c.read[i]);
        }
    }
}

TEST(NotificationsPopover, RowShowsDisplayTitleDateAndBodyOnlyWhenThereIsOne)
{
    // Three rows to compare by height: no body, a body long enough to wrap, and a short body.
    Notices notices;
    notices.add(QStringLiteral("Agenda criou 3 eventos"), true, QString(),
                AppNotificationSource::calendar);
    notices.add(QStringLiteral("Resumo pronto"), false,
                QStringLiteral("4 itens na caixa de entrada, o primeiro de ontem e o último de "
                               "hoje cedo, todos à espera de triagem"));
    notices.add(QStringLiteral("Resumo pronto"), false, QStringLiteral("1 item"));
    const auto popover = shown(notices.list());
    ASSERT_EQ(popover->list()->model()->rowCount(), 3);

    const QModelIndex calendar = rowAt(*popover, 0);
    // The model gives the title as displayed, with the source's present name, not the title that
    // was stored.
    EXPECT_EQ(calendar.data().toString(), QStringLiteral("Reuniões e Eventos criou 3 eventos"));
    EXPECT_EQ(calendar.data(NotificationListModel::dateTextRole).toString(),
              QStringLiteral("7 de mar. de 2026, 14:30"));
    EXPECT_EQ(calendar.data(NotificationListModel::bodyRole).toString(), QString());
    EXPECT_EQ(calendar.data(NotificationListModel::iconNameRole).toString(),
              QStringLiteral("calendar.badge.clock"));

    const QModelIndex digest = rowAt(*popover, 1);
    EXPECT_TRUE(digest.data(NotificationListModel::bodyRole).toString().startsWith("4 itens"));
    // Each row is as tall as its texts; the body wraps rather than running out of the list.
    const QRect calendarRect = popover->list()->visualRect(calendar);
    const QRect digestRect = popover->list()->visualRect(digest);
    // Rows touch without a gap: bottom() is the last pixel row of the first, so the next starts
    // one below it.
    EXPECT_EQ(digestRect.top(), calendarRect.bottom() + 1);
    const QRect shortRect = popover->list()->visualRect(rowAt(*popover, 2));
    EXPECT_GT(shortRect.height(), calendarRect.height()) << "a body adds its line";
    EXPECT_GT(digestRect.height(), shortRect.height()) << "a long body wraps";
    // Together with the greater height this shows that the long text wrapped instead of widening
    // its row.
    EXPECT_EQ(digestRect.width(), popover->list()->viewport()->width());
}

TEST(NotificationsPopover, ManyNoticesScrollInsideTheFixedHeightWithDividersBetweenRows)
{
    Notices notices;
    for (int i = 0; i < 30; ++i)
        notices.add(QStringLiteral("Aviso %1").arg(i), true, QStringLiteral("Detalhe"));
    const auto popover = shown(notices.list());
    EXPECT_EQ(popover->height(), NotificationsPopover::contentHeight);
    ASSERT_NE(popover->list(), nullptr);
    EXPECT_EQ(popover->list()->model()->rowCount(), 30);
    // A scroll bar with a maximum above zero means the rows are taller than the viewport, while
    // the popover keeps its fixed height.
    EXPECT_GT(popover->list()->verticalScrollBar()->maximum(), 0);

    // A hairline above every row but the first, starting past the icon column.
    const QColor separator =
        DesignSystem::SystemColor::separator().resolve(DesignSystem::ColorScheme::light);
    const QImage image = listImage(*popover);
    // Taken 3 pixels below the top of the first row, which has no divider and whose text starts
    // lower, so this is plain background.
    const QColor background = image.pixelColor(image.width() / 2, 3);
    // If the two colours were this close, the comparisons below could not show whether a line was
    // painted.
    ASSERT_FALSE(isNear(separator, background)) << "a hairline that cannot be seen";
    const int indented =
        NotificationRowDelegate::listPadding + NotificationRowDelegate::dividerIndent;
    // The first rows are used because the image covers just the visible part of the list, and
    // these are in it without scrolling.
    for (const int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        const int top = popover->list()->visualRect(rowAt(*popover, row)).top();
        // One point 20 past the start of the divider and one 10 before it, on the top pixel line
        // of the row. For row 0 both are background; for the others the first differs and the
        // second does not.
        const QColor underText = image.pixelColor(indented + 20, top);
        const QColor underIcon = image.pixelColor(indented - 10, top);
        EXPECT_EQ(underText != background, row > 0);
        EXPECT_EQ(underIcon, background);
    }
}

// The list takes the keyboard; the row the arrow keys reach is ringed, and only once a key
// moved there, not when the popover opened.
TEST(NotificationsPopover, TheRowTheKeysReachIsRingedOnlyAfterAKey)
{
    Notices notices;
    for (int i = 0; i < 3; ++i)
        notices.add(QStringLiteral("Aviso %1").arg(i), true, QStringLiteral("Detalhe"));
    const auto popover = shown(notices.list());
    EXPECT_TRUE(popover->list()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(popover->list()->accessibleName(), NotificationsPopoverText::listAccessibilityLabel);
    // Focus is given before the reference image is taken, so that a later difference can't come
    // from the focus change itself.
    popover->list()->setFocus(Qt::PopupFocusReason);
    QCoreApplication::processEvents();
    const QImage opened = listImage(*popover);
    // Moves the current row from code. The whole image has to stay the same, which separates a
    // current row from one reached with the keys.
    popover->list()->setCurrentIndex(rowAt(*popover, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(listImage(*popover), opened) << "nothing ringed before a key";
    // Down goes from row 1, set above, to row 2.
    QTest::keyClick(popover->list(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(popover->list()->currentIndex().row(), 2);
    const QRect ringed = popover->list()->visualRect(rowAt(*popover, 2));
    // Compares just the rectangle of row 2, in the same place in both images; the list has not
    // scrolled, as three rows fit.
    EXPECT_NE(listImage(*popover).copy(ringed), opened.copy(ringed));
}

TEST(NotificationsPopover, RendersInBothAppearances)
{
    // A mix of read and unread, with and without a body, and one body long enough to wrap, so the
    // saved images show each form of a row.
    Notices notices;
    notices.add(QStringLiteral("Dia organizado"), false, QStringLiteral("5 tarefas para hoje"),
                AppNotificationSource::planner);
    notices.add(QStringLiteral("Regras aplicadas"), false,
                QStringLiteral("3 atividades atribuídas ao projeto Onboarding, revisadas pela "
                               "regra de domínio"),
                AppNotificationSource::rule);
    notices.add(QStringLiteral("Agenda criou 2 eventos"), true, QString(),
                AppNotificationSource::calendar);
    notices.add(QStringLiteral("Nova versão disponível"), true, QStringLiteral("1.2"),
                AppNotificationSource::system);
    // Saves four images per scheme for looking at; nothing is compared here.
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        const bool dark = scheme == DesignSystem::ColorScheme::dark;
        SCOPED_TRACE(dark ? "dark" : "light");
        const auto popover = shown(notices.list(), scheme);
        const QString name = dark ? "notices-dark.png" : "notices-light.png";
        TestSupport::saveScreenRender(*popover, name);
        // The key is sent after the first image is saved, so the plain picture has no ring and the
        // keyboard one does.
        popover->list()->setFocus(Qt::PopupFocusReason);
        QTest::keyClick(popover->list(), Qt::Key_Down);
        TestSupport::saveScreenRender(*popover, dark ? "notices-keyboard-dark.png"
                                                     : "notices-keyboard-light.png");
        const auto empty = shown({}, scheme);
        const QString emptyName = dark ? "notices-empty-dark.png" : "notices-empty-light.png";
        TestSupport::saveScreenRender(*empty, emptyName);
    }
}
