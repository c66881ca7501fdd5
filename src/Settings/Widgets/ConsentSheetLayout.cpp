/*
 * Assembles the common body of a consent sheet and returns the parts a caller still has to wire.
 * The disclosure scrolls while title, tick and actions stay in view. Nothing here links the tick
 * to the acceptance: the caller does that through the returned pointers, which the sheet's widget
 * tree owns.
 */
#include "Settings/Widgets/ConsentSheetLayout.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace ConsentSheetLayout {

QLabel* disclosureLabel(const QString& text, const QString& accessibleName)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags(), which itself sets the focus policy to click-only for
    // text selectable by keyboard; Tab would then skip the disclosure.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(accessibleName);
    // The name is the short title, so the full text goes in the description for screen readers.
    label->setAccessibleDescription(text);
    label->setFont(textFont(TextStyle::body));
    return label;
}

QLabel* versionLabel(const QString& line)
{
    auto* version = new QLabel(line);
    version->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
    version->setForegroundRole(QPalette::PlaceholderText);
    return version;
}

// `sheet` must not have a layout yet, since a widget takes only one. `accepted` is moved into the
// button and runs on its click; build() does not close the sheet after it.
Parts build(QDialog& sheet, const Texts& texts, std::function<void()> accepted)
{
    sheet.setWindowTitle(texts.title);
    sheet.setWindowModality(Qt::WindowModal);
    Parts parts;
    parts.layout = new QVBoxLayout(&sheet);
    parts.layout->setContentsMargins(24, 24, 24, 24);
    parts.layout->setSpacing(16);

    auto* title = new QLabel(texts.title);
    title->setFont(textFont(TextStyle::title2, QFont::Bold));
    parts.layout->addWidget(title);

    auto* content = new QWidget;
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 8, 0);
    body->addWidget(disclosureLabel(texts.disclosure, texts.title));
    // Takes up the spare height, so a short disclosure stays at the top.
    body->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The disclosure takes Tab itself, with its name, and the area scrolls to it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The only row with a stretch factor: extra height goes to the disclosure.
    parts.layout->addWidget(scroll, 1);

    parts.tick = new QCheckBox(texts.checkbox);
    parts.tick->setAccessibleName(texts.checkbox);
    ControlOutlineStyle::apply(parts.tick);
    parts.layout->addWidget(parts.tick);

    auto* actions = new QHBoxLayout;
    actions->addWidget(versionLabel(texts.versionLine), 0, Qt::AlignVCenter);
    actions->addStretch(1);
    QDialog* dialog = &sheet;
    actions->addWidget(new AppActionButton(texts.notNow, {}, [dialog] { dialog->reject(); }));
    // Starts disabled with its reason; ticking the box changes nothing until the caller enables
    // the button.
    parts.accept = new AppActionButton(texts.accept,
                                       {.variant = AppActionButtonVariant::primary,
                                        .isEnabled = false,
                                        .disabledReason = texts.acceptDisabledReason},
                                       std::move(accepted));
    actions->addWidget(parts.accept);
    parts.layout->addLayout(actions);
    return parts;
}

} // namespace ConsentSheetLayout
