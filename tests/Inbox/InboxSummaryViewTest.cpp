// An open inbox summary in a detail column and the local bulletin sheet, drawn offscreen: the
// blocks of a digest that uses every kind, links that open only through the opener's policy,
// rows that open the provider's web mail, what screen readers read, and pictures light and dark
// at 1024 and 1920 px measured for contrast.
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ReadingTextView.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/Widgets/InboxBriefingSheet.h"
#include "Inbox/Widgets/InboxCounterTile.h"
#include "Inbox/Widgets/InboxReadingBlockView.h"
#include "Inbox/Widgets/InboxSummaryDetailView.h"
#include "Inbox/Widgets/InboxSummaryHeader.h"
#include "Inbox/Widgets/InboxSummaryMessageRow.h"
#include "InboxTestMessages.h"
#include "KeyboardOrder.h"

#include "ScreenRenders.h"
#include "UnnamedFocusStops.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Scheme = DesignSystem::ColorScheme;

// A digest that mixes block kinds and inline marks. The first two text lines must join into one
// paragraph, the numbers 1 and 3 show that numbering is kept as written, and the rule right after
// the quote must end it. A change here also changes the expected list of kinds and the
// twelve-character prefixes in the keyboard link test.
const QString sampleNews = QStringLiteral(R"(# Resumo do dia
Três newsletters trouxeram **novidades** sobre produtividade e _mercado_, com um
[guia completo](https://boletim.com.br/guia) e um aviso ~~antigo~~ já corrigido.

## Destaques
- Novo guia de **produtividade** com `atalhos` úteis
- Mercado: juros estáveis nesta semana
1. Ler o guia até sexta
3. Responder à pesquisa de leitores

### Citação da semana
> Pequenos passos, todos os dias.
---
```texto
agenda --hoje
  revisar pendências
```
Escreva para [a redação](mailto:redacao@boletim.com.br); <script>alert('x')</script> fica como texto.)");

// Order, dates and read state feed the expected lists and counts. n1 and n2 are newsletters, n2
// through the sender rule in sampleSelection. a1, m1 and f1 form the actions list: the first two
// are unread and from 17 December (11:00 UTC for m1 is 08:00 in São Paulo), while f1 is read and a
// day older. f1 also lacks a subject and has a link that is not accepted.
QList<InboxMessage> sampleMessages()
{
    return {
        testGmail({"n1", "As notícias da semana", "\"Boletim Semanal\" <news@boletim.com.br>", true,
                   "Thu, 17 Dec 2026 07:30:00 -0300"}),
        testGmail({"a1",
                   "Aprovar orçamento da reforma até sexta, com os valores revisados do piso, da "
                   "pintura e da parte elétrica que a equipe mandou ontem à noite",
                   "Carla Mendes <carla@obra.com.br>", true, "Thu, 17 Dec 2026 09:12:00 -0300"}),
        testOutlook({"m1", "Reunião de planejamento 2027", "Diego Prado <diego@contoso.com>", true,
                     "2026-12-17T11:00:00Z", "https://outlook.office.com/mail/id/m1"}),
        testOutlook({"f1", "", "Banco Azul <boleto@bancoazul.com.br>", false,
                     "2026-12-16T18:00:00Z", "https://example.com/fatura"}),
        testGmail({"n2", "Cinco leituras para o fim de semana", "Leituras <ola@leituras.com>"}),
    };
}

// The clock stands at 12:00 on the day of the newest messages and the digest is half an hour
// older. Without a digest the selection keeps its messages and counters but has no text or time,
// which the fallback test needs.
InboxSummarySelection sampleSelection(InboxSummaryKind kind, bool withDigest = true)
{
    const QTimeZone zone("America/Sao_Paulo");
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), zone);
    const std::optional<Assistant::VelmoInboxDigest> digest =
        withDigest ? std::optional(Assistant::VelmoInboxDigest{
                         sampleNews,
                         "Hoje há **dois pedidos** de resposta e uma reunião.\n\n- Aprove o "
                         "orçamento até sexta\n- Confirme a reunião de terça\n\nVocê está em dia!",
                         now.addSecs(-1800)})
                   : std::nullopt;
    return InboxSummarySelection::make(kind, digest, sampleMessages(),
                                       {QStringLiteral("ola@leituras.com")}, zone, now);
}

