#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The windows are tried on a laptop's screen of 1366 x 768 pixels at 96 dots per inch.
QByteArray laptopScreen(const QTemporaryDir& home) {
    const QString path = home.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return "offscreen";
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + path.toUtf8();
}

} // namespace

int main(int argc, char** argv) {
    // Windows are tested without a display, and no test may reach the user's home: the whole
    // run gets a home and configuration folder of its own.
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", laptopScreen(home));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
