// The translation comparison: the chooser, then the ticked verses in every enabled translation
// and in each original language their words cover, beside the chapter's verse list.
#pragma once

#include <QWidget>

#include <map>

class BibleChapterVerseSidebar;
class BiblePassagePanel;
class BibleTranslationChooserPanel;
class BibleTranslationComparison;
class BibleWorkspacePage;
class QScrollArea;
class QVBoxLayout;
namespace DesignSystem {
class BrandSectionLabel;
class TintedLabel;
} // namespace DesignSystem

class BibleTranslationsWorkspace : public QWidget {
public:
    explicit BibleTranslationsWorkspace(BibleWorkspacePage& page, QWidget* parent = nullptr);

    BibleTranslationComparison& comparison() const { return *m_comparison; }
    BibleTranslationChooserPanel* chooser() const { return m_chooser; }
    BibleChapterVerseSidebar* verseSidebar() const { return m_verses; }
    QScrollArea* scrollArea() const { return m_scroll; }
    DesignSystem::BrandSectionLabel* passageTitle() const { return m_title; }
    // In order: the translations' panels, then the original languages'.
    QList<BiblePassagePanel*> panels() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    BibleWorkspacePage& m_page;
    BibleTranslationComparison* m_comparison;
    QScrollArea* m_scroll;
    BibleTranslationChooserPanel* m_chooser;
    DesignSystem::TintedLabel* m_empty;
    DesignSystem::BrandSectionLabel* m_title;
    QVBoxLayout* m_panels;
    DesignSystem::TintedLabel* m_note;
    BibleChapterVerseSidebar* m_verses;
    QString m_panelKey;
};
