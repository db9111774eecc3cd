#include "plugin_support.h"
#include "velor/localization_plugin.h"

#include <gtest/gtest.h>

// The test runs with LANG=tr_TR.UTF-8 and LANGUAGE=tr_TR:en_US (see CMakeLists.txt).
TEST(Localization, DISABLED_SystemLocalesAsLanguageTagsPreferredFirst)
{
    velor::EngineCore engine;
    VelorLocalizationPluginRegisterWithRegistrar(engine.registrar(QStringLiteral(VELOR_LOCALIZATION_PLUGIN_NAME)));
    const QVariantMap reply = call(engine, "velor/localization", QStringLiteral("getSystemLocales"));
    ASSERT_EQ(status(reply), QStringLiteral("success"));
    const QStringList tags = reply.value(QStringLiteral("value")).toStringList();
    ASSERT_FALSE(tags.isEmpty());
    EXPECT_EQ(tags.first(), QStringLiteral("tr-TR"));
    EXPECT_TRUE(tags.contains(QStringLiteral("en-US"))) << tags.join(QLatin1Char(',')).toStdString();
    for (const QString& tag : tags)
        EXPECT_FALSE(tag.contains(QLatin1Char('_'))) << tag.toStdString();
    QStringList unique = tags;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}
