/*
 * Checks which text colour is used when a wanted colour meets a light or a dark background. Two
 * hand-made palettes take the place of the desktop's own, so the results do not depend on the
 * system theme. The first test asks readableColor directly, and the second checks that
 * setTextColor gives a label that same answer.
 */
#include "platform/ui/WindowParts.h"

#include <QLabel>
#include <QPalette>
#include <gtest/gtest.h>

namespace kilostan::ui {
namespace {

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    // The three text greys differ (240, 230 and 235), so a result tells which role it came from:
    // ButtonText on a Button background, Text on a Base background.
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    palette.setColor(QPalette::Button, QColor(60, 60, 60));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Text, QColor(235, 235, 235));
    return palette;
}

QPalette lightPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(239, 239, 239));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Button, QColor(239, 239, 239));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

// The windows' own colours stay where they stand out (the light palette); where they would fade
// into a dark background the palette's own text colour takes their place.
TEST(Colours, TitlesAndHintsStayReadableOnEitherPalette) {
    const QColor maroon = kHeadingRed, navy(0, 0, 128), red(255, 0, 0);
    const struct {
        // Navy (0, 0, 128) on the dark button (60, 60, 60) gives way to 230 grey, while pure red
        // on the dark window (53, 53, 53) is still kept.
        const char* what;
        QColor wanted;
        QPalette palette;
        QPalette::ColorRole background;
        QColor shown;
    } cases[] = {
        {"maroon title, light", maroon, lightPalette(), QPalette::Button, maroon},
        {"navy button, light", navy, lightPalette(), QPalette::Button, navy},
        {"red hint, light", red, lightPalette(), QPalette::Window, red},
        {"maroon title, dark", maroon, darkPalette(), QPalette::Button, QColor(230, 230, 230)},
        {"navy button, dark", navy, darkPalette(), QPalette::Button, QColor(230, 230, 230)},
        {"navy text in an edit, dark", navy, darkPalette(), QPalette::Base, QColor(235, 235, 235)},
        {"red hint, dark", red, darkPalette(), QPalette::Window, red},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableColor(c.wanted, c.palette, c.background), c.shown) << c.what;
}

TEST(Colours, AWidgetsTextColourFollowsItsPalette) {
    for (const QPalette& palette : {lightPalette(), darkPalette()}) {
        QLabel title;
        // The palette has to be set first, since the colour chosen depends on the background the
        // label has at that moment.
        title.setPalette(palette);
        setTextColor(&title, QColor(0, 0, 128));
        EXPECT_EQ(title.palette().color(QPalette::WindowText),
                  readableColor(QColor(0, 0, 128), palette, QPalette::Window));
    }
}

} // namespace
} // namespace kilostan::ui
