#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace kilostan::test {

// A widget of a window or page found by its objectName, as the user's tools find it.
template <typename Widget> Widget* named(const QObject& parent, const char* name) {
    Widget* found = parent.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no widget named " << name;
    return found;
}

} // namespace kilostan::test