// Builds a real detail view in a frame, lets it settle, then reads back widgets, accessible data
// and pictures. shown, settle and render work on the current frame, so makeFrame has to come
// first; the bulletin sheet test makes a bare frame instead. Opened links gather in one list for
// the life of a test.
class InboxSummaryViewTest : public ::testing::Test {
protected:
    // The opener holds this, so a view must not outlive the fixture. Members are destroyed in
    // reverse order, so frame and its view go before opened.
    InboxSummaryDetailModel::Services services(ProcessFlags flags = {})
    {
        return {[this](const QUrl& url) {
                    opened.push_back(url);
                    return true;
                },
                flags, QTimeZone("America/Sao_Paulo")};
    }

    // A window of the given width whose detail column holds the view, as the main window's
    // split holds its detail.
    void makeFrame(InboxSummarySelection selection, ProcessFlags flags = {})
    {
        // Replacing the frame deletes the one from an earlier call together with its view, so
        // widget pointers taken from it are dead after a second call.
        frame = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(frame.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addStretch(1);
        view = new InboxSummaryDetailView(std::move(selection), services(flags), frame.get());
        // The fixed width keeps text wrapping the same however wide the window is. The stretch
        // before the view takes the rest, 604 of 1024 pixels.
        view->setFixedWidth(420);
        layout->addWidget(view);
        frame->resize(1024, 900);
        frame->show();
        settle();
    }

    void settle()
    {
        // Handling an event can post further ones, for example for layout, so a single pass may
        // not be enough. Button animations are ended last so that a picture does not catch a
        // colour midway.
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        for (auto* button : frame->findChildren<DesignSystem::StyledButton*>())
            button->finishAnimations();
    }

    // Rich text and painted rows are not in the walk: their text colours are read here against
    // the surface the picture shows under them.
    QStringList lowContrastBeyondTheWalk(const QImage& shot) const
    {
        QStringList findings;
        const auto check = [&](const QWidget* widget, QColor ink, const QString& what) {
            // The area is mapped to the frame because shot shows the whole frame. Its most common
            // colour is taken as the surface, which holds only while the background covers more of
            // the area than the text does.
            const QRect area(widget->mapTo(frame.get(), QPoint()), widget->size());
            const QColor surface = TestSupport::dominantColor(shot, area);
            // Translucent ink is first laid over the surface, since the ratio needs the colour
            // that is really seen.
            const double ratio =
                TestSupport::contrastRatio(TestSupport::flattened(ink, surface), surface);
            if (ratio < TestSupport::textContrastMinimum)
                findings << QStringLiteral("%1: %2:1").arg(what).arg(ratio, 0, 'f', 2);
        };
        for (const InboxReadingBlockView* block : frame->findChildren<InboxReadingBlockView*>()) {
            const QLabel* label = block->textLabel();
            if (!label || label->textFormat() != Qt::RichText)
                continue;
            check(label, label->palette().color(QPalette::WindowText), label->text());
            // Links have their own palette colour, so a pass for the body text says nothing about
            // them.
            if (label->text().contains(QStringLiteral("<a ")))
                check(label, label->palette().color(QPalette::Link), QStringLiteral("link"));
        }
        for (const InboxSummaryMessageRow* row : frame->findChildren<InboxSummaryMessageRow*>())
            if (row->isEnabled())
                check(row, DesignSystem::SystemColor::secondaryLabel().resolve(row),
                      row->row().sender);
        return findings;
    }

    void render(const QString& name)
    {
        // The hook settles the frame and measures a fresh grab, so contrast is checked in the
        // state about to be saved. Comparing the joined findings with an empty string makes a
        // failure print each of them.
        TestSupport::renderScreens(
            *frame, QStringLiteral("inbox-") + name,
            {.height = 900, .beforeGrab = [this](const auto&) {
                 settle();
                 EXPECT_EQ(
                     lowContrastBeyondTheWalk(frame->grab().toImage()).join('\n').toStdString(),
                     "");
             }});
    }

    static void save(const QImage& shot, const QString& name, int width, Scheme scheme)
    {
        TestSupport::saveScreenRender(
            shot, TestSupport::screenRenderFile(QStringLiteral("inbox-") + name, scheme, width));
    }

    // Visibility is judged relative to the frame, so hidden parts are dropped whether or not the
    // frame itself is on screen. The result follows the object tree, and tests that compare whole
    // lists rely on that order matching the one drawn.
    template <class T> QList<T*> shown() const
    {
        QList<T*> widgets;
        for (T* widget : frame->findChildren<T*>())
            if (widget->isVisibleTo(frame.get()))
                widgets.push_back(widget);
        return widgets;
    }

    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QLabel* label : shown<QLabel>())
            texts.push_back(label->text());
        return texts;
    }

    QList<QUrl> opened;
    std::unique_ptr<QWidget> frame;
    InboxSummaryDetailView* view = nullptr;
};

