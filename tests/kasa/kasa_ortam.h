#pragma once

// The cash pages on a shown navigator against the fake server, driven like a user.
#include "kit/ortam.h"

#include "library/gezinme/const.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"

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
        // Pictures for a person to look at wear the program's looks.
        if (qEnvironmentVariableIsSet("VELOR_EKRAN_DIR")) CorporateTheme::apply(*qApp);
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

    // What a card of a list shows, read from its roles.
    struct Kart {
        QIcon ikon;
        QColor daire;  // the avatar's tint; invalid: the theme's
        QString baslik;
        QString altYazi;
        QString rozet;
        QString sag;  // the first text at the right (an amount)
        QColor sagRenk;
        bool soluk = false;
    };
    static Kart satir(ListeKartListesi* l, int i)
    {
        const QModelIndex x = l->model()->index(i, 0);
        Kart k{.ikon = x.data(ListeKartRol::Ikon).value<QIcon>(),
               .daire = x.data(ListeKartRol::IkonRengi).value<QColor>(),
               .baslik = x.data(ListeKartRol::Baslik).toString(),
               .altYazi = x.data(ListeKartRol::AltYazi).toString(),
               .rozet = x.data(ListeKartRol::Rozet).toString(),
               .soluk = x.data(ListeKartRol::Soluk).toBool()};
        for (const ListeKartSagOge& o : x.data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>())
            if (!o.metin.isEmpty()) {
                k.sag = o.metin;
                k.sagRenk = o.renk;
                break;
            }
        return k;
    }
    // Whether a card's icon is that glyph (the cash pages draw their glyphs in the brand colour).
    static bool ikonMu(const QIcon& ikon, const QString& ad)
    {
        return ikon.pixmap(24, 24).toImage() == Ikon::icon(ad, Tema::Palet::birincil, 24).pixmap(24, 24).toImage();
    }
    // A click on a row's text, clear of its end button.
    static void satiraTikla(ListeKartListesi* l, int i)
    {
        const QRect r = l->visualRect(l->model()->index(i, 0));
        testortam::satiraTikla(l, i, QPoint(80, r.height() / 2));
    }
    // Where a row's button at the right sits in the viewport, empty when it has none.
    static QRect eylemYeri(ListeKartListesi* l, int i)
    {
        const QModelIndex x = l->model()->index(i, 0);
        const QRect r = l->visualRect(x);
        const auto ogeler = x.data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>();
        const auto yer = l->kartDelegate()->yerlesim(r, x, l);
        for (int j = 0; j < ogeler.size() && j < yer.sagOgeler.size(); ++j)
            if (!ogeler[j].eylem.isEmpty()) return yer.sagOgeler[j].toRect();
        return {};
    }
    static void eylemeTikla(ListeKartListesi* l, int i)
    {
        const QRect r = eylemYeri(l, i);
        ASSERT_FALSE(r.isEmpty()) << "row " << i << " has no button";
        noktayaTikla(l, r.center());
    }
    // Whether a context menu opens on the row at all.
    bool menuAcilir(ListeKartListesi* l, int i)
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
