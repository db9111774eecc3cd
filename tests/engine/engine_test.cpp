/*
 * Drives the engine's C interface and its C++ wrappers with small app libraries from the test data
 * folder. The helper create starts an app and captures what is printed meanwhile, and viewOf gives
 * the resulting view as a widget that the tests can inspect. A controller is a bare handle, so a
 * test that gets one destroys it itself at its end. Frames are drawn on later turns of the event
 * loop, which is why the frame test waits between its steps.
 */
#include "velor/engine_core.h"
#include "velor/view_controller.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The build has to define the macro as a string literal, because QStringLiteral accepts nothing
// else.
const QString kDataDir = QStringLiteral(ENGINE_TEST_DATA_DIR);


// The controller is null when the app could not be run, and stderrText then holds the reason.
// Nothing is destroyed when this struct goes away.
struct Created {
    VelorViewControllerRef controller = nullptr;
    QString stderrText;
};

Created create(const QString& appPath, std::vector<std::string> arguments = {})
{
    const std::wstring path = appPath.toStdWString();
    std::vector<const char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    // Braces zero the fields that are not set below. The properties hold bare pointers into path,
    // arguments and argv, which all end with this function, so they are good only during the
    // create call.
    VelorEngineProperties properties{};
    properties.assets_path = L"data\\assets";
    properties.icu_data_path = L"data\\icudtl.dat";
    properties.app_library_path = path.c_str();
    properties.entry_point_argc = static_cast<int>(argv.size());
    properties.entry_point_argv = argv.data();
    // GoogleTest allows one stderr capture at a time, so it is fetched right after the call. The
    // text no longer reaches the console, which is why tests add it to their failure messages.
    testing::internal::CaptureStderr();
    Created created;
    created.controller = VelorViewControllerCreate(1280, 720, &properties);
    created.stderrText = QString::fromStdString(testing::internal::GetCapturedStderr());
    return created;
}

QWidget* viewOf(VelorViewControllerRef controller)
{
    return static_cast<QWidget*>(VelorViewGetNativeWindow(VelorViewControllerGetView(controller)));
}

} // namespace

TEST(Engine, RunsTheAppInItsViewWithTheArgumentsAndReleasesEverythingOnDestroy)
{
    // Letters outside ASCII show that the arguments pass through as UTF-8, and two of them show
    // that their order is kept.
    auto created = create(kDataDir + QStringLiteral("/engine_test_app.so"), {"--yer=İstanbul", "ğüşiöç"});
    ASSERT_NE(created.controller, nullptr) << created.stderrText.toStdString();
    // QPointer turns null when the widget is deleted, so the check after the destroy call does not
    // touch freed memory.
    QPointer<QWidget> view = viewOf(created.controller);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->property("testAppArguments").toStringList(),
              (QStringList{QStringLiteral("--yer=İstanbul"), QStringLiteral("ğüşiöç")}));
    EXPECT_NE(view->findChild<QLabel*>(QStringLiteral("testAppLabel")), nullptr);
    EXPECT_EQ(view->size(), QSize(1280, 720));
    EXPECT_NE(qApp->property(velor::kApplicationProperty).value<QObject*>(), nullptr);

    VelorViewControllerDestroy(created.controller);
    EXPECT_FALSE(view);
    EXPECT_EQ(qApp->property(velor::kApplicationProperty).value<QObject*>(), nullptr);
}

