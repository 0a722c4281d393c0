#include "platform/ui/Keys.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace kilostan::ui {
namespace {

// A window whose labels took every letter of two buttons' captions: they get digits of their own,
// after the caption, and a button on a tab page may share a digit with one on another page only.
TEST(AccessKeysTest, ButtonsWhoseLettersAreAllTakenGetADigitAfterTheCaption) {
    QWidget window;
    new QLabel(QStringLiteral("&Eksport"), &window);
    new QLabel(QStringLiteral("&Kartoteka"), &window);
    new QLabel(QStringLiteral("&Opis"), &window);
    new QLabel(QStringLiteral("&Pora"), &window);
    new QLabel(QStringLiteral("&Rok"), &window);
    new QLabel(QStringLiteral("&Stan"), &window);
    new QLabel(QStringLiteral("&Tak"), &window);
    auto* around = new QPushButton(QStringLiteral("Eksport"), &window);
    auto* pages = new QTabWidget(&window);
    auto* first = new QWidget;
    auto* second = new QWidget;
    pages->addTab(first, QStringLiteral("PIERWSZA"));
    pages->addTab(second, QStringLiteral("DRUGA"));
    auto* onFirst = new QPushButton(QStringLiteral("Eksport"), first);
    auto* onSecond = new QPushButton(QStringLiteral("Eksport"), second);
    auto* withLetter = new QPushButton(QStringLiteral("Eksport zbiorczy"), second);

    giveAccessKeys(&window);

    EXPECT_EQ(around->text(), QStringLiteral("Eksport (&1)"));
    EXPECT_EQ(onFirst->text(), QStringLiteral("Eksport (&2)"));
    EXPECT_EQ(onSecond->text(), QStringLiteral("Eksport (&2)"));
    EXPECT_EQ(withLetter->text(), QStringLiteral("Eksport &zbiorczy"));
}

} // namespace
} // namespace kilostan::ui
