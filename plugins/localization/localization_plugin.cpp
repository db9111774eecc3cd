// The system's locales, preferred first, on the channel "velor/localization", method
// "getSystemLocales": a list of language tags such as "tr-TR".
#include "velor/localization_plugin.h"
#include "velor/messenger.h"

#include <QLocale>
#include <QStringList>

// Without a messenger nothing is registered. The handler captures no state and asks the system
// again on each call, so a reply reflects the locales at that moment.
void VelorLocalizationPluginRegisterWithRegistrar(VelorPluginRegistrarRef registrar)
{
    velor::Messenger* messenger = velor::registrarMessenger(registrar);
    if (!messenger)
        return;
    velor::setMethodHandler(messenger, QStringLiteral("velor/localization"),
                            [](const velor::MethodCall& call, velor::Messenger::Reply reply) {
                                if (call.method != QLatin1String("getSystemLocales")) {
                                    reply(velor::notImplementedReply());
                                    return;
                                }
                                QStringList tags;
                                // The loop works on a copy of each tag and keeps the order given,
                                // so the preferred language stays first.
                                for (QString tag : QLocale::system().uiLanguages()) {
                                    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
                                    // Checked after the replacement: "tr_TR" and "tr-TR" count as
                                    // one tag, kept at its first position.
                                    if (!tag.isEmpty() && !tags.contains(tag))
                                        tags << tag;
                                }
                                reply(velor::successReply(tags));
                            });
}
