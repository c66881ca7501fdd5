// The untyped half of `LiveQuery<T>`: it follows the context's saves and rollbacks and marks
// the query stale when they touched its model. Use `LiveQuery<T>`; this class holds what needs
// no type, so the signal can live in a QObject.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace Store {

class ModelContext;

class LiveQueryBase : public QObject {
    Q_OBJECT
public:
    // True until the results are read again after a save or rollback touched the model.
    bool isStale() const { return m_stale; }
    // How many times the query has read the store; its laziness is measured by this.
    int fetchesRun() const { return m_fetchesRun; }

signals:
    // The results may no longer be those last read. Emitted once per run of changes: the next
    // read of the results clears it.
    void changed();

protected:
    LiveQueryBase(ModelContext& context, QString modelName, QObject* parent);

    ModelContext* context() const { return m_context; }
    void markStale();
    void noteFetched();

private:
    void contextChanged(const QSet<QString>& changedModelNames);

    QPointer<ModelContext> m_context;
    QString m_modelName;
    bool m_stale = true;
    int m_fetchesRun = 0;
};

} // namespace Store
