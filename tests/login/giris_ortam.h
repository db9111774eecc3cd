#pragma once

// The login screen on a shown navigator, against the fake server, driven like a user.
#include "kit/ortam.h"

#include "library/json/json.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/istek/sunucu.adresi.h"
#include "library/widgets/textbox.widget.h"
#include "pages/giris/giris.ayarlar.h"
#include "pages/giris/giris.parcalari.h"
#include "pages/giris/giris.sayfasi.h"

#include <QCheckBox>
#include <algorithm>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

namespace girisortam {

using namespace testortam;

inline const std::string kGiris = "/api/noauth/girisyap";
inline const std::string kYenile = "/api/noauth/tokenyenile";
inline const std::string kAyarlar = "/api/Ayar/AyarlariGetir";

inline std::string girisCevabi(const std::string& token, const std::string& yenileme)
{
    return "{\"token\":\"" + token + "\",\"yenileme\":\"" + yenileme
        + "\",\"lisans\":{\"sistem\":false},\"kullanici\":{\"id\":7,\"kullaniciAdi\":\"depo\",\"kullaniciSifre\":\"gizli\","
          "\"yetkiJson\":\"{\\\"moduller\\\":{\\\"kasa\\\":1}}\"}}";
}

class GirisTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        SunucuAyarlari::setAlanAdi(QStringLiteral("invalid"));  // company addresses never resolve
        server.setReply(kAyarlar, FakeApiServer::ok("[]"));
        server.setReply("/api/Dashboard/Ozet", FakeApiServer::ok("{}"));  // the home shell's first call
        server.setReply(kGiris, FakeApiServer::ok(girisCevabi("ERISIM-1", "YENILEME-1")));
        server.setReply(kYenile, FakeApiServer::ok(girisCevabi("ERISIM-2", "YENILEME-2")));
    }

    // A fresh login screen as the only route, as the root or a sign-out leaves it.
    GirisSayfasi* girisAc()
    {
        auto* g = new GirisSayfasi;
        nav->pushAndRemoveAll(g);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        return g;
    }

    // The login page wherever it sits (alerts and overlays may be above it).
    GirisSayfasi* giris() const
    {
        for (QWidget* r : nav->routes()) {
            if (auto* g = qobject_cast<GirisSayfasi*>(icerik(r))) return g;
        }
        return nullptr;
    }
    static QLineEdit* kutu(const char* ad)
    {
        auto* t = bul<TextBoxWidget>(ad);
        return t ? t->lineEdit() : nullptr;
    }
    bool anasayfadaMi() const
    {
        QWidget* c = icerik(nav->top());
        return nav->depth() == 1 && c && c->objectName() == QLatin1String("anasayfa");
    }
    // Alerts of the sign-in itself (the home shell may add its own once it is shown).
    int girisUyarilari() const
    {
        return int(std::count_if(gozcu.uyarilar.begin(), gozcu.uyarilar.end(),
                                 [](const Uyari& u) { return u.baslik == QLatin1String("Uyarı"); }));
    }
};

}  // namespace girisortam
