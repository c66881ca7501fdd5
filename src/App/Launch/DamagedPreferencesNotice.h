// What the start says when the preferences file did not read cleanly: what was wrong, where
// the file was kept, and that the application goes on with what it could read (the rest, the
// terms' acceptance among them, as on a first start).
#pragma once

#include <QString>

namespace Platform {
template <class T, class E> class Result;
} // namespace Platform

namespace DamagedPreferencesNotice {

inline const QString title = QStringLiteral("Suas preferências não puderam ser lidas");
inline const QString continueTitle = QStringLiteral("Continuar");

// `kept` is where the file was set aside (empty when nothing was left to keep), or why it
// could not be.
QString text(const QString& readProblem, const Platform::Result<QString, QString>& kept);

} // namespace DamagedPreferencesNotice
