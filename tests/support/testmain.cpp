/*
 * Runs every linked GoogleTest case under one QApplication, offscreen unless the environment names
 * a platform.
 */
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Comes after QApplication, whose constructor loads the user's locale on Unix.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
