/*
 * Builds the card's widgets once, in the constructor, and afterwards brings them in line with the
 * card model through refresh(). Edits and clicks go straight from the widgets to the model's
 * methods; the only refresh() made here is the constructor's, so later ones come from outside. The
 * transfer menu and the repository rows are thrown away and rebuilt each time, while the other
 * widgets are updated in place. A repository deletion pending in the model makes refresh() open a
 * confirmation, whose outcome goes back to the model.
 */
#include "Tasks/Widgets/Projects/SubprojectEditorCard.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Tasks/Projects/SubprojectEditorModel.h"
#include "Tasks/Widgets/Detail/DetailWidgetParts.h"
#include "Tasks/Widgets/Projects/ProjectFormFields.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

using namespace DesignSystem;

namespace {

AppIconButtonOptions iconOptions(int hitTarget, qreal glyph)
{
    AppIconButtonOptions options;
    options.hitTarget = hitTarget;
    options.glyphSize = glyph;
    return options;
}

} // namespace

// The card keeps a reference to the model and does not own it. Widgets made without a parent get
// one when the column or one of its rows takes them in.
SubprojectEditorCard::SubprojectEditorCard(SubprojectEditorModel& card, QWidget* parent)
    : QWidget(parent), m_card(card)
{
    Project& subproject = card.subproject();
    setAccessibleName(subproject.name());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);

    // The name takes a row of its own: beside the menus it would show only a few letters in
    // the detail column's narrowest width.
    m_name =
        ProjectFormFields::lineEdit(SubprojectEditorModel::namePlaceholder, card.nameFieldText());
    m_name->setCursorPosition(0);
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_card.setNameDraft(text); });
    // Focus can still leave the field after release(), so the commit checks m_isLive before it
    // touches the model.
    ProjectFormFields::commitOnReturnAndFocusLoss(m_name, [this] {
        if (m_isLive)
            m_card.commitName();
    });
    column->addWidget(m_name);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    m_color = new AppTaskFieldMenu(ProjectFormFields::subprojectColorMenu(subproject.colorName()),
                                   [this](const QString& id) { m_card.chooseColor(id); });
    m_color->setFixedWidth(120);
    header->addWidget(m_color);
    header->addStretch();
    m_transfer = new QMenu(this);
    header->addWidget(new AppIconMenuButton(QStringLiteral("Transferir subprojeto"),
                                            QStringLiteral("arrow.turn.down.right"), 30, 13, false,
                                            m_transfer));
    AppIconButtonOptions remove = iconOptions(30, 13);
    remove.foreground = SemanticColor::danger();
    header->addWidget(new AppIconButton(QStringLiteral("Excluir subprojeto"),
                                        QStringLiteral("trash"), remove,
                                        [this] { m_card.requestDelete(); }));
    column->addLayout(header);

    m_message = ProjectFormFields::messageLabel();
    column->addWidget(m_message);
    m_repositories = new QVBoxLayout;
    m_repositories->setSpacing(6);
    column->addLayout(m_repositories);

    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(8);
    m_newURL = ProjectFormFields::lineEdit(QStringLiteral("Adicionar URL de repositório"), {});
    connect(m_newURL, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_card.setNewRepositoryURL(text);
        // Starts from the button's current options so that only the enabled state changes: the hit
        // target of 28 and the glyph of 13 stay. m_add is created further down, which is fine
        // because textEdited comes only from the user's typing, after construction.
        m_add->setOptions([&] {
            AppIconButtonOptions options = m_add->options();
            options.isEnabled = m_card.canAddRepository();
            return options;
        }());
    });
    connect(m_newURL, &QLineEdit::returnPressed, this, [this] { m_card.addRepository(); });
    addRow->addWidget(m_newURL, 1);
    AppIconButtonOptions add = iconOptions(28, 13);
    add.isEnabled = false;
    m_add = new AppIconButton(QStringLiteral("Adicionar repositório"), QStringLiteral("plus"), add,
                              [this] { m_card.addRepository(); });
    addRow->addWidget(m_add);
    column->addLayout(addRow);
    // Has to come last, since it reads and sets the widgets made above. It also fills the transfer
    // menu and the repository rows, which are empty until now.
    refresh();
}

// Null while no confirmation exists: the QPointer clears itself once the closed box is deleted.
QMessageBox* SubprojectEditorCard::removalConfirmation() const
{
    return m_confirmation;
}

void SubprojectEditorCard::release()
{
    m_isLive = false;
    disconnect();
    // An open box that closes after this neither confirms nor dismisses the removal, because its
    // finished handler is cut off.
    if (m_confirmation)
        m_confirmation->disconnect(this);
}

