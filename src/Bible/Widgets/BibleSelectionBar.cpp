/*
 * Draws the reader's controls from the model and passes the user's choices to the workspace page,
 * without keeping a selection of its own. refresh() rebuilds the picker entries where they
 * changed, selects the model's current values, and updates the search field and the loading bar.
 * Choices travel the other way through the signal handlers connected in the constructor. Two
 * things keep a refresh from being taken for user input: the pickers report only activations by
 * the user, and a flag silences the search field's handler.
 */
#include "Bible/Widgets/BibleSelectionBar.h"

#include "Bible/Widgets/BibleBusyIndicator.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

QComboBox* picker(const QString& accessibleName)
{
    auto* box = new QComboBox;
    box->setAccessibleName(accessibleName);
    // The box is sized to its contents, and the fixed horizontal policy below keeps the layout
    // from stretching it past that.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setFont(textFont(TextStyle::callout));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    new PointerCursor(box, PointerCursor::Kind::clickable, true, true);
    return box;
}

// Replaces the entries only when they differ, and selects `current` without signalling.
void fill(QComboBox* box, const QList<std::pair<QString, QVariant>>& entries,
          const QVariant& current)
{
    // Comparing the counts first keeps the indexes valid in both lists, and the loop stops at the
    // first entry whose text or data differs. Leaving equal entries in place avoids clearing a
    // picker on every refresh.
    bool same = box->count() == entries.size();
    for (qsizetype index = 0; same && index < entries.size(); ++index)
        same = box->itemText(int(index)) == entries[index].first &&
               box->itemData(int(index)) == entries[index].second;
    if (!same) {
        box->clear();
        for (const auto& [text, data] : entries)
            box->addItem(text, data);
    }
    // Selects by the stored data, not the visible text. If no entry holds the current value,
    // findData() gives -1 and the picker shows no selection.
    box->setCurrentIndex(box->findData(current));
}

AppIconButton* stepButton(const QString& title, const QString& symbol, std::function<void()> action)
{
    return new AppIconButton(title, symbol,
                             AppIconButtonOptions{.foreground = BrandColor::inkText()},
                             std::move(action));
}

} // namespace

// The step buttons' actions capture this and use m_page only when pressed; -1 and 1 are offsets
// from the current chapter.
BibleSelectionBar::BibleSelectionBar(BibleWorkspacePage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_language(picker(QStringLiteral("Idioma da Bíblia"))),
      m_translation(picker(QStringLiteral("Tradução da Bíblia"))),
      m_book(picker(QStringLiteral("Livro"))), m_chapter(picker(QStringLiteral("Capítulo"))),
      m_previous(stepButton(QStringLiteral("Capítulo anterior"), QStringLiteral("chevron.left"),
                            [this] { m_page.stepChapter(-1); })),
      m_next(stepButton(QStringLiteral("Próximo capítulo"), QStringLiteral("chevron.right"),
                        [this] { m_page.stepChapter(1); })),
      m_search(new AppSearchField(BibleReaderPresentation::searchPlaceholder,
                                  {.maximumWidth = 360, .height = 30})),
      m_loading(BibleBusyIndicator::make(QStringLiteral("Carregando capítulo"), QSize(36, 6)))
{
    // The controls wrap onto a second line in a narrow window rather than run off it.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(20, 10, 20, 10);
    auto* controls = new QWidget;
    auto* row = new FlowLayout(8, controls);
    m_search->setMinimumWidth(searchMinimumWidth);
    // The pickers as tall as the search field, so that a line's controls stand level.
    for (QComboBox* box : {m_language, m_translation, m_book, m_chapter})
        box->setFixedHeight(30);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_language, m_translation, m_book, m_chapter, m_previous, m_next, m_search, m_loading})
        row->addWidget(control);
    // A screen reader on Linux names a closed combo box by its current entry; the purpose
    // comes from the label beside it that it is the buddy of, kept out of sight as the bar
    // shows no captions.
    for (QComboBox* box : {m_language, m_translation, m_book, m_chapter}) {
        // The caption is a child of the controls widget but is not added to the flow layout, so it
        // takes no room in the row.
        auto* caption = new QLabel(box->accessibleName(), controls);
        caption->setBuddy(box);
        caption->hide();
    }
    frame->addWidget(controls);

    // Qt emits activated only when the user picks an entry, unlike currentIndexChanged, which also
    // follows setCurrentIndex(). The calls to fill() in refresh() therefore do not come back to
    // the page as choices. This holds for all four pickers.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        m_page.chooseReadingLanguage(m_language->itemData(index).toString());
    });
    connect(m_translation, &QComboBox::activated, this, [this](int index) {
        m_page.chooseTranslation(m_translation->itemData(index).toString());
    });
    connect(m_book, &QComboBox::activated, this,
            [this](int index) { m_page.chooseBook(m_book->itemData(index).toString()); });
    connect(m_chapter, &QComboBox::activated, this,
            [this](int index) { m_page.chooseChapter(m_chapter->itemData(index).toLongLong()); });
    // Reacts to each edit. Text that refresh() copies from the model is ignored, since passing it
    // on would start the same search again; an emptied field clears the search instead of
    // searching for nothing.
    connect(m_search, &AppSearchField::textChanged, this, [this](const QString& text) {
        if (m_isRefreshing)
            return;
        if (text.isEmpty())
            m_page.clearSearch();
        else
            m_page.setSearchText(text);
    });
    // Fills the controls for the first time, as the pickers have no entries until then.
    refresh();
}

void BibleSelectionBar::refresh()
{
    // Stays set until the end of refresh(), covering the call that writes the model's text into
    // the search field.
    m_isRefreshing = true;
    const BibleFeatureModel& model = m_page.model();
    QList<std::pair<QString, QVariant>> languages;
    for (const QString& code : m_page.readingLanguages())
        languages.append({BibleReaderPresentation::languageLabel(code), code});
    // The language code is both the entry's data and what the handler sends to the page; the label
    // is only for display. Translations and books pair their labels with ids in the same way.
    fill(m_language, languages, m_page.readingLanguage());
    QList<std::pair<QString, QVariant>> translations;
    for (const BibleKit::BibleTranslation& translation : m_page.readingTranslations())
        translations.append({translation.abbreviation, translation.id});
    fill(m_translation, translations, model.selectedTranslationID());
    QList<std::pair<QString, QVariant>> books;
    for (const BibleKit::BibleBook& book : model.books())
        books.append({m_page.bookPickerLabel(book), book.id});
    fill(m_book, books, model.selectedBookID());
    QList<std::pair<QString, QVariant>> chapters;
    // Chapters count from 1 and the number itself is the entry's data: a count of 3 gives
    // "Capítulo 1" to "Capítulo 3" with data 1 to 3. A count of 0 leaves the picker empty.
    for (qint64 chapter = 1; chapter <= m_page.chapterCount(); ++chapter)
        chapters.append({QStringLiteral("Capítulo ") + QString::number(chapter), chapter});
    fill(m_chapter, chapters, model.selectedChapter());
    // Written only when it differs, so a refresh that follows typing leaves the field alone once
    // the model holds the same text.
    if (m_search->text() != model.searchText())
        m_search->setText(model.searchText());
    m_loading->setVisible(model.isChapterLoading());
    m_isRefreshing = false;
}

#include "moc_BibleSelectionBar.cpp"
