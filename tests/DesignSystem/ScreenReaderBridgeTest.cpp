// The tests' screen reader (tests/support/ScreenReaderBridge): what a reader meets in a custom
// view that cannot be trusted fails the case that made it happen, and a window that answers well
// fails nothing.
#include "ScreenReaderCases.h"
#include "WindowWait.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest-spi.h>

namespace {

// Rows that warn when a reader asks what they say.
class WarningRows final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Just the accessible-text role warns, and the row then gives its ordinary value, so the
        // message is the one thing that sets it apart from a plain QStringListModel.
        if (role == Qt::AccessibleTextRole)
            qWarning("row %d read before its text was ready", index.row());
        return QStringListModel::data(index, role);
    }
};

// The interface of a label that names its sibling as its parent: the sibling does not list it.
class MisplacedLabel final : public QAccessibleWidget {
public:
    MisplacedLabel(QWidget* label, QWidget* claimed)
        : QAccessibleWidget(label, QAccessible::StaticText), m_claimed(claimed)
    {
    }
    // The mismatch runs one way: this interface points up at the claimed widget, whose own
    // interface is left as it was and does not count the label as a child.
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_claimed);
    }

private:
    QWidget* m_claimed;
};

// Qt asks an installed factory about other objects too; a null answer leaves them to the remaining
// factories. An interface returned from here belongs to Qt's accessibility cache.
QAccessibleInterface* misplacedLabels(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || label->objectName() != QStringLiteral("misplaced"))
        return nullptr;
    // The search starts at the label's parent, so the label must have one; in the fixture's window
    // it finds `field`.
    return new MisplacedLabel(label, label->parentWidget()->findChild<QLineEdit*>());
}

class ScreenReaderBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the case's body from running, so no case goes on without
        // the reader or an exposed window.
        ASSERT_TRUE(TestSupport::readAsAScreenReaderInTheseCases());
        auto* layout = new QVBoxLayout(&window);
        // The layout makes both widgets children of `window`, which deletes them; that is why they
        // are created with `new` and not deleted here.
        layout->addWidget(list);
        layout->addWidget(field);
        list->setModel(&rows);
        window.show();
        ASSERT_TRUE(TestSupport::waitForExposed(&window));
    }

    // What the reader reported while `act` ran, kept from the case.
    static std::vector<std::string> reportedWhile(const std::function<void()>& act)
    {
        ::testing::TestPartResultArray reported;
        {
            // The inner block ends the interception before the results are read, so later
            // expectations reach the real case again. Failures raised on other threads are not
            // caught.
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &reported);
            act();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < reported.size(); ++i)
            messages.push_back(reported.GetTestPartResult(i).message());
        return messages;
    }

    QWidget window;
    QListView* list = new QListView;
    QLineEdit* field = new QLineEdit;
    QStringListModel rows{
        QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")}};
};

TEST_F(ScreenReaderBridgeTest, WhatAReaderCannotTrustFailsTheCaseThatMadeIt)
{
    const struct {
        const char* what;
        std::function<void()> act;
        const char* reported;
    } cases[] = {
        {"the focus on an item the list does not have",
         [&] {
             // The list has rows 0 to 2, so child 7 names nothing.
             QAccessibleEvent focus(list, QAccessible::Focus);
             focus.setChild(7);
             QAccessible::updateAccessibility(&focus);
         },
         "Qt warned"},
        {"an item that warns as the reader reads its name",
         [&] {
             WarningRows warning(rows.stringList());
             list->setModel(&warning);
             // Focus comes before the change of current row, so that the move to row 1 is one a
             // reader follows.
             list->setFocus();
             list->setCurrentIndex(warning.index(1));
             // `warning` dies with this lambda, so the list goes back to the fixture's rows first.
             list->setModel(&rows);
         },
         "row 1 read before its text was ready"},
        {"an object its parent does not list",
         [&] {
             QAccessible::installFactory(misplacedLabels);
             QLabel label(QStringLiteral("Rótulo"), &window);
             label.setObjectName(QStringLiteral("misplaced"));
             // The interface made as the label was built, before it had its name, goes.
             QAccessible::deleteAccessibleInterface(
                 QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&label)));
             label.show();
             // With the cached interface gone, this event makes Qt ask the factories again; the
             // label now has its name, so it gets a MisplacedLabel.
             QAccessibleEvent renamed(&label, QAccessible::NameChanged);
             QAccessible::updateAccessibility(&renamed);
             QAccessible::removeFactory(misplacedLabels);
         },
         "is not among the children of its parent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> reported = reportedWhile(c.act);
        // Fatal, because the failure text below takes the first message and needs one to exist.
        ASSERT_FALSE(reported.empty());
        // One message must hold both fragments; further messages beside it are allowed.
        EXPECT_TRUE(std::any_of(reported.begin(), reported.end(), [&](const std::string& m) {
            return m.find("A screen reader meets this") != std::string::npos &&
                   m.find(c.reported) != std::string::npos;
        })) << reported.front();
    }
}

TEST_F(ScreenReaderBridgeTest, AWindowThatAnswersWellFailsNothing)
{
    // The count runs on across cases, so only the difference from here tells what this one caused.
    const qsizetype before = TestSupport::screenReaderEventsRead();
    const std::vector<std::string> reported = reportedWhile([&] {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("ola"));
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        list->hide();
    });
    EXPECT_TRUE(reported.empty()) << reported.front();
    // Silence alone would also pass if nothing had been read; at least six new events prove the
    // reader was listening.
    EXPECT_GT(TestSupport::screenReaderEventsRead(), before + 5);
}

} // namespace
