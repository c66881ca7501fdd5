// How each stored property type maps to an SQLite column, a bound parameter and a QVariant
// (the form predicates and sorts compare). Dates are stored as milliseconds since the epoch.
// The integer-like types (integers, booleans, instants) also give `orderKey`: an integer that
// orders as the value does, none for an invalid instant, so sorts can compare them directly.
#pragma once

#include "Platform/Store/OutOfLine.h"
#include "Platform/Store/SqlStatement.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace Store {

// Left undefined, so a property whose type has no specialization stops the build instead of being
// stored some default way. In the specializations `i` is a parameter's index and `c` a result
// column's.
template <class T> struct ColumnTraits;

// Holds when `Traits::orderKey(v)` compiles, whatever it returns. EntityBuilder asks it before
// filling an attribute's `orderKey`, so text, doubles and blobs, which declare none, leave that
// function empty.
template <class Traits, class V>
concept HasOrderKey = requires(const V& v)
{
    Traits::orderKey(v);
};

template <> struct ColumnTraits<QString> {
    static constexpr const char* sqlType = "TEXT";
    static void bind(SqlStatement& s, int i, const QString& v) { s.bindText(i, v); }
    static QString read(const SqlStatement& s, int c) { return s.text(c); }
    static QVariant toVariant(const QString& v) { return v; }
    static QString fromVariant(const QVariant& v) { return v.toString(); }
};

template <> struct ColumnTraits<qint64> {
    static constexpr const char* sqlType = "INTEGER";
    static void bind(SqlStatement& s, int i, qint64 v) { s.bindInteger(i, v); }
    static qint64 read(const SqlStatement& s, int c) { return s.integer(c); }
    static QVariant toVariant(qint64 v) { return v; }
    static qint64 fromVariant(const QVariant& v) { return v.toLongLong(); }
    // The value is its own key, so the result is never none.
    static std::optional<qint64> orderKey(qint64 v) { return v; }
};

template <> struct ColumnTraits<int> {
    static constexpr const char* sqlType = "INTEGER";
    static void bind(SqlStatement& s, int i, int v) { s.bindInteger(i, v); }
    // The column hands back 64 bits and the cast keeps 32; a value written by `bind` came from an
    // int and fits.
    static int read(const SqlStatement& s, int c) { return int(s.integer(c)); }
    static QVariant toVariant(int v) { return v; }
    static int fromVariant(const QVariant& v) { return v.toInt(); }
    // Widened to qint64, so that keys have one type whichever integer-like type is stored.
    static std::optional<qint64> orderKey(int v) { return v; }
};

template <> struct ColumnTraits<bool> {
    static constexpr const char* sqlType = "INTEGER";
    static void bind(SqlStatement& s, int i, bool v) { s.bindInteger(i, v ? 1 : 0); }
    // Anything but 0 reads as true, though `bind` writes just 0 and 1.
    static bool read(const SqlStatement& s, int c) { return s.integer(c) != 0; }
    static QVariant toVariant(bool v) { return v; }
    static bool fromVariant(const QVariant& v) { return v.toBool(); }
    // Orders false before true, as the stored 0 and 1 do.
    static std::optional<qint64> orderKey(bool v) { return v ? 1 : 0; }
};

// Has no `orderKey`: cut to integers, 1.2 and 1.7 would both become 1 and lose their order.
template <> struct ColumnTraits<double> {
    static constexpr const char* sqlType = "REAL";
    static void bind(SqlStatement& s, int i, double v) { s.bindDouble(i, v); }
    static double read(const SqlStatement& s, int c) { return s.real(c); }
    static QVariant toVariant(double v) { return v; }
    static double fromVariant(const QVariant& v) { return v.toDouble(); }
};

