// The main window over the layer: size by DPI, title-bar theme, showing at the first frame,
// messages, plug-ins and the end of the loop.
#include "app_window.h"
#include "fake_engine.h"

#include <dwmapi.h>
#include <win32_layer.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr DWORD kDarkMode = 20;

// Each test gets its own temporary registry file path. The file does not exist until writeRegistry
// makes it, so a test that never calls it runs without a theme value.
class HostWindow : public testing::Test {
protected:
    void SetUp() override
    {
        resetFakeEngine();
        Win32LayerResetMessageQueue();
        Win32LayerSetRegistryFile(registryDir.filePath(QStringLiteral("HKCU.reg")).toStdWString());
    }
    void TearDown() override
    {
        // The layer lets go of the path here, before the fixture's destructor removes the
        // temporary directory.
        Win32LayerSetRegistryFile(L"");
        Win32LayerResetMessageQueue();
        resetFakeEngine();
    }

    // Replaces the whole file, so nothing of an earlier theme remains. A failed ASSERT leaves this
    // helper but not the test that called it. The file is closed on return, which puts the text on
    // disk before the layer reads it.
    void writeRegistry(const QByteArray& text)
    {
        QFile file(registryDir.filePath(QStringLiteral("HKCU.reg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // The argument is pasted in unquoted, so a caller can write a number as dword:00000000 or,
    // with its own quotes, a string value of the wrong type.
    static QByteArray lightTheme(const char* dword)
    {
        return QByteArray("Windows Registry Editor Version 5.00\n\n"
                          "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize]\n"
                          "\"AppsUseLightTheme\"=") +
               dword + "\n";
    }

    // The dark-mode attribute as set, or nullopt when it was never set.
    static std::optional<BOOL> darkMode(HWND window)
    {
        BOOL value = 0;
        if (DwmGetWindowAttribute(window, kDarkMode, &value, sizeof(value)) != S_OK)
            return std::nullopt;
        return value;
    }

    static bool open(AppWindow& window)
    {
        return window.Open(L"Velor Dervo", Win32Window::Point(10, 10), Win32Window::Size(1280, 720));
    }

    QTemporaryDir registryDir;
    velor::EngineProject project{L"data"};
};

} // namespace

TEST_F(HostWindow, OriginAndSizeFollowTheMonitorDpi)
{
    struct Case {
        unsigned dpi;
        RECT expected;
    };
    // Origin and size are both scaled by dpi / 96 and cut to whole pixels. At 120 the factor is
    // 1.25: 1280 becomes 1600, 720 becomes 900, and 10 becomes 12.5, which is cut to 12.
    const Case cases[] = {
        {96, {10, 10, 10 + 1280, 10 + 720}},
        {120, {12, 12, 12 + 1600, 12 + 900}},
        {144, {15, 15, 15 + 1920, 15 + 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // SetUp runs once for the whole test, so each pass clears the record itself. The window of
        // the pass before has already gone out of scope.
        resetFakeEngine();
        fakeEngine().dpi = c.dpi;
        AppWindow window(project);
        ASSERT_TRUE(open(window));
        RECT rect{};
        ASSERT_TRUE(GetWindowRect(window.GetHandle(), &rect));
        EXPECT_EQ(rect.left, c.expected.left);
        EXPECT_EQ(rect.top, c.expected.top);
        EXPECT_EQ(rect.right, c.expected.right);
        EXPECT_EQ(rect.bottom, c.expected.bottom);
        // The engine's view gets the whole client area.
        EXPECT_EQ(fakeEngine().width, c.expected.right - c.expected.left);
        EXPECT_EQ(fakeEngine().height, c.expected.bottom - c.expected.top);
        EXPECT_EQ(Win32LayerWidget(window.GetHandle())->windowTitle(), QStringLiteral("Velor Dervo"));
        EXPECT_TRUE(Win32LayerNonClientDpiScaling(window.GetHandle()));
    }
}

TEST_F(HostWindow, MovingToAnotherDpiTakesTheSuggestedRectangle)
{
    AppWindow window(project);
    ASSERT_TRUE(open(window));
    // The rectangle is already in pixels for the new DPI and must be taken as it is, not scaled
    // again: 100 + 1600 gives the right edge 1700 and 50 + 900 the bottom 950.
    RECT suggested{100, 50, 100 + 1600, 50 + 900};
    // Sending waits for the handler, so the local rectangle stays valid while it is read and the
    // new position can be checked straight after.
    EXPECT_EQ(SendMessageW(window.GetHandle(), WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested)), 0);
    RECT rect{};
    GetWindowRect(window.GetHandle(), &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 50);
    EXPECT_EQ(rect.right, 1700);
    EXPECT_EQ(rect.bottom, 950);
}

TEST_F(HostWindow, TitleBarFollowsTheAppThemeValue)
{
    struct Case {
        const char* name;
        QByteArray registry; // empty: no registry file at all
        std::optional<BOOL> expected;
    };
    // In "no value" the right name stands under another key, which must not count. Where no usable
    // number is found the attribute stays unset, which differs from being set to FALSE.
    const Case cases[] = {
        {"dark apps", lightTheme("dword:00000000"), TRUE},
        {"light apps", lightTheme("dword:00000001"), FALSE},
        {"no value", QByteArray("[HKEY_CURRENT_USER\\Software\\Other]\n\"AppsUseLightTheme\"=dword:00000000\n"), std::nullopt},
        {"not a number", lightTheme("\"0\""), std::nullopt},
        {"no registry", QByteArray(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a registry writes no file, so the one left by the case before has to go
        // first.
        QFile::remove(registryDir.filePath(QStringLiteral("HKCU.reg")));
        if (!c.registry.isEmpty())
            writeRegistry(c.registry);
        AppWindow window(project);
        ASSERT_TRUE(open(window));
        EXPECT_EQ(darkMode(window.GetHandle()), c.expected);
    }
}

TEST_F(HostWindow, ColourisationChangeReadsTheThemeAgain)
{
    writeRegistry(lightTheme("dword:00000001"));
    AppWindow window(project);
    ASSERT_TRUE(open(window));
    EXPECT_EQ(darkMode(window.GetHandle()), FALSE);

    // The file changes while the window is open, and the title bar must keep its old state until
    // the colour message arrives.
    writeRegistry(lightTheme("dword:00000000"));
    EXPECT_EQ(darkMode(window.GetHandle()), FALSE) << "only the message reads it again";
    SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    EXPECT_EQ(darkMode(window.GetHandle()), TRUE);
}

TEST_F(HostWindow, StaysHiddenUntilTheEnginesFirstFrame)
{
    struct Case {
        const char* name;
        bool frameOnCreate;
    };
    // With frameOnCreate the fake draws during creation, before a callback can be set, so that
    // frame cannot show the window. Both cases then rely on the frame from a forced redraw.
    for (const Case c : {Case{"frame drawn before the callback was set", true}, Case{"no frame before", false}}) {
        SCOPED_TRACE(c.name);
        resetFakeEngine();
        fakeEngine().frameOnCreate = c.frameOnCreate;
        AppWindow window(project);
        ASSERT_TRUE(open(window));
        QWidget* widget = Win32LayerWidget(window.GetHandle());
        // No events have been processed since the window was opened, so the redraw's frame is
        // still pending.
        EXPECT_FALSE(widget->isVisible());
        // Processes events until the widget is visible, for at most two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->isVisible(); }, 2000));
        // The view fills the window.
        EXPECT_EQ(fakeEngine().view->parentWidget(), widget);
        // The view was created without a parent; by now it must be a child of the window and cover
        // it from edge to edge.
        EXPECT_EQ(fakeEngine().view->geometry(), widget->rect());
        EXPECT_TRUE(fakeEngine().view->isVisible());
    }
}

TEST_F(HostWindow, WithoutAFrameTheWindowIsNeverShown)
{
    // The frame at creation finds no callback waiting, and with redraws silent no other follows,
    // so nothing may show the window.
    fakeEngine().frameOnRedraw = false;
    fakeEngine().frameOnCreate = true;
    AppWindow window(project);
    ASSERT_TRUE(open(window));
    // Events run for these 50 ms, so a window shown by mistake from a timer or a posted call has
    // time to appear.
    QTest::qWait(50);
    EXPECT_FALSE(Win32LayerWidget(window.GetHandle())->isVisible());
}

TEST_F(HostWindow, ContentFollowsTheWindowSize)
{
    AppWindow window(project);
    ASSERT_TRUE(open(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsWindowVisible(window.GetHandle()) != 0; }, 2000));
    // SWP_NOMOVE and SWP_NOZORDER make the call ignore the zero position and the null window, so
    // it changes the size alone.
    SetWindowPos(window.GetHandle(), nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fakeEngine().view->size() == QSize(800, 600); }, 2000));
}

TEST_F(HostWindow, ClosingEndsTheLoopOnlyWithTheQuitFlag)
{
    for (bool endLoop : {true, false}) {
        SCOPED_TRACE(endLoop);
        resetFakeEngine();
        // Drops messages left by the pass before, so that a WM_QUIT found below belongs to this
        // pass.
        Win32LayerResetMessageQueue();
        AppWindow window(project);
        ASSERT_TRUE(open(window));
        window.EndLoopOnDestroy(endLoop);
        // Kept in a local because GetHandle() returns null once the window is destroyed.
        HWND handle = window.GetHandle();
        Win32LayerWidget(handle)->close(); // as the user closing it

        EXPECT_FALSE(IsWindow(handle));
        EXPECT_EQ(window.GetHandle(), nullptr);
        EXPECT_FALSE(fakeEngine().controllerAlive) << "the engine goes with the window";
        EXPECT_FALSE(fakeEngine().view);
        MSG message{};
        // Peeking does not wait, so the pass without the flag cannot hang. The message is looked
        // at only if there was one, and WM_QUIT must be there exactly when endLoop is true.
        EXPECT_EQ(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message == WM_QUIT, endLoop);
    }
}

TEST_F(HostWindow, EngineGetsTheMessagesFirst)
{
    fakeEngine().handledMessage = WM_CLOSE;
    fakeEngine().handledResult = 7;
    AppWindow window(project);
    ASSERT_TRUE(open(window));
    // The 7 is the fake's own result coming back through the window procedure, which shows that
    // its answer is returned unchanged.
    EXPECT_EQ(SendMessageW(window.GetHandle(), WM_CLOSE, 0, 0), 7);
    EXPECT_TRUE(IsWindow(window.GetHandle())) << "handled by the engine, not closed by the default";

    // The fake records this message but does not claim it, so the window goes on to its own
    // handling and asks for the font reload.
    SendMessageW(window.GetHandle(), WM_FONTCHANGE, 0, 0);
    EXPECT_EQ(fakeEngine().fontReloads, 1);
    EXPECT_NE(std::find(fakeEngine().messages.begin(), fakeEngine().messages.end(), unsigned(WM_FONTCHANGE)),
              fakeEngine().messages.end());
}

TEST_F(HostWindow, PlugInsAreRegisteredInOrderWithTheirOwnRegistrars)
{
    AppWindow window(project);
    ASSERT_TRUE(open(window));
    // The second text of each pair takes its name from the handle the plug-in received, so a
    // swapped registrar would show here as well as a wrong order.
    const std::vector<std::string> expected = {
        "registrar FileSelectionPlugin", "file selection with FileSelectionPlugin",
        "registrar LocalizationPlugin",  "localization with LocalizationPlugin",
        "registrar PrintingPlugin",      "printing with PrintingPlugin",
    };
    EXPECT_EQ(fakeEngine().calls, expected);
}

TEST_F(HostWindow, ViewThatCannotBeMadeFailsTheOpenAndLeavesNoWindow)
{
    fakeEngine().failCreate = true;
    // Declared outside the block so that the handle can still be tested after the window object is
    // gone.
    HWND handle = nullptr;
    {
        AppWindow window(project);
        EXPECT_FALSE(open(window));
        handle = window.GetHandle();
        EXPECT_TRUE(IsWindow(handle)) << "the hidden window goes with the object";
        EXPECT_FALSE(IsWindowVisible(handle));
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_TRUE(fakeEngine().calls.empty()) << "no plug-ins without an engine";
}

TEST_F(HostWindow, WindowClassLivesAsLongAsAnyWindowObject)
{
    // Finds out whether the class exists by trying to register the same name: a refusal with
    // ERROR_CLASS_ALREADY_EXISTS means it does.
    auto classExists = [] {
        WNDCLASSW probe{};
        probe.lpszClassName = L"VELOR_DERVO_WINDOW";
        probe.lpfnWndProc = DefWindowProcW;
        if (RegisterClassW(&probe) == 0)
            return GetLastError() == DWORD(ERROR_CLASS_ALREADY_EXISTS);
        // A probe that succeeds has registered the class itself, so it must be undone or the next
        // call would find it.
        UnregisterClassW(L"VELOR_DERVO_WINDOW", nullptr);
        return false;
    };
    {
        AppWindow first(project);
        ASSERT_TRUE(open(first));
        {
            AppWindow second(project);
            ASSERT_TRUE(open(second));
            // Destroys the second window while its object lives on to the end of the block, which
            // separates the life of the window from that of the object.
            Win32LayerWidget(second.GetHandle())->close();
            EXPECT_TRUE(classExists()) << "not unregistered when a window is destroyed";
        }
        EXPECT_TRUE(classExists()) << "the first object still lives";
    }
    EXPECT_FALSE(classExists());
}

// An object that emits and then deletes itself later (as the keychain's jobs do) must still
// see the queued calls posted to it before its deferred delete: the awaiting coroutine's
// wake-up is such a call.
TEST(HostLoop, QueuedCallsRunBeforeTheDeferredDeleteOfTheirReceiver)
{
    Win32LayerResetMessageQueue();
    auto* nesne = new QObject;
    bool cagrildi = false;
    // The steps run from inside the loop, because a deferred delete is tied to the loop level it
    // was asked from. Quitting waits for a further timer, which gives the queued call its turn
    // first.
    QTimer::singleShot(0, [&] {
        // Qt discards calls still queued for an object when it is deleted, so the flag would stay
        // false if the delete came first.
        QMetaObject::invokeMethod(nesne, [&] { cagrildi = true; }, Qt::QueuedConnection);
        nesne->deleteLater();
        QTimer::singleShot(0, [] { PostQuitMessage(0); });
    });
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    EXPECT_TRUE(cagrildi);
    Win32LayerResetMessageQueue();
}

// The program's icon read by the layer is the picture Qt's own ICO reader makes of it, every size;
// a file the layer does not read itself (no alpha, another depth, cut short) is left to Qt.
TEST(HostIcon, TheLayersReadingOfTheProgramIconIsQtsPixelForPixel)
{
    QFile file(QString::fromUtf8(VELOR_HOST_ICON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const QList<QImage> own = Win32LayerIconImages(data);
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "ico");
    QList<QImage> qt;
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        qt.append(image);
        // The first picture is read without a jump; the loop ends when the file has no further
        // one.
        if (!reader.jumpToNextImage()) break;
    }
    // An ASSERT, so that two empty lists cannot pass as equal and the indexing below stays in
    // range.
    ASSERT_EQ(qt.size(), 3) << "Qt's ICO reader is needed for this test";
    ASSERT_EQ(own.size(), qt.size());
    for (qsizetype i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(own[i].size(), qt[i].size());
        // One common format keeps a difference in storage from failing the test. Premultiplying
        // also turns fully transparent pixels to zero, whatever colour lies beneath them.
        EXPECT_EQ(own[i].convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  qt[i].convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Not read by the layer: opaque pixels only (the mask decides), 24-bit, a cut file, no file.
    QByteArray opaque = data;
    // An ICO file has a 6-byte header and 16-byte directory entries, with the picture's offset 12
    // bytes into its entry, so at byte 18 for the first. It is little-endian: bytes 0x36 0x00 give
    // 54. The two low bytes are enough for an offset below 65536.
    const qsizetype first = qsizetype(uchar(opaque[18])) | qsizetype(uchar(opaque[19])) << 8;
    // Skips the 40-byte bitmap header and clears the fourth byte, the alpha, of each of the 48 ×
    // 48 pixels.
    for (qsizetype p = first + 40 + 3; p < first + 40 + 48 * 48 * 4; p += 4) opaque[p] = 0;
    QByteArray depth24 = data;
    // Byte 14 of the bitmap header is the low byte of its bits per pixel.
    depth24[first + 14] = 24;
    // The length 4 is given because the text starts with a zero byte. It ends before the header's
    // picture count.
    for (const QByteArray& other : {opaque, depth24, data.left(data.size() - 100), QByteArray("\0\0\1\0", 4), QByteArray()})
        EXPECT_TRUE(Win32LayerIconImages(other).isEmpty());
}
