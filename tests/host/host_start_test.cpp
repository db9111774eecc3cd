// The program's start and end: wWinMain with the layer and the fake engine.
#include "fake_engine.h"

#include <win32_layer.h>

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh fake engine, an empty message queue and a command line with a quoted
// program path and two arguments, one non-ASCII and one with a space.
class HostStart : public testing::Test {
protected:
    void SetUp() override
    {
        resetFakeEngine();
        Win32LayerResetMessageQueue();
        Win32LayerSetCommandLine(L"\"C:\\Program Files\\Velor Dervo\\VelorDervo.exe\" --şehir=İzmir \"iki kelime\"");
    }
    void TearDown() override
    {
        Win32LayerSetCommandLine(L"");
        Win32LayerResetMessageQueue();
        resetFakeEngine();
    }

    static int run() { return wWinMain(GetModuleHandleW(nullptr), nullptr, GetCommandLineW(), SW_SHOWDEFAULT); }

    static bool anyWindowShown()
    {
        // The list also holds hidden top-level widgets, so visibility has to be asked of each.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(HostStart, RunsUntilTheWindowIsClosedAndExitsWithZero)
{
    // Without this nothing in the test would close the window, and run() would not return.
    fakeEngine().closeAfterFirstFrame = true;
    // Compared as a difference, since the count belongs to the whole process.
    const int comBefore = Win32LayerComInitCount();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(fakeEngine().visibleAtClose) << "shown at the first frame";
    EXPECT_EQ(Win32LayerComInitCount(), comBefore) << "COM released";
    EXPECT_FALSE(fakeEngine().controllerAlive);
    EXPECT_FALSE(anyWindowShown());
    // The program path is dropped and the quotes are gone, but the space inside them stays.
    EXPECT_EQ(fakeEngine().arguments, (std::vector<std::string>{"--şehir=İzmir", "iki kelime"}));
}

TEST_F(HostStart, ViewThatCannotBeMadeExitsWithOneAndNoWindow)
{
    fakeEngine().failCreate = true;
    const int comBefore = Win32LayerComInitCount();
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(anyWindowShown());
    EXPECT_EQ(Win32LayerComInitCount(), comBefore + 1) << "COM is left initialised on this road";
    // Balances the one initialisation left over, so later tests start from the same count.
    CoUninitialize();
}
