// Checks over stored enumerations shared by the enumeration tests.
#pragma once

#include "Model/Common/RawValueEnum.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace RawCaseExpectations {

// Every case, in allCases order, has exactly the expected raw string and reads back from it.
template <class E> void expectRawValues(const QStringList& expected)
{
    const auto cases = allCases<E>();
    ASSERT_EQ(qsizetype(cases.size()), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(expected[qsizetype(i)].toStdString());
        EXPECT_EQ(rawValue(cases[i]), expected[qsizetype(i)]);
        EXPECT_EQ(fromRaw<E>(expected[qsizetype(i)]), cases[i]);
    }
}

template <class E> void expectNoCase(const QStringList& texts)
{
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(fromRaw<E>(text).has_value());
    }
}

} // namespace RawCaseExpectations
