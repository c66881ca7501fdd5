// The saved quick filters of the task lists: applying one (its chips, under its name),
// leaving it, saving the current chips under a name, and deleting one. Saving and deleting
// refuse during a local-account reset and leave their change to the automatic save.
#pragma once

#include <QString>

class ScreenHost;
class SavedTaskFilter;

class QuickFilterActions {
public:
    static inline const QString saveRefusedMessage = QStringLiteral(
        "Não foi possível salvar o quick-filter (nome vazio, repetido ou sem chips).");

    explicit QuickFilterActions(ScreenHost& state) : m_state(state) {}

    void applyQuickFilter(const SavedTaskFilter& filter);
    void deselectQuickFilter();
    void saveQuickFilter(const QString& name);
    void deleteQuickFilter(SavedTaskFilter* filter);

private:
    ScreenHost& m_state;
};
