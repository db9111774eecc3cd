#pragma once

// The cash pages on a shown navigator against the fake server, driven like a user.
#include "kit/ortam.h"

#include "library/classes/const.h"
#include "library/classes/localstorage.h"
#include "library/classes/showdialogs.h"
#include "library/classes/snackbar.h"
#include "pages/kasa/kasa.liste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace kasaortam {

using namespace testortam;

// Paths of the cash screens' requests.
inline const std::string kKasalar = "/api/Kasa/KasaListesi";
inline const std::string kHareketler = "/api/Kasa/HareketListesi";
inline const std::string kKaydet = "/api/Kasa/KasaEkleGuncelle";
inline const std::string kSil = "/api/Kasa/KasaSil";
inline const std::string kVirman = "/api/Kasa/VirmanKaydet";
inline const std::string kVirmanlar = "/api/Kasa/VirmanListesi";
inline const std::string kTahsilat = "/api/Kasa/Tahsilat";
inline const std::string kOdeme = "/api/Kasa/Odeme";
inline const std::string kKur = "/api/Kur/Usd";

// The four ways a save can fail, and what the user should see of each.
struct Ariza {
    const char* ad;
    FakeApiServer::Cevap cevap;
    const char* gorulen;  // part of the alert's text; "" when any alert will do
};
inline std::vector<Ariza> arizalar()
{
    return {
        {"HTTP 500", FakeApiServer::http(500, "boom", "text/plain"), ""},
        {"HTTP 503", FakeApiServer::http(503, "", "text/plain"), ""},
        {"HTTP 400 with a message", FakeApiServer::fail(400, "Kasa kilitli."), "Kasa kilitli."},
        {"dropped connection", FakeApiServer::koptu(), ""},
    };
}

class KasaOrtami : public testortam::Ortam {
protected:
    void SetUp() override
    {
        testortam::Ortam::SetUp();
        nav->resize(1280, 800);
        nav->activateWindow();
    }
    // F5 where the user is: on the focused list of the page.
    static void f5(QWidget* w)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F5);
    }

    void dur(int ms = 150)
    {
        QElapsedTimer t;
        t.start();
        testortam::bekle([&] { return t.elapsed() > ms; }, &gozcu);
    }

    // A row's texts as the list shows them.
    static const KasaSatir& satir(KasaListesi* l, int i) { return l->satirModeli()->satirlar().at(i); }
    // A click on a row's text, clear of its end button.
    static void satiraTikla(KasaListesi* l, int i)
    {
        const QRect r = l->visualRect(l->satirModeli()->index(i));
        testortam::satiraTikla(l, i, QPoint(80, r.height() / 2));
    }
    static void eylemeTikla(KasaListesi* l, int i)
    {
        const QRect r = l->eylemYeri(i);
        ASSERT_FALSE(r.isEmpty()) << "row " << i << " has no button";
        noktayaTikla(l, r.center());
    }
    // Whether a context menu opens on the row at all.
    bool menuAcilir(KasaListesi* l, int i)
    {
        satiraSagTikla(l, i);
        dur(100);
        QMenu* m = acikMenu();
        if (m) m->close();
        return m != nullptr;
    }
    // Saves a picture of w when VELOR_EKRAN_DIR is set (for a person to look at).
    static void resim(QWidget* w, const QString& ad)
    {
        const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
        if (dizin.isEmpty() || !w) return;
        w->grab().save(dizin + QLatin1Char('/') + ad + QStringLiteral(".png"));
    }
};

}  // namespace kasaortam