TEST_F(InboxSummaryViewTest, TheNewsletterSummaryShowsEveryBlockAndItsNewsletters)
{
    makeFrame(sampleSelection(InboxSummaryKind::newsletters));
    QList<InboxReadingBlock::Kind> kinds;
    for (const InboxReadingBlockView* block : shown<InboxReadingBlockView>())
        kinds.push_back(block->block().kind);
    using Kind = InboxReadingBlock::Kind;
    EXPECT_EQ(kinds,
              (QList<Kind>{Kind::heading, Kind::paragraph, Kind::heading, Kind::unorderedItem,
                           Kind::unorderedItem, Kind::orderedItem, Kind::orderedItem, Kind::heading,
                           Kind::quote, Kind::divider, Kind::code, Kind::paragraph}));
    const QStringList texts = labelTexts();
    EXPECT_TRUE(texts.contains("Notícias"));
    EXPECT_TRUE(texts.contains("Newsletters analisadas"));
    EXPECT_TRUE(texts.contains("3.")) << "the number as written";
    EXPECT_TRUE(texts.contains("agenda --hoje\n  revisar pendências"));
    EXPECT_TRUE(texts.contains("Gerado"));
    EXPECT_FALSE(texts.contains("Período"));
    QStringList tiles;
    for (const InboxCounterTile* tile : shown<InboxCounterTile>())
        tiles.push_back(tile->accessibleName());
    EXPECT_EQ(tiles, (QStringList{"1 não lida", "2 analisadas"}));
    QStringList rows;
    for (const InboxSummaryMessageRow* row : shown<InboxSummaryMessageRow>())
        rows.push_back(row->accessibleName());
    EXPECT_EQ(rows, (QStringList{"As notícias da semana, Boletim Semanal",
                                 "Cinco leituras para o fim de semana, Leituras"}));
    render(QStringLiteral("summary-newsletters"));
}

TEST_F(InboxSummaryViewTest, TheActionsAgentListsItsMessagesAndOpensThemAtTheProvider)
{
    makeFrame(sampleSelection(InboxSummaryKind::actions));
    QStringList tiles;
    for (const InboxCounterTile* tile : shown<InboxCounterTile>())
        tiles.push_back(tile->accessibleName());
    // The two messages of 17 December are both new today and unread; the one of the 16th adds only
    // to the total.
    EXPECT_EQ(tiles, (QStringList{"2 novas hoje", "2 não lidas", "3 analisadas"}));
    const QList<InboxSummaryMessageRow*> rows = shown<InboxSummaryMessageRow>();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->subjectLines(rows[0]->width()).size(), 2) << "a long subject, two lines";
    // The ellipsis shows that the rest of the subject was cut rather than given a third line.
    EXPECT_TRUE(rows[0]->subjectLines(rows[0]->width()).back().endsWith(QChar(0x2026)));
    EXPECT_EQ(rows[2]->row().subject, "(sem assunto)");
    EXPECT_FALSE(rows[2]->isLink()) << "its link is off the provider's allow-list";
    EXPECT_EQ(rows[2]->focusPolicy(), Qt::NoFocus);

    // The click on the last row must leave no trace, since that row has no link. The first row is
    // opened with Space, so the two recorded URLs cover mouse and keyboard in order of use.
    QTest::mouseClick(rows[1], Qt::LeftButton);
    QTest::mouseClick(rows[2], Qt::LeftButton);
    rows[0]->setFocus();
    QTest::keyClick(rows[0], Qt::Key_Space);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://outlook.office.com/mail/id/m1"),
                                   QUrl("https://mail.google.com/mail/u/ana@x.com/#all/a1")}));

    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(rows[1]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::Link);
    EXPECT_EQ(row->text(QAccessible::Name), "Reunião de planejamento 2027, Diego Prado");
    EXPECT_EQ(row->text(QAccessible::Description), "Abre o e-mail no provedor");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rows[2])->role(), QAccessible::StaticText);
    // With no child nodes, the number and its label are read as one name instead of two separate
    // texts.
    QAccessibleInterface* tile =
        QAccessible::queryAccessibleInterface(shown<InboxCounterTile>().front());
    EXPECT_EQ(tile->childCount(), 0);
    EXPECT_EQ(tile->text(QAccessible::Name), "2 novas hoje");
    QAccessibleInterface* header =
        QAccessible::queryAccessibleInterface(shown<InboxSummaryHeader>().front());
    EXPECT_EQ(header->role(), QAccessible::Grouping);
    EXPECT_EQ(header->text(QAccessible::Name), "Agente de ações");
    // The Space key needed focus on this row; it is dropped so that no focus mark appears in the
    // pictures.
    rows[0]->clearFocus();
    render(QStringLiteral("summary-actions"));
}