TEST(Engine, AppThatCannotRunGivesNoControllerAndTheWrapperSaysSo)
{
    QTemporaryDir dir;
    QFile notALibrary(dir.filePath(QStringLiteral("app.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("this is no library");
    // Closing writes out the buffered text, so the loader meets a file with content that is not a
    // library.
    notALibrary.close();

    // Three ways to fail: no file, a file that cannot be loaded, and a library that loads but
    // lacks the entry function.
    const QString cases[] = {
        dir.filePath(QStringLiteral("missing.so")),
        dir.filePath(QStringLiteral("app.so")),
        kDataDir + QStringLiteral("/engine_test_noentry.so"),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        auto created = create(path);
        EXPECT_EQ(created.controller, nullptr);
        EXPECT_FALSE(created.stderrText.isEmpty());
    }

    // The host's wrapper, pointed at a folder without an app.
    testing::internal::CaptureStderr();
    velor::ViewController controller(100, 100, velor::EngineProject(dir.filePath(QStringLiteral("nothing")).toStdWString()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(controller.engine(), nullptr);
    EXPECT_EQ(controller.view(), nullptr);
    EXPECT_NE(said.find("Failed to create view controller.\n"), std::string::npos) << said;
}

TEST(Engine, RelativeAppPathIsTakenFromTheProgramFolderNotTheWorkingDirectory)
{
    // The test program lies beside data/engine_test_app.so; the working directory holds another app.
    QTemporaryDir workDir;
    // The two names keep the folders apart: only_here.so exists just in the working directory, so
    // loading it would prove that the wrong folder was searched.
    ASSERT_TRUE(QDir(workDir.path()).mkpath(QStringLiteral("data")));
    ASSERT_TRUE(QFile::copy(kDataDir + QStringLiteral("/engine_test_app.so"),
                            workDir.filePath(QStringLiteral("data/only_here.so"))));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));

    auto fromCwd = create(QStringLiteral("data\\only_here.so"));
    auto fromProgramFolder = create(QStringLiteral("data\\engine_test_app.so"));
    // Restored before the checks, so that the rest of the run does not work from a temporary
    // folder that is about to be removed.
    QDir::setCurrent(previous);

    EXPECT_EQ(fromCwd.controller, nullptr);
    EXPECT_NE(fromProgramFolder.controller, nullptr) << fromProgramFolder.stderrText.toStdString();
    VelorViewControllerDestroy(fromProgramFolder.controller);
    // Backslashes in the given path come out as forward slashes.
    EXPECT_EQ(velor::resolveFromProgramFolder(QStringLiteral("data\\app.so")),
              QCoreApplication::applicationDirPath() + QStringLiteral("/data/app.so"));
}

TEST(Engine, NextFrameCallbackRunsOnceAtTheNextFrameAlsoWhenTheViewIsHidden)
{
    auto created = create(kDataDir + QStringLiteral("/engine_test_app.so"));
    ASSERT_NE(created.controller, nullptr);
    VelorEngineRef engine = VelorViewControllerGetEngine(created.controller);
    // Without this wait the pending first frame would trigger the callback set below and spoil the
    // count.
    QTest::qWait(20); // the first frame is drawn with nobody waiting for it

    int calls = 0;
    velor::Engine wrapper(engine);
    wrapper.SetNextFrameCallback([&calls] { ++calls; });
    QTest::qWait(20);
    EXPECT_EQ(calls, 0) << "no frame was pending";

    // The view is never shown here. This redraw takes calls from 0 to 1 on a later turn; the
    // second one leaves it at 1, because the callback was used up.
    VelorViewControllerForceRedraw(created.controller);
    EXPECT_EQ(calls, 0) << "frames are drawn on a later turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 1000));
    VelorViewControllerForceRedraw(created.controller);
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
    VelorViewControllerDestroy(created.controller);
}

TEST(Engine, DpiOfAMonitor)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // For example, 96 logical dots at a pixel ratio of 1.5 give 144.
    const auto expected = static_cast<unsigned>(qRound(primary->logicalDotsPerInch() * primary->devicePixelRatio()));
    EXPECT_EQ(VelorGetDpiForMonitor(primary), expected);
    EXPECT_EQ(VelorGetDpiForMonitor(nullptr), expected) << "unknown monitors count as the primary one";
}

TEST(Engine, RegistrarIsOnePerPluginName)
{
    velor::EngineCore engine;
    // The engine handle is the address of the EngineCore, hence the cast. Asking again for "A"
    // must return the same pointer, and the registrar leads to the engine's own messenger.
    VelorPluginRegistrarRef a = VelorEngineGetPluginRegistrar(reinterpret_cast<VelorEngineRef>(&engine), "A");
    EXPECT_EQ(a, VelorEngineGetPluginRegistrar(reinterpret_cast<VelorEngineRef>(&engine), "A"));
    EXPECT_NE(a, VelorEngineGetPluginRegistrar(reinterpret_cast<VelorEngineRef>(&engine), "B"));
    EXPECT_EQ(velor::registrarMessenger(a), engine.messenger());
}

TEST(Engine, ViewGivenTheKeyboardHandsItToTheAppsTopmostShownChild)
{
    auto created = create(kDataDir + QStringLiteral("/engine_test_app.so"));
    ASSERT_NE(created.controller, nullptr) << created.stderrText.toStdString();
    QWidget* view = viewOf(created.controller);
    // The app's root, with the input it wants the keyboard in; then a child hidden on purpose.
    auto* root = new QWidget(view);
    auto* input = new QLineEdit(root);
    root->setFocusProxy(input);
    // Created last, so it lies on top of root; only its being hidden keeps it from getting the
    // keyboard.
    auto* hidden = new QLineEdit(view);
    hidden->hide();
    // Showing the view also shows root, which was never hidden explicitly, while the child hidden
    // above stays hidden.
    view->show();
    view->activateWindow();
    // Qt reports a focus widget only for the active window, so the check below needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));

    // The focus goes from the view to root, its topmost shown child, and from there through the
    // proxy to input.
    view->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), input);
    VelorViewControllerDestroy(created.controller);
}