// Can be called repeatedly. It does nothing after release() or once the subproject is deleted,
// leaving the widgets as they were.
void SubprojectEditorCard::refresh()
{
    if (!m_isLive)
        return;
    Project& subproject = m_card.subproject();
    if (subproject.isDeleted())
        return;
    setAccessibleName(subproject.name());
    // Setting the text moves the cursor, so the field is left alone while it already matches the
    // model. setText does not emit textEdited, so the write does not come back as a new draft.
    if (m_name->text() != m_card.nameFieldText()) {
        m_name->setText(m_card.nameFieldText());
        m_name->setCursorPosition(0);
    }
    m_color->setValues(ProjectFormFields::subprojectColorMenu(subproject.colorName()));
    const std::optional<QString>& message = m_card.nameMessage();
    m_message->setText(message.value_or(QString()));
    // Hidden without a message, so the layout reserves no row for an empty label.
    m_message->setVisible(message.has_value());
    if (m_newURL->text() != m_card.newRepositoryURL())
        m_newURL->setText(m_card.newRepositoryURL());
    AppIconButtonOptions add = m_add->options();
    add.isEnabled = m_card.canAddRepository();
    m_add->setOptions(add);
    rebuildTransferMenu();
    rebuildRepositories();
    update();
    // The second condition keeps repeated refreshes from stacking boxes over the same pending
    // removal.
    if (m_card.repositoryPendingDeletion() && !m_confirmation)
        presentRemoval();
}

void SubprojectEditorCard::rebuildTransferMenu()
{
    // Clearing deletes the actions the menu owns, and their connections with them, so no entry
    // from an earlier rebuild keeps its captured target.
    m_transfer->clear();
    const QList<Project*> targets = m_card.transferTargets();
    if (targets.isEmpty()) {
        // With nowhere to move to, the menu shows one disabled line instead of opening empty.
        m_transfer->addAction(SubprojectEditorModel::noTransferTarget)->setEnabled(false);
        return;
    }
    for (Project* target : targets)
        connect(m_transfer->addAction(target->name()), &QAction::triggered, this,
                [this, target] { m_card.moveTo(target); });
}

void SubprojectEditorCard::rebuildRepositories()
{
    DetailWidgetParts::clear(*m_repositories);
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_repositories);
    const QList<ProjectRepository*> repositories = m_card.repositories();
    if (repositories.isEmpty()) {
        m_repositories->addWidget(new TintedLabel(SubprojectEditorModel::noRepository,
                                                  textFont(TextStyle::caption),
                                                  SystemColor::secondaryLabel()));
        return;
    }
    const AdaptiveColor tint = ProjectPalette::color(m_card.subproject().colorName());
    for (ProjectRepository* repository : repositories) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(new SymbolLabel(QStringLiteral("link"), tint, 12));
        auto* url = new TintedLabel(repository->remoteURL(), textFont(TextStyle::caption),
                                    SystemColor::primaryLabel());
        url->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Ignoring the label's width hint keeps a long URL from widening the card; the stretch of
        // 1 then gives it whatever width the icon and the button leave.
        url->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(url, 1);
        line->addSpacing(4);
        line->addWidget(
            new AppIconButton(QStringLiteral("Excluir URL do repositório"), QStringLiteral("trash"),
                              iconOptions(26, 11),
                              [this, repository] { m_card.requestRepositoryRemoval(repository); }));
        // The row joins the layout with its button already wired to this repository's pointer,
        // which holds until the next rebuild replaces the row.
        m_repositories->addWidget(row);
    }
}

// Opens the box without blocking: open() returns at once and the answer arrives through finished.
void SubprojectEditorCard::presentRemoval()
{
    m_confirmation =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Excluir URL do repositório?"),
                        QStringLiteral("Excluir URL do repositório?"), QMessageBox::NoButton, this);
    // The box deletes itself on closing, which empties m_confirmation and lets a later refresh()
    // open a new one.
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm =
        m_confirmation->addButton(QStringLiteral("Excluir URL"), QMessageBox::DestructiveRole);
    m_confirmation->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    connect(m_confirmation, &QMessageBox::finished, this, [this, confirm] {
        // Only the destructive button confirms. Cancel, Escape or closing the window all take the
        // other branch, so the model's pending removal is always answered.
        if (m_confirmation && m_confirmation->clickedButton() == confirm)
            m_card.confirmRepositoryRemoval();
        else
            m_card.dismissRepositoryRemoval();
    });
    m_confirmation->open();
}

void SubprojectEditorCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = ProjectPalette::color(m_card.subproject().colorName()).resolve(this);
    QPainterPath shape;
    // The 0.5 pen is centred on the path, so an inset of 0.25 puts its outer edge exactly on the
    // widget's border: 0.25 - 0.5 / 2 = 0. Without it, half of the line would be clipped.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 10, 10);
    // The fill is a copy, so its alpha of 0.09 does not affect the border, which sets 0.25 on the
    // tint itself.
    QColor fill = tint;
    fill.setAlphaF(0.09);
    painter.fillPath(shape, fill);
    tint.setAlphaF(0.25);
    painter.setPen(QPen(tint, 0.5));
    painter.drawPath(shape);
}
