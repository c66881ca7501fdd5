#include "App/Notices/NotificationsPopover.h"
#include "App/Notices/NotificationRow.h"
#include "App/Notices/NotificationsPopoverText.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "Model/Notices/AppNotification.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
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
        m_owned.push_back(std::make_unique<AppNotification>(title, body, source, recordedAt, read));
        m_list.append(m_owned.back().get());
    }
    const QList<AppNotification*>& list() const { return m_list; }

private:
    std::vector<std::unique_ptr<AppNotification>> m_owned;
    QList<AppNotification*> m_list;
};

// Shown, so that the layouts have run.
std::unique_ptr<NotificationsPopover> shown(const QList<AppNotification*>& notices)
{
    auto popover = std::make_unique<NotificationsPopover>(notices);
    popover->show();
    popover->adjustSize();
    return popover;
}

} // namespace

TEST(NotificationsPopoverText, UnreadBadgeReadsTheCountAloud)
{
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
        const char* storedSource;
        const char* title;
        const char* body;
        bool read;
        const char* expected;
    };
    const Case cases[] = {
        {AppNotificationSource::planner, nullptr, "Dia organizado", "5 tarefas", false,
         "Planejador: Dia organizado. 5 tarefas. Não lida"},
        {AppNotificationSource::rule, nullptr, "Regras aplicadas", "", true,
         "Regra: Regras aplicadas. . Lida"},
        {AppNotificationSource::calendar, nullptr, "Agenda criou 2 eventos", "", true,
         "Reuniões e Eventos: Reuniões e Eventos criou 2 eventos. . Lida"},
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
    EXPECT_EQ(popover->list(), nullptr);
    ASSERT_NE(popover->emptyState(), nullptr);

    QStringList texts;
    for (const QLabel* label : popover->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_EQ(texts, QStringList({"Notificações", "Sem avisos ainda",
                                  "Avisos do Velmo e das automações aparecerão aqui."}));
    // The empty state fills everything below the header's divider.
    const QRect empty = popover->emptyState()->geometry();
    EXPECT_EQ(empty.width(), NotificationsPopover::contentWidth);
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
        ASSERT_EQ(popover->rows().size(), c.read.size());
        for (qsizetype i = 0; i < c.read.size(); ++i) {
            const NotificationRow* row = popover->rows()[i];
            EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("Aviso %1").arg(i));
            EXPECT_EQ(row->titleLabel()->font().weight(),
                      c.read[i] ? QFont::Normal : QFont::DemiBold);
            EXPECT_EQ(row->accessibleName(), QStringLiteral("Regra: Aviso %1. . %2")
                                                 .arg(i)
                                                 .arg(c.read[i] ? "Lida" : "Não lida"));
            if (c.read[i]) {
                EXPECT_EQ(row->unreadDot(), nullptr);
            } else {
                ASSERT_NE(row->unreadDot(), nullptr);
                EXPECT_EQ(row->unreadDot()->accessibleName(), QStringLiteral("Não lida"));
                EXPECT_TRUE(row->unreadDot()->isVisible());
            }
        }
    }
}

TEST(NotificationsPopover, RowShowsDisplayTitleDateAndBodyOnlyWhenThereIsOne)
{
    Notices notices;
    notices.add(QStringLiteral("Agenda criou 3 eventos"), true, QString(),
                AppNotificationSource::calendar);
    notices.add(QStringLiteral("Resumo pronto"), false,
                QStringLiteral("4 itens na caixa de entrada"));
    const auto popover = shown(notices.list());
    ASSERT_EQ(popover->rows().size(), 2);

    const NotificationRow* calendar = popover->rows()[0];
    EXPECT_EQ(calendar->titleLabel()->text(), QStringLiteral("Reuniões e Eventos criou 3 eventos"));
    EXPECT_EQ(calendar->dateLabel()->text(), QStringLiteral("7 de mar. de 2026, 14:30"));
    EXPECT_EQ(calendar->bodyLabel(), nullptr);

    const NotificationRow* digest = popover->rows()[1];
    ASSERT_NE(digest->bodyLabel(), nullptr);
    EXPECT_EQ(digest->bodyLabel()->text(), QStringLiteral("4 itens na caixa de entrada"));
    // Each row keeps its own height; the space left over stays below the last one.
    for (const NotificationRow* row : {calendar, digest})
        EXPECT_EQ(row->height(), row->heightForWidth(row->width()));
    EXPECT_GT(digest->height(), calendar->height());
}

TEST(NotificationsPopover, ManyNoticesScrollInsideTheFixedHeightWithDividersBetweenRows)
{
    Notices notices;
    for (int i = 0; i < 30; ++i)
        notices.add(QStringLiteral("Aviso %1").arg(i), true, QStringLiteral("Detalhe"));
    const auto popover = shown(notices.list());
    EXPECT_EQ(popover->height(), NotificationsPopover::contentHeight);
    ASSERT_NE(popover->list(), nullptr);
    EXPECT_GT(popover->list()->verticalScrollBar()->maximum(), 0);

    // Row, divider, row, ..., row, then the stretch that keeps a short list at the top.
    const QLayout* layout = popover->list()->widget()->layout();
    ASSERT_EQ(layout->count(), 30 * 2 - 1 + 1);
    for (int i = 0; i < layout->count() - 1; ++i) {
        SCOPED_TRACE(i);
        const QWidget* item = layout->itemAt(i)->widget();
        ASSERT_NE(item, nullptr);
        const bool isRow = qobject_cast<const NotificationRow*>(item) != nullptr;
        EXPECT_EQ(isRow, i % 2 == 0);
        if (isRow) {
            EXPECT_EQ(item, popover->rows()[i / 2]);
        }
    }
    EXPECT_EQ(layout->itemAt(layout->count() - 1)->widget(), nullptr);
}
