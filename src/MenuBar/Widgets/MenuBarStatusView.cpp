/*
 * Builds the panel's column of widgets around one model that it creates and owns. The recording
 * and timer controls listen to that model themselves, so refresh covers only what has no link to
 * it: the hero card, the section title and the lock during a reset. Showing or hiding the view
 * tells the model whether it is on screen.
 */
#include "MenuBar/Widgets/MenuBarStatusView.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/ProcessFlags.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "MenuBar/MenuBarStatusModel.h"
#include "MenuBar/Widgets/MenuBarHeroCard.h"
#include "MenuBar/Widgets/MenuBarRecordingControls.h"
#include "MenuBar/Widgets/MenuBarTimerControls.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"

#include <QVBoxLayout>

// The model keeps working with the context and the hero card holds a reference to its clock, so
// the context must outlive the view.
MenuBarStatusView::MenuBarStatusView(Store::ModelContext& modelContext, MenuBarRoutes& routes,
                                     std::function<ActivityTracking*()> tracker,
                                     Platform::UserNotificationCenter& notificationCenter,
                                     QWidget* parent)
    : QWidget(parent),
      m_model(new MenuBarStatusModel(modelContext, routes, std::move(tracker), notificationCenter,
                                     Platform::UserDefaults::standard(),
                                     ProcessFlags::current().isIsolated(), this)),
      m_content(new QWidget(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_content);

    // The content is disabled as a whole during a reset, so the reason sits on it.
    auto* column = new QVBoxLayout(m_content);
    column->setSpacing(12);
    m_hero = new MenuBarHeroCard(modelContext.clock());
    m_recording = new MenuBarRecordingControls(*m_model);
    m_sectionLabel = new DesignSystem::BrandSectionLabel(m_model->timerSectionTitle());
    m_timer = new MenuBarTimerControls(*m_model);
    // Adding the widgets to the column makes them children of m_content, which is why disabling
    // m_content reaches all of them.
    column->addWidget(m_hero);
    column->addWidget(new DesignSystem::Divider);
    column->addWidget(m_recording);
    column->addWidget(new DesignSystem::Divider);
    column->addWidget(m_sectionLabel);
    column->addWidget(m_timer);
    column->addStretch();

    // The padding lies inside the width.
    setFixedWidth(panelWidth);
    // Connected after the column is filled, since refresh uses m_hero and m_sectionLabel without a
    // null check.
    connect(m_model, &MenuBarStatusModel::changed, this, &MenuBarStatusView::refresh);
    refresh();
}

void MenuBarStatusView::refresh()
{
    m_hero->setContent(m_model->heroContent());
    m_sectionLabel->setText(m_model->timerSectionTitle());
    DesignSystem::appDisabled(m_content, m_model->isResetLocked(),
                              LocalAccountLifecycle::resetInProgressMessage);
}

void MenuBarStatusView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Paired with the call in hideEvent. The panel is kept between openings, so its lifetime says
    // nothing about whether it is on screen.
    m_model->setPresented(true);
}

void MenuBarStatusView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model->setPresented(false);
}
