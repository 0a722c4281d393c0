#include "shell/ProgramIcon.h"

#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// The icon is built into the program: a resource that did not reach it leaves every window without.
TEST(ProgramIcon, CarriesEverySizeTheDesktopAsksFor) {
    const QIcon icon = shell::programIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