TEST_F(InboxSummaryViewTest, LinksInTheTextOpenThroughThePolicyFromTheKeyboard)
{
    for (const ProcessFlags flags : {ProcessFlags{}, ProcessFlags{false, false, true}}) {
        SCOPED_TRACE(flags.isIsolated() ? "isolated" : "not isolated");
        opened.clear();
        makeFrame(sampleSelection(InboxSummaryKind::newsletters), flags);
        QStringList linked;
        for (const InboxReadingBlockView* block : shown<InboxReadingBlockView>()) {
            QLabel* label = block->textLabel();
            if (!label || !label->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard))
                continue;
            linked.push_back(block->block().text.left(12));
            // The label needs focus before it gets keys; Tab then moves to the link inside it and
            // Return activates that link.
            label->setFocus(Qt::TabFocusReason);
            QTest::keyClick(label, Qt::Key_Tab);
            QTest::keyClick(label, Qt::Key_Return);
        }
        // Both runs must reach the same two blocks: isolation stops the opening, not the
        // keyboard's way to the links.
        EXPECT_EQ(linked, (QStringList{"Três newslet", "Escreva para"}));
        if (flags.isIsolated())
            EXPECT_TRUE(opened.isEmpty());
        else
            EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://boletim.com.br/guia"),
                                           QUrl("mailto:redacao@boletim.com.br")}));
    }
}

TEST_F(InboxSummaryViewTest, IsolatedRowsAreDisabledAndSayWhy)
{
    makeFrame(sampleSelection(InboxSummaryKind::actions), ProcessFlags{true, false, false});
    const QList<InboxSummaryMessageRow*> rows = shown<InboxSummaryMessageRow>();
    ASSERT_EQ(rows.size(), 3);
    // The third row is left out because its link is refused with or without isolation, so it would
    // prove nothing here.
    for (InboxSummaryMessageRow* row : rows.first(2)) {
        EXPECT_FALSE(row->isEnabled());
        EXPECT_EQ(row->accessibleDescription(),
                  "Automação: a Inbox fica isolada de contas pessoais, navegador e rede.");
        QTest::mouseClick(row, Qt::LeftButton);
    }
    EXPECT_TRUE(opened.isEmpty());
    render(QStringLiteral("summary-isolated"));
}

TEST_F(InboxSummaryViewTest, WithoutDigestOrMessagesTheFallbackStandsAndTheListGoes)
{
    InboxSummarySelection empty = sampleSelection(InboxSummaryKind::actions, false);
    // Only the references go. The counters in metrics stay, so three tiles are still expected
    // while the list and its heading disappear.
    empty.references.clear();
    makeFrame(empty);
    const QStringList texts = labelTexts();
    EXPECT_TRUE(texts.contains("Período"));
    EXPECT_TRUE(texts.contains("Resumo diário"));
    EXPECT_TRUE(texts.contains("O conteúdo completo ainda não está disponível. As referências "
                               "analisadas aparecem abaixo."));
    EXPECT_FALSE(texts.contains("Itens que pedem atenção"));
    EXPECT_EQ(shown<InboxCounterTile>().size(), 3);
    EXPECT_TRUE(shown<InboxSummaryMessageRow>().isEmpty());

    // The same view gets a new selection, and settling lets the replaced content reach the widget
    // tree before rows are counted.
    view->setSelection(sampleSelection(InboxSummaryKind::actions));
    settle();
    EXPECT_EQ(shown<InboxSummaryMessageRow>().size(), 3) << "a refreshed selection shows in place";
}

