#pragma once

// The one test environment: every process-wide state reset, a local store in a temporary
// folder, an in-memory credential store, a fake server on 127.0.0.1 that is the one active
// address, and a shown navigator with one page ("ilkSayfa") that answers a session end with
// the login, as the program's root does. Alerts are answered through the
// navigator's top route like a user and recorded, and so is every loading overlay.
//
//   class CariServisi : public testortam::Ortam {};
//   TEST_F(CariServisi, ...) { veri("/Cari/CariListesi", "[]"); auto l = calistir(servis.veriListesi("")); ... }

#include "bekle.h"
#include "istek.tablosu.h"
#include "kullanici.h"
#include "sifirla.h"

#include "fakeserver.h"
#include "library/istek/sunucu.adresi.h"
#include "myapp.h"
#include "library/istek/httpislemler.h"
#include "library/istek/kimlik.deposu.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "library/istek/oturum.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace testortam {

class Ortam : public ::testing::Test {
protected:
    void SetUp() override
    {
        surecDurumunuSifirla();
        ASSERT_TRUE(dir.isValid());
        LocalStorage::instance().openAtForTests(dosya());
        depo = std::make_shared<BellekKimlikDeposu>();
        Oturum::setKimlikDeposu(depo);
        ASSERT_TRUE(server.start());
        SunucuAdresi::tekAdresAyarla(server.url());
        nav = std::make_unique<Navigator>();
        nav->resize(1000, 700);
        nav->show();
        auto* sayfa = new QWidget;
        sayfa->setObjectName(QStringLiteral("ilkSayfa"));
        nav->pushRoute(sayfa);
        MyApp::oturumSonunaBagla(nav.get());  // a session end shows the login, as in the program
        QObject::connect(nav.get(), &Navigator::routesChanged, nav.get(), [this] { gozcu.yuklemelereBak(); });
    }

    void TearDown() override
    {
        // Whatever a failed test left on screen goes with the navigator.
        nav.reset();
        QCoreApplication::processEvents();
        server.stop();
        surecDurumunuSifirla();
    }

    [[nodiscard]] QString dosya() const { return dir.filePath(QStringLiteral("ayarlar.ini")); }

    // A restart: memory forgotten, the store file opened anew and its opening step run.
    void yenidenBaslat()
    {
        LocalStorage::instance().sync();
        Oturum::bellegiSifirla();
        LocalStorage::instance().openAtForTests(dosya());
        ASSERT_TRUE(kosVoid(Oturum::acilisAdimi()));
    }

    // Runs a task to its end; a task that does not end fails the test.
    template<class T>
    T calistir(QCoro::Task<T> task, int ms = kBeklemeSiniri)
    {
        std::optional<T> s = kos(std::move(task), &gozcu, ms);
        EXPECT_TRUE(s.has_value()) << "the call did not complete";
        return s ? std::move(*s) : T{};
    }
    void calistir(QCoro::Task<void> task, int ms = kBeklemeSiniri)
    {
        EXPECT_TRUE(kosVoid(std::move(task), &gozcu, ms)) << "the call did not complete";
    }

    // Spins until kosul holds; alerts are answered with "Tamam".
    bool bekleyin(const std::function<bool()>& kosul, int ms = 20000) { return bekle(kosul, &gozcu, ms); }

    // The widget of that name once it is on screen (nothing when the time ran out).
    template<class T = QWidget>
    T* bekleBul(const QString& ad, int ms = 10000)
    {
        T* w = nullptr;
        bekleyin([&] { return (w = gorunen<T>(ad)) != nullptr; }, ms);
        return w;
    }
    template<class T = QWidget>
    T* bekleBul(const char* ad, int ms = 10000)
    {
        return bekleBul<T>(k(ad), ms);
    }

    // The user's clicks and typing (strict, see kullanici.h), by widget or by name once shown.
    static void tikla(QWidget* w, Qt::MouseButton tus = Qt::LeftButton) { testortam::tikla(w, tus); }
    void tikla(const QString& ad)
    {
        QWidget* w = bekleBul(ad);
        ASSERT_NE(w, nullptr) << ad.toStdString() << " is not on screen";
        testortam::tikla(w);
    }
    void tikla(const char* ad) { tikla(k(ad)); }
    static void yaz(QWidget* w, const QString& metin) { testortam::yaz(w, metin); }
    void yaz(const QString& ad, const QString& metin)
    {
        QWidget* w = bekleBul(ad);
        ASSERT_NE(w, nullptr) << ad.toStdString() << " is not on screen";
        testortam::yaz(w, metin);
    }
    void yaz(const char* ad, const QString& metin) { yaz(k(ad), metin); }

