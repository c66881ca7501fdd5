// The values a defaults suite can hold, and the JSON document a file suite keeps them in.
//
// The document is {"values":{key: tagged value, ...},"version":1}, pretty-printed with sorted
// keys. Each tagged value is an object with one member naming its type: {"bool":true},
// {"integer":5}, {"double":1.5} (or "nan", "inf", "-inf"), {"string":"..."},
// {"data":"<Base64>"}, {"date":<seconds since 2001-01-01T00:00:00Z>}, {"array":[tagged...]}
// and {"dictionary":{key: tagged, ...}}, so every type reads back as it was written.
#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace Platform::DefaultsDocument {

// The value as a suite keeps it (dates in UTC), or none when it holds a type a suite cannot
// store: anything but bool, qint64, double, QString, QByteArray, a valid QDateTime within
// about three million years of 2001, and QVariantList / QVariantMap of those.
std::optional<QVariant> storable(const QVariant& value);

// Same type and same value at every depth; 1 and 1.0 differ, NaN equals NaN.
bool sameValue(const QVariant& a, const QVariant& b);

QByteArray encode(const QVariantMap& values);

// What a document held: every value that could be read, and why anything else could not (no
// problems when the whole document read cleanly). A value that does not fit its tag is left
// out alone; a repeated key keeps its first value and bytes after the document are ignored;
// a document that cannot be parsed, is not ours or has an unknown version gives no values.
struct Reading {
    QVariantMap values;
    QStringList problems;
};
Reading read(QByteArrayView document);

} // namespace Platform::DefaultsDocument
