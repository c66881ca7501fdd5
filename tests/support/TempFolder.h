// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TestSupport {

class TempFolder {
public:
    TempFolder() { EXPECT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace TestSupport
