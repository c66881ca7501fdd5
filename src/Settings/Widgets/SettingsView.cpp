/*
 * Shows the settings page as a view of SettingsPageModel: clicks and answers go to the model, and
 * its changed signal comes back to refresh, which picks the page or the unavailable notice, marks
 * the selected row, rebuilds the form if the entry differs and opens pending confirmations. The
 * sections come from the registry, asked anew at each rebuild. The model and the registry are held
 * by reference and must outlive the view.
 */
#include "Settings/Widgets/SettingsView.h"

#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/DeleteAccountConfirmationSheet.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Settings/Widgets/SettingsSidebarRow.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The page's own hairline between the sidebar and the detail column.
class VerticalHairline : public QWidget {
public:
    VerticalHairline() { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), SystemColor::separator().resolve(this));
    }
};

} // namespace

// Builds the widgets first and fills them last: setHasUpdate needs the rows that makeSidebar
// creates, and the closing refresh needs the stack, the header and the form layout. The refresh is
// called directly, so the first sections do not wait for a signal from the model.
SettingsView::SettingsView(SettingsPageModel& page, const SettingsSectionRegistry& sections,
                           bool hasUpdate, QWidget* parent)
    : QWidget(parent), m_page(page), m_sections(sections)
{
    setAccessibleName(QStringLiteral("Configurações"));
    m_stack = new QStackedWidget;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_stack);

    m_pageBody = new QWidget;
    auto* columns = new QHBoxLayout(m_pageBody);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(makeSidebar());
    columns->addWidget(new VerticalHairline);

    auto* detail = new QWidget;
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(0);
    m_header = new ScreenHeader(QStringLiteral("Configurações"),
                                {.status = SettingsSections::title(page.selectedSection())});
    auto* headerFrame = new QWidget;
    auto* headerLayout = new QVBoxLayout(headerFrame);
    headerLayout->setContentsMargins(20, 20, 20, 20);
    headerLayout->addWidget(m_header);
    detailLayout->addWidget(headerFrame);

    m_form = new QWidget;
    m_form->setMaximumWidth(formMaximumWidth);
    m_formLayout = new QVBoxLayout(m_form);
    m_formLayout->setContentsMargins(20, 0, 20, 24);
    m_formLayout->setSpacing(22);
    auto* formRow = new QWidget;
    auto* formRowLayout = new QHBoxLayout(formRow);
    formRowLayout->setContentsMargins(0, 0, 0, 0);
    formRowLayout->addWidget(m_form, 1, Qt::AlignTop);
    // Takes the width the form leaves once it reaches its maximum, so the form stays at the left:
    // a column 1200 wide gives the form 900 and leaves 300 empty, while one 700 wide goes wholly
    // to the form.
    formRowLayout->addStretch(0);
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(formRow);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the background filling of its widget on.
    formRow->setAutoFillBackground(false);
    detailLayout->addWidget(m_scroll, 1);
    columns->addWidget(detail, 1);
    m_stack->addWidget(m_pageBody);

    m_unavailable = new ContentUnavailableView(
        QStringLiteral("gearshape"), QStringLiteral("Configurações indisponíveis"), QString());
    m_stack->addWidget(m_unavailable);

    setHasUpdate(hasUpdate);
    connect(&m_page, &SettingsPageModel::changed, this, [this] { refresh(); });
    refresh();
}

// Runs at every show, not just the first, so the model's pageShown must bear repeated calls.
void SettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_page.pageShown();
}

QWidget* SettingsView::makeSidebar()
{
    auto* sidebar = new QWidget;
    sidebar->setFixedWidth(sidebarWidth);
    auto* layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    for (const SettingsSection section : SettingsSections::all()) {
        auto* row = new SettingsSidebarRow(section);
        // Only tells the model. The highlight and the form follow when its changed signal leads to
        // refresh.
        connect(row, &QAbstractButton::clicked, this,
                [this, section] { m_page.selectSection(section); });
        layout->addWidget(row);
        m_rows.append(row);
    }
    layout->addStretch(1);
    return sidebar;
}

// Uses the section's numeric value as an index, so SettingsSections::all() must list the sections
// in the order of their values, starting at 0. A value outside the list gives null.
SettingsSidebarRow* SettingsView::sidebarRow(SettingsSection section) const
{
    return m_rows.value(qsizetype(section));
}

bool SettingsView::isUnavailable() const
{
    return m_stack->currentWidget() == m_unavailable;
}

void SettingsView::setHasUpdate(bool hasUpdate)
{
    sidebarRow(SettingsSection::updates)->setShowsUpdateDot(hasUpdate);
}

// Runs on every change of the model, so it must be cheap and repeatable. Without settings it stops
// early, and no confirmation is opened either.
void SettingsView::refresh()
{
    if (!m_page.settings()) {
        m_stack->setCurrentWidget(m_unavailable);
        // Forgets the shown section, so the form is rebuilt once settings are back, even if the
        // same entry is still selected.
        m_shownSection.reset();
        return;
    }
    m_stack->setCurrentWidget(m_pageBody);
    const SettingsSection selected = m_page.selectedSection();
    for (SettingsSidebarRow* row : m_rows)
        row->setSelected(row->section() == selected);
    // An empty m_shownSection differs from every section, which makes the first refresh build the
    // form. Later changes under the same entry keep the existing widgets, and with them the focus
    // and the scroll position.
    if (m_shownSection != selected)
        rebuildSections();
    presentConfirmations();
}

