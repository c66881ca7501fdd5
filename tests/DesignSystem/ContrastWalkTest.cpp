#include "ContrastProbe.h"
#include "WindowWait.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// The walk reads a button's text and surface from the picture: a faint text on a flat button is
// found, a dark one is not; a text on a gradient is measured against the gradient's columns
// under it, its light end included; a text on a top-to-bottom shade against the rows under it.
TEST(ContrastWalkTest, ButtonsAreMeasuredFromTheirPicture)
{
    const struct {
        const char* name;
        const char* style;
        int measured;
        int onGradients;
        int onShades;
        bool found;
    } cases[] = {
        {"faint", "background:#f6f6f7; color:#c8c8c8; border:none", 1, 0, 0, true},
        {"dark", "background:#f6f6f7; color:#202020; border:none", 1, 0, 0, false},
        {"white on blue", "background:#1d5fd1; color:#ffffff; border:none", 1, 0, 0, false},
        {"grey on white to black",
         "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffffff, stop:1 #000000);"
         "color:#808080; border:none",
         0, 1, 0, true},
        // The accent gradient's stops, light end first, with the text drawn on the accent.
        {"accent gradient",
         "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5697f8, stop:1 #3478f6);"
         "color:#f2f9fe; border:none",
         0, 1, 0, true},
        {"accent gradient under a scrim",
         "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3c69ad, stop:1 #2454ac);"
         "color:#f2f9fe; border:none",
         0, 1, 0, false},
        {"grey on a white to black shade",
         "background:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #000000);"
         "color:#808080; border:none",
         0, 0, 1, true},
        {"dark on a light shade",
         "background:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d8d8d8);"
         "color:#202020; border:none",
         0, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { background:#f6f6f7; }"));
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton(QStringLiteral("Organizar dia"));
        button->setStyleSheet(QString::fromLatin1(c.style));
        button->setMinimumSize(160, 32);
        layout->addWidget(button);
        window.resize(200, 60);
        window.show();
        const TestSupport::ContrastWalk walk = TestSupport::lowContrast(&window);
        EXPECT_EQ(walk.buttons, c.measured);
        EXPECT_EQ(walk.gradientLabels, c.onGradients);
        EXPECT_EQ(walk.shadedLabels, c.onShades);
        EXPECT_EQ(!walk.findings.isEmpty(), c.found) << walk.findings.join('\n').toStdString();
    }
}

// A button cut by the picture's edge is judged on what is shown: with only its edge in the
// picture it holds no text to read, with its label shown a faint one is still found.
TEST(ContrastWalkTest, AButtonCutByThePictureIsJudgedOnItsShownLabel)
{
    const struct {
        const char* name;
        int shownRows;
        const char* color;
        int measured;
        bool found;
    } cases[] = {
        {"only the edge, dark text", 5, "#202020", 0, false},
        {"only the edge, faint text", 5, "#c8c8c8", 0, false},
        {"the label shown, dark text", 28, "#202020", 1, false},
        {"the label shown, faint text", 28, "#c8c8c8", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { background:#ffffff; }"));
        window.resize(220, 80);
        auto* button = new QPushButton(QStringLiteral("Carregar mais registros"), &window);
        button->setStyleSheet(QStringLiteral("background:#ffffff; color:%1; border:1px solid "
                                             "#e1e1e1; border-radius:6px")
                                  .arg(QLatin1String(c.color)));
        button->setGeometry(20, 80 - c.shownRows, 180, 36);
        window.show();
        const TestSupport::ContrastWalk walk = TestSupport::lowContrast(&window);
        EXPECT_EQ(walk.buttons + walk.gradientLabels + walk.shadedLabels, c.measured);
        EXPECT_EQ(!walk.findings.isEmpty(), c.found) << walk.findings.join('\n').toStdString();
    }
}

TEST(ContrastWalkTest, AChildWindowIsNotReadFromItsParentsPicture)
{
    QWidget window;
    window.resize(300, 200);
    auto* sheet = new QDialog(&window);
    auto* layout = new QVBoxLayout(sheet);
    auto* button = new QPushButton(QStringLiteral("Desconectar"));
    button->setStyleSheet(QStringLiteral("background:#ffffff; color:#202020; border:none"));
    layout->addWidget(button);
    window.show();
    sheet->show();
    ASSERT_TRUE(TestSupport::waitForExposed(sheet));
    EXPECT_EQ(TestSupport::lowContrast(&window).buttons, 0);
    EXPECT_EQ(TestSupport::lowContrast(sheet).buttons, 1);
}

// A stock desktop push button is drawn with a bevel: its text is measured against the bevel's
// rows, a faint one found.
TEST(ContrastWalkTest, AStockBevelButtonIsMeasuredRowByRow)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    for (const bool faint : {false, true}) {
        SCOPED_TRACE(faint ? "faint" : "stock");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton(QStringLiteral("Organizar dia"));
        button->setStyle(fusion.get());
        QPalette palette = fusion->standardPalette();
        if (faint)
            palette.setColor(QPalette::ButtonText, QColor(0xB8B8B8));
        button->setPalette(palette);
        button->setMinimumSize(160, 32);
        layout->addWidget(button);
        window.resize(200, 60);
        window.show();
        const TestSupport::ContrastWalk walk = TestSupport::lowContrast(&window);
        EXPECT_EQ(walk.shadedLabels, 1);
        EXPECT_EQ(!walk.findings.isEmpty(), faint) << walk.findings.join('\n').toStdString();
    }
}

// Inactive controls are exempt from the contrast minimum: a faint disabled label or button is
// left out, the same enabled one is found.
TEST(ContrastWalkTest, OnlyEnabledControlsAreHeldToTheMinimum)
{
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { background:#f6f6f7; }"));
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Revise o campo"));
        label->setStyleSheet(QStringLiteral("color:#c8c8c8"));
        auto* button = new QPushButton(QStringLiteral("Validar e conectar"));
        button->setStyleSheet(QStringLiteral("background:#f6f6f7; color:#c8c8c8; border:none"));
        button->setMinimumSize(160, 32);
        layout->addWidget(label);
        layout->addWidget(button);
        label->setEnabled(enabled);
        button->setEnabled(enabled);
        window.resize(200, 90);
        window.show();
        const TestSupport::ContrastWalk walk = TestSupport::lowContrast(&window);
        EXPECT_EQ(walk.buttons, enabled ? 1 : 0);
        EXPECT_EQ(walk.findings.size(), enabled ? 2 : 0) << walk.findings.join('\n').toStdString();
    }
}