template <> struct ColumnTraits<QDateTime> {
    static constexpr const char* sqlType = "INTEGER";
    static void bind(SqlStatement& s, int i, const QDateTime& v)
    {
        // An instant 1.5 seconds after the epoch is bound as 1500; an invalid one has no such
        // number and becomes NULL.
        if (v.isValid())
            s.bindInteger(i, v.toMSecsSinceEpoch());
        else
            s.bindNull(i);
    }
    static QDateTime read(const SqlStatement& s, int c)
    {
        // NULL must be tested first, because SQLite gives 0 for a NULL read as an integer, which
        // would turn a missing date into the start of 1970. The result is in UTC: the instant
        // survives storage, the original time zone does not.
        return s.isNull(c) ? QDateTime() : QDateTime::fromMSecsSinceEpoch(s.integer(c), Qt::UTC);
    }
    // An invalid date is stored as NULL, so it compares as none in memory too.
    static QVariant toVariant(const QDateTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }
    // A null variant gives an invalid date, which undoes what `toVariant` did.
    static QDateTime fromVariant(const QVariant& v) { return v.toDateTime(); }
    static std::optional<qint64> orderKey(const QDateTime& v)
    {
        // The same milliseconds that `bind` stores, so an order made in memory agrees with one
        // made by the column.
        return v.isValid() ? std::optional<qint64>(v.toMSecsSinceEpoch()) : std::nullopt;
    }
};

template <> struct ColumnTraits<QByteArray> {
    static constexpr const char* sqlType = "BLOB";
    static void bind(SqlStatement& s, int i, const QByteArray& v) { s.bindBlob(i, v); }
    static QByteArray read(const SqlStatement& s, int c) { return s.blob(c); }
    static QVariant toVariant(const QByteArray& v) { return v; }
    static QByteArray fromVariant(const QVariant& v) { return v.toByteArray(); }
};

// An optional value is a nullable column; none reads and compares as a null QVariant.
template <class T> struct ColumnTraits<std::optional<T>> {
    using Inner = ColumnTraits<T>;
    // The inner type's own: being nullable is not part of the column type.
    static constexpr const char* sqlType = Inner::sqlType;
    static void bind(SqlStatement& s, int i, const std::optional<T>& v)
    {
        // An optional holding an invalid date also ends as NULL, through the inner `bind`, and so
        // reads back as none.
        if (v)
            Inner::bind(s, i, *v);
        else
            s.bindNull(i);
    }
    static std::optional<T> read(const SqlStatement& s, int c)
    {
        // Only this test tells none from a real zero: for an optional int, NULL gives none while a
        // stored 0 gives 0.
        if (s.isNull(c))
            return std::nullopt;
        return Inner::read(s, c);
    }
    static QVariant toVariant(const std::optional<T>& v)
    {
        return v ? Inner::toVariant(*v) : QVariant();
    }
    static std::optional<T> fromVariant(const QVariant& v)
    {
        // Without this test a null variant would come back as the inner type's default, such as 0
        // for an integer.
        if (v.isNull())
            return std::nullopt;
        return Inner::fromVariant(v);
    }
    // The constraint keeps HasOrderKey false for an optional text; without it the declaration
    // alone would satisfy the concept and the body would then fail to compile.
    static std::optional<qint64> orderKey(const std::optional<T>& v) requires HasOrderKey<Inner, T>
    {
        return v ? Inner::orderKey(*v) : std::nullopt;
    }
};

// A value kept out of line is stored as the value itself.
template <class T> struct ColumnTraits<OutOfLine<T>> {
    using Inner = ColumnTraits<T>;
    static constexpr const char* sqlType = Inner::sqlType;
    static void bind(SqlStatement& s, int i, const OutOfLine<T>& v)
    {
        Inner::bind(s, i, v.value());
    }
    // The value read is converted to `OutOfLine<T>` by the return, so that type must stay
    // implicitly constructible from T.
    static OutOfLine<T> read(const SqlStatement& s, int c) { return Inner::read(s, c); }
    static QVariant toVariant(const OutOfLine<T>& v) { return Inner::toVariant(v.value()); }
    // Constrained like the optional's, so that wrapping a type neither adds nor hides an order
    // key.
    static std::optional<qint64> orderKey(const OutOfLine<T>& v) requires HasOrderKey<Inner, T>
    {
        return Inner::orderKey(v.value());
    }
};

} // namespace Store
