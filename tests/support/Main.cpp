/*
 * Runs the tests on Qt's offscreen platform, which must be chosen before the QApplication is made.
 */
#include "core/Passwords.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    Lower_Password_Cost();
    return RUN_ALL_TESTS();
}
