/*
 * Shows one feedback candidate as an editable row and passes what the user does to m_model, which
 * holds the state. Edits go straight into the model and buttons call its actions, some of them
 * after a question in confirm(). The model's changed signal then runs refresh(), which writes the
 * state back into the widgets. As data flows both ways, each field is wired or written so that a
 * refresh does not come back as a user edit.
 */
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackCandidateEditor.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace DesignSystem;
using Assistant::VelmoFeedbackCategory;
using EditorModel = Assistant::VelmoFeedbackCandidateEditorModel;

namespace {

// A hairline rounded edge around the text editor, in the chrome's divider colour.
class RoundedEdge final : public QWidget {
public:
    explicit RoundedEdge(QWidget* content)
    {
        auto* layout = new QVBoxLayout(this);
        // The margin keeps the child clear of the line, which is painted on this widget and would
        // be covered by it.
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(BrandColor::chromeDivider().resolve(this), 1));
        painter.setBrush(Qt::NoBrush);
        // A 1 px pen is centred on its path, so the inset of half a pixel keeps the line whole: in
        // a widget 100 wide the path runs from 0.5 to 99.5 and the stroke covers 0 to 100.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

} // namespace

VelmoFeedbackCandidateEditor::VelmoFeedbackCandidateEditor(
    const Assistant::VelmoFeedbackCandidate& candidate,
    Assistant::VelmoFeedbackCaptureService& service, const Platform::Clock& clock,
    std::optional<QUuid> settledProfileID, Assistant::VelmoFeedbackSending* sending,
    QWidget* parent)
    : QWidget(parent), m_model(candidate, service, clock, settledProfileID, sending)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    m_symbol = new SymbolLabel(m_model.headerSymbol(), SystemColor::primaryLabel(), 16);
    header->addWidget(m_symbol);
    m_header = new QLabel;
    m_header->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    header->addWidget(m_header);
    header->addStretch(1);
    m_status = new TintedLabel(QString(), textFont(TextStyle::caption, QFont::DemiBold),
                               SystemColor::secondaryLabel());
    header->addWidget(m_status);
    layout->addLayout(header);

    m_title = new QLineEdit(m_model.title());
    m_title->setPlaceholderText(EditorModel::titlePlaceholder);
    m_title->setAccessibleName(EditorModel::titlePlaceholder);
    ControlOutlineStyle::apply(m_title);
    layout->addWidget(m_title);

    m_improvement = new QPlainTextEdit(m_model.suggestedImprovement());
    m_improvement->setFont(textFont(TextStyle::body));
    m_improvement->setFrameShape(QFrame::NoFrame);
    m_improvement->setTabChangesFocus(true);
    m_improvement->setAccessibleName(QStringLiteral("Melhoria sugerida"));
    auto* edge = new RoundedEdge(m_improvement);
    edge->setMinimumHeight(72);
    edge->setMaximumHeight(110);
    layout->addWidget(edge);

    auto* categoryRow = new QHBoxLayout;
    categoryRow->setSpacing(8);
    auto* categoryLabel = new QLabel(EditorModel::categoryLabel);
    m_category = new QComboBox;
    // The enum value travels as item data, so the handler and refresh() find a category by value
    // and not by its position in the list.
    for (const VelmoFeedbackCategory category : Assistant::VelmoFeedbackCategories::all())
        m_category->addItem(EditorModel::categoryTitle(category), int(category));
    m_category->setMaximumWidth(320);
    m_category->setAccessibleName(EditorModel::categoryLabel);
    categoryLabel->setBuddy(m_category);
    ControlOutlineStyle::apply(m_category);
    categoryRow->addWidget(categoryLabel);
    categoryRow->addWidget(m_category, 1);
    categoryRow->addStretch(0);
    layout->addLayout(categoryRow);