    // Presses the button of that name on the dialog on top once it is on screen (dialogs come
    // in on the next turn). Alerts are not answered meanwhile: the button may be an alert's own.
    static void basGorunce(const char* buton)
    {
        QPushButton* b = nullptr;
        ASSERT_TRUE(bekle([&] {
            QWidget* d = ustDialog();
            b = d ? d->findChild<QPushButton*>(k(buton)) : nullptr;
            return b && b->isVisible();
        })) << buton << " is not on screen";
        testortam::tikla(b);
    }
    // The same on the dialog named `dialog` once it is on top.
    void basDialogda(const QString& dialog, const QString& buton)
    {
        QPushButton* b = nullptr;
        ASSERT_TRUE(bekleyin([&] {
            QWidget* d = ustDialog(dialog);
            b = d ? d->findChild<QPushButton*>(buton) : nullptr;
            return b && b->isVisible();
        })) << dialog.toStdString() << ": " << buton.toStdString() << " is not on screen";
        testortam::tikla(b);
    }
    // Answers the confirmation on top with the named button; gives its title and text.
    std::pair<QString, QString> onayla(const char* buton = "onayla")
    {
        std::pair<QString, QString> metin;
        [&] {
            QPushButton* b = nullptr;
            ASSERT_TRUE(bekleyin([&] {
                QWidget* d = ustDialog("onay");
                b = d ? d->findChild<QPushButton*>(k(buton)) : nullptr;
                return b && b->isVisible();
            })) << "no confirmation with " << buton << " on screen";
            const Uyari u = uyariOku(nav->top());
            metin = {u.baslik, u.mesaj};
            testortam::tikla(b);
        }();
        return metin;
    }

    // The user's rights as the sign-in stores them.
    static void yetki(const char* json) { LocalStorage::instance().setString(Anahtar::yetkiJson, QString::fromUtf8(json)); }

    // Replies of the fake server; the path is given without "/api".
    static std::string api(const std::string& path) { return path.rfind("/api/", 0) == 0 ? path : "/api" + path; }
    void cevap(const std::string& path, FakeApiServer::Cevap c) { server.setReply(api(path), std::move(c)); }
    void veri(const std::string& path, const std::string& payload) { cevap(path, FakeApiServer::ok(payload)); }
    // An envelope status other than 1 that raises no alert, with a payload.
    void ret(const std::string& path, const std::string& payload = "null")
    {
        cevap(path, FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf(payload, 2)});
    }

    // The form of the one request that reached the path.
    Alanlar tekIstek(const std::string& path)
    {
        const auto istekler = server.requests(api(path));
        EXPECT_EQ(istekler.size(), 1u) << path;
        if (istekler.empty()) return {};
        return istekler.front().form;
    }

    // Whether a loading overlay came up since the last call.
    bool ortuGosterildi()
    {
        const bool var = !gozcu.gorulenYuklemeler.isEmpty();
        gozcu.gorulenYuklemeler.clear();
        return var;
    }

    // Each row: the call sends one request to its path with exactly these form fields, as a
    // form or without a body, with or without the loading overlay, and leaves nothing on screen.
    void istekSekilleri(const std::vector<IstekSatiri>& satirlar)
    {
        for (const IstekSatiri& s : satirlar) {
            SCOPED_TRACE(s.yol);
            server.clearRequests();
            gozcu.sifirla();
            veri(s.yol, s.cevap);
            s.cagri();
            const auto istekler = server.requests(api(s.yol));
            ASSERT_EQ(istekler.size(), 1u);
            EXPECT_EQ(istekler[0].form, s.alanlar);
            EXPECT_EQ(istekler[0].header("content-type").find("application/x-www-form-urlencoded") != std::string::npos,
                      s.form);
            if (!s.form) { EXPECT_TRUE(istekler[0].body.empty()); }
            EXPECT_EQ(server.requests().size(), 1u);  // and nothing else
            EXPECT_EQ(ortuGosterildi(), s.ortu);
            EXPECT_EQ(nav->depth(), 1);  // the overlay, when shown, is gone again
        }
    }

    // The one call of the API client, as the services make it.
    HttpSonuc cagir(const QString& path, std::optional<FormAlanlari> body = std::nullopt, IstekSecenekleri secenek = {})
    {
        return calistir(HttpIslemler::instance().httpMtd(path, std::move(body), secenek));
    }

    [[nodiscard]] QString sayfaAdi() const
    {
        QWidget* c = icerik(nav->top());
        return c ? c->objectName() : QString();
    }

    QTemporaryDir dir;
    FakeApiServer server;
    std::shared_ptr<BellekKimlikDeposu> depo;
    std::unique_ptr<Navigator> nav;
    Gozcu gozcu;
};

}  // namespace testortam
