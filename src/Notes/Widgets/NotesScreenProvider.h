// The notes area's part in a window: the page of the "Anotações" destination over the process's
// one notes service and editor.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <QPointer>
#include <functional>
#include <memory>

class NotesPageModel;
class NotesServices;
class NotesView;
class ScreenHost;

class NotesScreenProvider final : public ScreenProvider {
public:
    // `openAccessSettings`: "Abrir pasta" of the refused access.
    NotesScreenProvider(NotesServices& services, std::function<void()> openAccessSettings);
    ~NotesScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    // Null until the page was made.
    NotesView* view() const;
    NotesPageModel* model() const { return m_model.get(); }

private:
    NotesServices& m_services;
    std::function<void()> m_openAccessSettings;
    std::unique_ptr<NotesPageModel> m_model;
    QPointer<NotesView> m_view;
};
