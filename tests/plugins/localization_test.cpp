/*
 * Checks that the localization plugin reports the system's languages as tags, the preferred one
 * first. The one test plays two parts, told apart by an environment variable: the parent starts
 * this same program again and judges its exit and output, the child asks the plugin and checks the
 * reply.
 */
#include "plugin_support.h"
#include "velor/localization_plugin.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Qt reads the system locale once per process, so the checks run in a child of this program
// started with a Turkish-first environment, however the test itself was started.
constexpr auto cocukIsareti = "VELOR_LOCALIZATION_CHILD";

} // namespace

TEST(Localization, SystemLocalesAsLanguageTagsPreferredFirst)
{
    if (qEnvironmentVariable(cocukIsareti) != QLatin1String("1")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES outrank LANG, so an inherited value would hide the Turkish one.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("tr_TR:en_US"));
        env.insert(QString::fromLatin1(cocukIsareti), QStringLiteral("1"));
        QProcess cocuk;
        cocuk.setProcessEnvironment(env);
        cocuk.setProcessChannelMode(QProcess::MergedChannels);
        // The filter repeats this test's own name and must follow any renaming.
        cocuk.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=Localization.SystemLocalesAsLanguageTagsPreferredFirst")});
        ASSERT_TRUE(cocuk.waitForFinished(60000));
        const QByteArray cikti = cocuk.readAll();
        EXPECT_EQ(cocuk.exitStatus(), QProcess::NormalExit) << cikti.constData();
        EXPECT_EQ(cocuk.exitCode(), 0) << cikti.constData();
        // A filter that matches nothing also exits with 0 by default, so the count of passed tests
        // is checked as well.
        EXPECT_TRUE(cikti.contains("[  PASSED  ] 1 test")) << cikti.constData();
        return;
    }

    velor::EngineCore engine;
    VelorLocalizationPluginRegisterWithRegistrar(engine.registrar(QStringLiteral(VELOR_LOCALIZATION_PLUGIN_NAME)));
    const QVariantMap reply = call(engine, "velor/localization", QStringLiteral("getSystemLocales"));
    ASSERT_EQ(status(reply), QStringLiteral("success"));
    const QStringList tags = reply.value(QStringLiteral("value")).toStringList();
    ASSERT_FALSE(tags.isEmpty());
    EXPECT_EQ(tags.first(), QStringLiteral("tr-TR")) << tags.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(tags.contains(QStringLiteral("en-US"))) << tags.join(QLatin1Char(',')).toStdString();
    for (const QString& tag : tags)
        EXPECT_FALSE(tag.contains(QLatin1Char('_'))) << tag.toStdString();
    QStringList unique = tags;
    // removeDuplicates returns how many entries it dropped, so 0 means each language was listed
    // once.
    EXPECT_EQ(unique.removeDuplicates(), 0);
}
