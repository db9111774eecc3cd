/*
 * Sets up the root widget in a fixed order: theme, translations, drag scrolling, then the
 * navigator with the login page on it. The signal for the end of a session leads back to a new
 * login page through the same navigator. The translators are kept in statics shared by the whole
 * process, so the language step can run again without piling them up. The waiting screen is
 * independent of all this and only centres a progress indicator.
 */
#include "myapp.h"

#include "library/belgeler/dosya.diyalogu.h"
#include "library/gezinme/const.h"
#include "library/gezinme/dairesel.gosterge.h"
#include "library/istek/httpislemler.h"
#include "library/gezinme/navigator.h"
#include "library/theme/corporate.theme.h"
#include "pages/sayfa.kayitlari.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVBoxLayout>

BeklemeEkrani::BeklemeEkrani(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("beklemeEkrani"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new DaireselGosterge(this), 0, Qt::AlignCenter);
}

QString MyApp::dilleriKur()
{
    // The first supported language among the user's preferences wins; Turkish when none is.
    QString secilen = QStringLiteral("tr_TR");
    for (const QString& dil : QLocale::system().uiLanguages()) {
        // Only the language part counts: "en-US" gives "en". With de-DE, en-US, tr-TR in that
        // order, German is passed over and English is chosen before Turkish is reached.
        const QString kod = dil.left(2).toLower();
        if (kod == QLatin1String("tr")) break;
        if (kod == QLatin1String("en")) {
            secilen = QStringLiteral("en_US");
            break;
        }
    }
    static QTranslator* ceviri = nullptr;
    static QTranslator* eksikler = nullptr;
    // A repeated call first takes out what the last one installed. With English chosen both stay
    // null, and Qt shows its built-in texts.
    for (QTranslator** t : {&ceviri, &eksikler}) {
        if (!*t) continue;
        QCoreApplication::removeTranslator(*t);
        delete *t;
        *t = nullptr;
    }
    if (secilen == QLatin1String("tr_TR")) {
        auto* t = new QTranslator(qApp);
        if (t->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(t);
            ceviri = t;
        } else {
            delete t;
        }
        // Installed last, so it is asked first; it answers only what the catalogue lacks.
        eksikler = DosyaDiyalogu::eksikCeviriler(qApp);
        QCoreApplication::installTranslator(eksikler);
    }
    return secilen;
}

MyApp::MyApp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MyApp"));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) CorporateTheme::apply(*app);
    // Before the first page is made, so that its controls find the translators installed.
    dilleriKur();
    enableDragScrollEverywhere();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    navigator_ = new Navigator(this);
    l->addWidget(navigator_);
    // The keyboard handed to the root (by the window or the engine's view) goes to the top route.
    setFocusProxy(navigator_);
    navigator_->pushRoute(girisSayfasiOlustur());
    oturumSonunaBagla(navigator_);
}

void MyApp::oturumSonunaBagla(Navigator* nav)
{
    // nav is the context object, so the connection ends with it and the lambda never touches a
    // deleted navigator.
    QObject::connect(&HttpIslemler::instance(), &HttpIslemler::oturumSonlandi, nav,
                     [nav] { nav->pushAndRemoveAll(girisSayfasiOlustur()); });
}
