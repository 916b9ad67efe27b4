#pragma once

// A helper's checks (QVERIFY, QCOMPARE) end only the helper when they fail,
// and the case would go on. So a helper runs them through Checked and returns
// its answer, and the caller ends the case on false:
//     QVERIFY(Type("edC", "10"));
// The helpers are [[nodiscard]], and the tests are built with
// -Werror=unused-result, so a call whose answer is dropped does not build.

#include <QTest>

#include <functional>

inline bool Checked(const std::function<void()>& checks)
{
    checks();
    return !QTest::currentTestFailed();
}