// The sheet over a window of each width, placed as a window-modal sheet is, near the top.
TEST_F(InboxSummaryViewTest, TheBulletinSheetShowsTheTextSelectableAndCloses)
{
    frame = std::make_unique<QWidget>();
    frame->resize(1024, 760);
    frame->show();
    // The sheet is a child of the frame but lives on the stack. It is destroyed at the end of the
    // test, before the fixture releases the frame, so the frame does not try to delete it again.
    InboxBriefingSheet sheet(InboxBriefing{sampleMessages(), {QStringLiteral("ola@leituras.com")}},
                             frame.get());
    sheet.open();
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(sheet.text()->toPlainText().startsWith("Boletim da Inbox\n\nTotal: 5 e-mails\n"));
    EXPECT_TRUE(sheet.text()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // Either the requested font or the one actually resolved may report the fixed pitch, because
    // the platform can substitute fonts.
    EXPECT_TRUE(sheet.text()->font().fixedPitch() || QFontInfo(sheet.text()->font()).fixedPitch());
    for (const Scheme scheme : {Scheme::light, Scheme::dark})
        for (const int width : {1024, 1920}) {
            frame->setPalette(DesignSystem::appPalette(scheme));
            // The sheet is a window of its own, and Qt does not pass a parent's palette on to a
            // child window by default, so both are set.
            sheet.setPalette(DesignSystem::appPalette(scheme));
            frame->resize(width, 760);
            for (int turn = 0; turn < 8; ++turn)
                QCoreApplication::processEvents();
            TestSupport::settleAnimations(sheet);
            SCOPED_TRACE(width);
            EXPECT_EQ(TestSupport::lowContrast(&sheet).findings.join('\n').toStdString(), "");
            QImage shot = TestSupport::settledPicture(*frame);
            // A picture of the frame does not contain the sheet's window, so the two are joined
            // here: a translucent shade first, then the sheet centred 40 pixels from the top. A
            // sheet 600 wide would start at x = 212 in a frame of 1024.
            QPainter painter(&shot);
            painter.fillRect(shot.rect(), QColor(0, 0, 0, 60));
            painter.drawImage((width - sheet.width()) / 2, 40, TestSupport::settledPicture(sheet));
            painter.end();
            save(shot, QStringLiteral("briefing"), width, scheme);
        }
    for (auto* button : sheet.findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Fechar"))
            button->click();
    EXPECT_FALSE(sheet.isVisible());
}

// Tab and a screen reader meet a summary's rows, and the bulletin's "Fechar" and text, in the
// order they are drawn.
TEST_F(InboxSummaryViewTest, TabAndAScreenReaderFollowTheDrawingOrderOfASummaryAndTheBulletin)
{
    using KeyboardOrder::readingOrder;
    using KeyboardOrder::tabRing;
    makeFrame(sampleSelection(InboxSummaryKind::actions));
    // Keyboard focus moves only in an active window, so the walk waits for activation and stops
    // the test if it does not come.
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const QList<InboxSummaryMessageRow*> rows = shown<InboxSummaryMessageRow>();
    ASSERT_EQ(rows.size(), 3);
    const QStringList ring = tabRing(view->findChild<QScrollArea*>());
    // The ring starts at the scrolling area, which carries the view's name. The third row has no
    // link and takes no focus, so it is missing from the ring and from the reading order.
    EXPECT_EQ(ring, (QStringList{view->accessibleName(), rows[0]->accessibleName(),
                                 rows[1]->accessibleName()}))
        << ring.join(" | ").toStdString();
    EXPECT_EQ(readingOrder(frame.get()), ring);

    // Without a parent this sheet stands alone, so its ring holds no stops from the summary behind
    // it.
    InboxBriefingSheet sheet(InboxBriefing{sampleMessages(), {QStringLiteral("ola@leituras.com")}});
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    const QStringList sheetRing = tabRing(sheet.findChild<DesignSystem::AppActionButton*>());
    EXPECT_EQ(sheetRing, (QStringList{"Fechar", "Texto do boletim"}))
        << sheetRing.join(" | ").toStdString();
    EXPECT_EQ(readingOrder(&sheet), sheetRing);
}

// Every place Tab stops at in a summary of either kind has a name a screen reader speaks.
TEST_F(InboxSummaryViewTest, EveryFocusStopOfASummaryHasAName)
{
    for (const InboxSummaryKind kind : {InboxSummaryKind::newsletters, InboxSummaryKind::actions}) {
        SCOPED_TRACE(InboxSummaryKinds::rawValue(kind).toStdString());
        makeFrame(sampleSelection(kind));
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        const TestSupport::FocusWalk walk = TestSupport::walkFocusStops(frame.get());
        // A walk that stops nowhere would also find nothing unnamed, so this check keeps the next
        // one from passing on an empty walk.
        EXPECT_GT(walk.stops, 0) << "Tab went nowhere";
        EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
