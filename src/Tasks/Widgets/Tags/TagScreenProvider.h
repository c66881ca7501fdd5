// The tag screens of a window: the tags page ("Etiquetas") with a tile per tag, the page of one
// tag chosen in the sidebar, and the tag editor in the detail column for a selected tag or a
// tag being created. They read the window's shared queries; every change goes through the
// window's task actions, which run it through the write gate. The editor is made anew when
// another tag (or the creation) is selected, so a draft never passes to another tag.
#pragma once

#include "Screens/Widgets/LeavingDetails.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <memory>

class ScreenHost;
class TagDetailView;
class TagListView;
class TagOverviewPageModel;
class TagOverviewView;
class TaskActions;

class TagScreenProvider final : public QObject, public ScreenProvider {
public:
    TagScreenProvider(ScreenHost& host, TaskActions& actions, QObject* parent = nullptr);
    ~TagScreenProvider() override;

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;
    QList<DetailKind> detailKinds() const override;
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    // The pages once made, and the editor while one is shown; null otherwise.
    TagListView* tagList() const;
    TagOverviewView* tagOverview() const;
    TagDetailView* editor() const;

private:
    void connectList();
    void connectOverview();
    void presentEditor(const DetailKind& kind);

    ScreenHost& m_host;
    TaskActions& m_actions;
    QPointer<TagListView> m_list;
    QPointer<TagOverviewView> m_overview;
    // What the tag's page shows, reading for itself, while the page exists.
    std::unique_ptr<TagOverviewPageModel> m_page;
    QPointer<TagDetailView> m_editor;
    // Which selection the editor shows: the tag's identity, or "new-tag".
    QString m_editorIdentity;
    LeavingDetails m_leaving;
};