    m_message = new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::warning());
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_save = new AppActionButton(EditorModel::saveTitle,
                                 {.systemImage = QStringLiteral("tray.and.arrow.down"),
                                  .isEnabled = false,
                                  .controlSize = ControlSize::small},
                                 [this] { m_model.save(); });
    // Authorise and withdraw are two buttons for one flag; refresh() shows the one that would
    // change it.
    m_authorize = new AppActionButton(
        EditorModel::authorizeTitle,
        {.systemImage = QStringLiteral("checkmark.shield"),
         .isEnabled = false,
         .controlSize = ControlSize::small},
        [this] {
            confirm(EditorModel::authorizationQuestion, EditorModel::authorizationExplanation,
                    EditorModel::authorizeTitle, false, [this] { m_model.setAuthorized(true); });
        });
    m_withdraw = new AppActionButton(
        EditorModel::withdrawTitle,
        {.systemImage = QStringLiteral("lock.shield"), .controlSize = ControlSize::small},
        [this] { m_model.setAuthorized(false); });
    m_discard = new AppActionButton(
        EditorModel::discardTitle,
        {.systemImage = QStringLiteral("trash"),
         .variant = AppActionButtonVariant::destructive,
         .controlSize = ControlSize::small},
        [this] {
            confirm(EditorModel::discardQuestion, EditorModel::discardExplanation,
                    EditorModel::discardTitle, true, [this] { m_model.discard(); });
        });
    m_send = new AppActionButton(
        EditorModel::sendTitle,
        {.variant = AppActionButtonVariant::quiet, .controlSize = ControlSize::small}, [this] {
            confirm(EditorModel::sendQuestion, EditorModel::sendExplanation, EditorModel::sendTitle,
                    false, [this] { m_model.send(); });
        });
    actions->addWidget(m_save);
    actions->addWidget(m_authorize);
    actions->addWidget(m_withdraw);
    actions->addWidget(m_send);
    actions->addStretch(1);
    actions->addWidget(m_discard);
    layout->addLayout(actions);

    m_detection =
        new TintedLabel(QString(), textFont(TextStyle::caption2), SystemColor::tertiaryLabel());
    layout->addWidget(m_detection);

    // The signals are connected after the fields got their first text, so filling them writes
    // nothing to the model. textEdited reports the user's edits and not setText(), which lets
    // refresh() set the title without a loop.
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setTitle(text); });
    // Unlike textEdited, textChanged also fires for setPlainText(), so refresh() has to block it.
    connect(m_improvement, &QPlainTextEdit::textChanged, this,
            [this] { m_model.setSuggestedImprovement(m_improvement->toPlainText()); });
    // activated comes from the user's choice alone; setCurrentIndex() in refresh() does not emit
    // it.
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        m_model.setCategory(VelmoFeedbackCategory(m_category->itemData(index).toInt()));
    });
    connect(&m_model, &EditorModel::changed, this, [this] { refresh(); });
    // Needed once by hand: the header text, the selected category, the message and the visibility
    // of the buttons are set here for the first time.
    refresh();
}

// Defined here and not in the header because turning a TintedLabel pointer into a QLabel pointer
// needs the full class, which the header only declares.
QLabel* VelmoFeedbackCandidateEditor::messageLabel() const
{
    return m_message;
}

// Copies the model's state into the widgets. It can run while the user is typing, as an edit goes
// to the model and the model may signal, so the text fields must be left alone when nothing
// differs.
void VelmoFeedbackCandidateEditor::refresh()
{
    m_symbol->setSymbol(m_model.headerSymbol());
    m_header->setText(m_model.headerTitle());
    m_status->setText(m_model.statusLabel());
    m_status->setColor(m_model.isAuthorized() ? SemanticColor::success()
                                              : SystemColor::secondaryLabel());
    // setText() moves the cursor to the end even for equal text. With the comparison, a title
    // typed as "Novo" and already stored as "Novo" is not touched; it is rewritten only when the
    // model holds something else.
    if (m_title->text() != m_model.title())
        m_title->setText(m_model.title());
    if (m_improvement->toPlainText() != m_model.suggestedImprovement()) {
        // setPlainText() drops the undo history and the cursor position, hence the comparison
        // above. The blocker stops textChanged from sending the model's own text back to it, and
        // ends with this block.
        const QSignalBlocker quiet(m_improvement);
        m_improvement->setPlainText(m_model.suggestedImprovement());
    }
    // findData() gives -1 for a category missing from the list, which clears the selection.
    m_category->setCurrentIndex(m_category->findData(int(m_model.category())));
    m_message->setText(m_model.message().value_or(QString()));
    m_message->setVisible(m_model.message().has_value());

    const EditorModel::Availability save = m_model.saveAvailability();
    m_save->setAvailability(save.isEnabled, std::nullopt, save.disabledReason);
    const bool authorized = m_model.isAuthorized();
    m_authorize->setVisible(!authorized);
    m_withdraw->setVisible(authorized);
    const EditorModel::Availability authorize = m_model.authorizeAvailability();
    m_authorize->setAvailability(authorize.isEnabled, std::nullopt, authorize.disabledReason);
    // Two separate answers: the button is hidden where sending is not offered, and shown but
    // disabled with its reason where it is offered and not possible now.
    m_send->setVisible(m_model.isSendOffered());
    const EditorModel::Availability send = m_model.sendAvailability();
    m_send->setAvailability(send.isEnabled, std::nullopt, send.disabledReason);
    m_detection->setText(m_model.detectionLine());
}

// Asks `question` without blocking and runs `confirmed` later, only if the confirm button was the
// one pressed. Cancelling or closing the box runs nothing.
void VelmoFeedbackCandidateEditor::confirm(const QString& question, const QString& explanation,
                                           const QString& confirmTitle, bool isDestructive,
                                           std::function<void()> confirmed)
{
    auto* box =
        new QMessageBox(QMessageBox::Question, question, question, QMessageBox::NoButton, this);
    box->setInformativeText(explanation);
    QPushButton* confirmButton = box->addButton(
        confirmTitle, isDestructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    box->addButton(EditorModel::cancelTitle, QMessageBox::RejectRole);
    box->setDefaultButton(qobject_cast<QPushButton*>(box->buttons().last()));
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box deletes itself on close; this QPointer then turns null, so confirmation() does not
    // return a dead box.
    m_confirmation = box;
    connect(box, &QMessageBox::buttonClicked, this,
            [confirmButton, confirmed = std::move(confirmed)](QAbstractButton* clicked) {
                if (clicked == confirmButton)
                    confirmed();
            });
    box->open();
}
