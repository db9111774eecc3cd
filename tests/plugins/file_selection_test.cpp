/*
 * Drives the file selection plugin through its method channel, with a chooser of the tests' own in
 * place of one that asks a user. A test puts paths into `chosen`, sends `openFiles` and reads the
 * reply map; the chooser keeps the request it was given in `seen` and answers with those paths at
 * once. Both directions are covered that way: arguments turning into an OpenRequest, and paths
 * turning into names and bytes.
 */
#include "plugin_support.h"
#include "velor/file_selection.h"
#include "velor/file_selection_plugin.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using velor::file_selection::OpenRequest;

class FileSelection : public testing::Test {
protected:
    void SetUp() override
    {
        VelorFileSelectionPluginRegisterWithRegistrar(engine.registrar(QStringLiteral(VELOR_FILE_SELECTION_PLUGIN_NAME)));
        // The chooser is held outside the fixture and captures `this`, so TearDown has to take it
        // out before the fixture is gone.
        velor::file_selection::setChooser([this](QWidget*, const OpenRequest& request, auto done) {
            seen = request;
            done(chosen);
        });
    }
    void TearDown() override { velor::file_selection::setChooser(nullptr); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The path is copied out before `file` is destroyed, which closes it and flushes the bytes
        // for the plugin to read.
        return file.fileName();
    }

    QVariantMap open(const QVariantMap& arguments)
    {
        return call(engine, velor::file_selection::kChannel, QStringLiteral("openFiles"), arguments);
    }

    velor::EngineCore engine;
    QTemporaryDir dir;
    QStringList chosen;
    OpenRequest seen;
};

QVariantMap pictures(bool multiple)
{
    return {{QStringLiteral("multiple"), multiple},
            {QStringLiteral("title"), QStringLiteral("Fotoğraf seç")},
            {QStringLiteral("filters"),
             QVariantList{QVariantMap{{QStringLiteral("label"), QStringLiteral("Resimler")},
                                      {QStringLiteral("extensions"), QStringList{QStringLiteral("jpg"), QStringLiteral("png")}}}}}};
}

} // namespace

TEST_F(FileSelection, ChosenFilesComeBackWithNamesAndBytes)
{
    // The text has 16 characters, so length 17 takes in the literal's closing zero. With the lone
    // 0x89 in front, the bytes survive only if nothing treats them as text.
    const QByteArray first("\x89PNG\r\n\x1a\n birinci", 17);
    chosen = {write(QStringLiteral("ön yüz.png"), first), write(QStringLiteral("arka.jpg"), "ikinci")};

    const QVariantMap reply = open(pictures(true));
    ASSERT_EQ(status(reply), QStringLiteral("success"));
    const QVariantList files = reply.value(QStringLiteral("value")).toList();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("ön yüz.png"));
    EXPECT_EQ(files[0].toMap().value(QStringLiteral("bytes")).toByteArray(), first);
    EXPECT_EQ(files[1].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("arka.jpg"));
    EXPECT_EQ(files[1].toMap().value(QStringLiteral("bytes")).toByteArray(), QByteArray("ikinci"));

    EXPECT_TRUE(seen.multiple);
    EXPECT_EQ(seen.title, QStringLiteral("Fotoğraf seç"));
    // Label and extensions are joined into one Qt name filter, each extension given a `*.` in
    // front.
    EXPECT_EQ(seen.nameFilters, QStringList{QStringLiteral("Resimler (*.jpg *.png)")});
}

TEST_F(FileSelection, OneFileModeCancelAndUnreadableFiles)
{
    struct Case {
        const char* name;
        bool multiple;
        QStringList chosen;
        QString status;
        int files;
    };
    const QString a = write(QStringLiteral("a.xlsx"), "a");
    const QString b = write(QStringLiteral("b.xlsx"), "b");
    // A single-file request keeps one file even if the chooser hands over two. A cancel is a
    // success with an empty list, while a path that cannot be read fails the call; that reply has
    // no list, so its count is 0 too.
    const Case cases[] = {
        {"one file asked, two given", false, {a, b}, QStringLiteral("success"), 1},
        {"cancelled", true, {}, QStringLiteral("success"), 0},
        {"file gone", false, {dir.filePath(QStringLiteral("yok.xlsx"))}, QStringLiteral("error"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen = c.chosen;
        const QVariantMap reply = open(pictures(c.multiple));
        EXPECT_EQ(status(reply), c.status);
        EXPECT_EQ(reply.value(QStringLiteral("value")).toList().size(), c.files);
    }
}

TEST_F(FileSelection, UnknownMethodIsNotImplemented)
{
    // An unknown method still has to be answered: silence would show up here as `timeout`.
    EXPECT_EQ(status(call(engine, velor::file_selection::kChannel, QStringLiteral("saveFile"))),
              QStringLiteral("notImplemented"));
}