// Rebuilds even when the entry is unchanged. The old section widgets are deleted at once, so it
// must not be called from a signal handler of one of them.
void SettingsView::rebuildSections()
{
    const SettingsSection selected = m_page.selectedSection();
    // Set before the sections are made: if making one causes a changed signal, refresh finds the
    // entry already shown and does not start a second rebuild.
    m_shownSection = selected;
    m_header->setStatus(SettingsSections::title(selected));
    // takeAt hands over the layout item but not its widget, so both are deleted. For the closing
    // stretch widget() is null, and deleting null does nothing.
    while (QLayoutItem* item = m_formLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_formLayout);
    const QList<SettingsSectionProvider*> sections = m_sections.sectionsFor(selected);
    for (SettingsSectionProvider* provider : sections)
        m_formLayout->addWidget(provider->makeSection(m_page));
    if (sections.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("Nada para ajustar aqui neste build."));
        none->setForegroundRole(QPalette::PlaceholderText);
        m_formLayout->addWidget(none);
    }
    m_formLayout->addStretch(1);
    m_scroll->verticalScrollBar()->setValue(0);
}

// Opens the box without blocking and returns it at once; the answer arrives later through exactly
// one of the two callbacks. The box deletes itself on closing, so callers keep it in a QPointer.
QMessageBox* SettingsView::confirmation(const QString& title, const QString& message,
                                        const QString& confirmTitle,
                                        std::function<void()> confirmed,
                                        std::function<void()> dismissed)
{
    auto* box =
        new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, window());
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm = box->addButton(confirmTitle, QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so neither Enter on a freshly opened box
    // nor Escape confirms.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::finished, this,
            [box, confirm, confirmed = std::move(confirmed), dismissed = std::move(dismissed)] {
                // Compares the button because the result code of a box with custom buttons does
                // not tell them apart dependably. Every ending other than the confirm button
                // counts as dismissed.
                if (box->clickedButton() == confirm)
                    confirmed();
                else
                    dismissed();
            });
    box->open();
    return box;
}

// Called at each refresh, so every box opens only if its QPointer is empty, meaning none is up.
// The model has to clear its request when it is confirmed or dismissed: a request still set after
// its box is gone opens a new one at the next refresh.
void SettingsView::presentConfirmations()
{
    if (const std::optional<ImportFormat> pending = m_page.pendingImport();
        pending && !m_importBox) {
        m_importBox = confirmation(
            QStringLiteral("Importar dados?"),
            QStringLiteral(
                "A importação adiciona e atualiza projetos e tarefas em massa a partir do arquivo escolhido."),
            QStringLiteral("Escolher ") + ImportFormats::rawValue(*pending),
            [this] { m_page.confirmImport(); }, [this] { m_page.dismissImport(); });
    }
    if (m_page.isBackupRestorePresented() && !m_backupRestoreBox) {
        m_backupRestoreBox = confirmation(
            QStringLiteral("Restaurar de um backup?"),
            QStringLiteral(
                "As tarefas do backup escolhido voltam aos valores dele, e as mudanças feitas nelas depois do backup se perdem. O que falta é adicionado; o resto fica como está."),
            QStringLiteral("Escolher backup"), [this] { m_page.confirmBackupRestore(); },
            [this] { m_page.dismissBackupRestore(); });
    }
    if (m_page.isRestorePresented() && !m_restoreBox) {
        m_restoreBox = confirmation(
            QStringLiteral("Restaurar configurações padrão?"),
            QStringLiteral(
                "Preferências de rastreamento, aparência, planejamento e notificações voltarão aos valores padrão. Seus dados e integrações serão preservados."),
            QStringLiteral("Restaurar"), [this] { m_page.confirmRestoreDefaults(); },
            [this] { m_page.dismissRestoreDefaults(); });
    }
    if (m_page.isDeleteAccountPresented() && !m_deleteSheet) {
        auto* sheet = new DeleteAccountConfirmationSheet(window());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        m_deleteSheet = sheet;
        // The typed text goes to the model unchecked by this view, and the sheet is not closed
        // here; that happens below once the model drops its request.
        connect(sheet, &DeleteAccountConfirmationSheet::deleteConfirmed, this,
                [this](const QString& typed) { m_page.confirmDeleteAccount(typed); });
        connect(sheet, &QDialog::rejected, this, [this] { m_page.dismissDeleteAccount(); });
        sheet->open();
    }
    // Closes with accept, not reject, because rejected is connected to dismissDeleteAccount and
    // would report a dismissal the user did not make.
    if (!m_page.isDeleteAccountPresented() && m_deleteSheet)
        m_deleteSheet->accept();
}
