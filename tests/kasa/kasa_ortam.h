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

using testortam::icerik;

// Texts of these tests carry Turkish letters.
inline QString k(const char* a) { return QString::fromUtf8(a); }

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

    static void yetki(const char* json) { LocalStorage::instance().setString(QString::fromLatin1(Anahtar::yetkiJson), k(json)); }

    template <class T = QWidget>
    T* bul(const QString& ad) const
    {
        for (int i = static_cast<int>(nav->routes().size()) - 1; i >= 0; --i) {
            QWidget* r = nav->routes()[i];
            if (r->objectName() == ad) return qobject_cast<T*>(r);
            if (auto* w = r->findChild<T*>(ad)) return w;
        }
        return nullptr;
    }
    static void tikla(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    static void yaz(QLineEdit* e, const QString& metin)
    {
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // Key clicks know ASCII only; other letters arrive as typed text.
        bool ascii = true;
        for (QChar c : metin) ascii = ascii && c.unicode() < 128;
        if (ascii) QTest::keyClicks(e, metin);
        else QTest::sendKeyEvent(QTest::KeyAction::Click, e, Qt::Key_unknown, metin, Qt::NoModifier);
    }
    bool bekleyin(const std::function<bool()>& kosul, int ms = 20000) { return testortam::bekle(kosul, &gozcu, ms); }
    void dur(int ms = 150)
    {
        QElapsedTimer t;
        t.start();
        testortam::bekle([&] { return t.elapsed() > ms; }, &gozcu);
    }

    [[nodiscard]] QString snackMetni() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->mesaj() : QString();
    }
    [[nodiscard]] QColor snackRengi() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->renk() : QColor();
    }

    // The content of the named dialog route, wherever it sits (a loading overlay may be above it).
    [[nodiscard]] QWidget* ustDialog(const char* ad) const
    {
        for (QWidget* r : nav->routes()) {
            QWidget* c = icerik(r);
            if (c && c->objectName() == k(ad)) return c;
        }
        return nullptr;
    }
    // Answers the confirmation on top with the named button; returns its title and text.
    std::pair<QString, QString> onayla(const char* buton = "onayla")
    {
        EXPECT_TRUE(bekleyin([&] { return ustDialog("onay") != nullptr; }));
        QWidget* o = ustDialog("onay");
        if (!o) return {};
        std::pair<QString, QString> metin{o->findChild<QLabel*>(k("baslik"))->text(), o->findChild<QLabel*>(k("mesaj"))->text()};
        tikla(o->findChild<QPushButton*>(k(buton)));
        return metin;
    }

    // A row's texts as the list shows them.
    static const KasaSatir& satir(KasaListesi* l, int i) { return l->satirModeli()->satirlar().at(i); }
    static void satiraTikla(KasaListesi* l, int i)
    {
        const QRect r = l->visualRect(l->satirModeli()->index(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 80, r.center().y()));
    }
    static void eylemeTikla(KasaListesi* l, int i)
    {
        const QRect r = l->eylemYeri(i);
        ASSERT_FALSE(r.isEmpty()) << "row " << i << " has no button";
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Right click on a row and the named entry of the menu it opens.
    bool menudenSec(KasaListesi* l, int i, const QString& metin)
    {
        const QRect r = l->visualRect(l->satirModeli()->index(i));
        QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), l->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(l->viewport(), &e);
        if (!bekleyin([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 3000)) return false;
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* a : m->actions()) {
            if (a->text() == metin) {
                m->close();
                a->trigger();
                return true;
            }
        }
        m->close();
        return false;
    }
    // Whether a context menu opens on the row at all.
    bool menuAcilir(KasaListesi* l, int i)
    {
        const QRect r = l->visualRect(l->satirModeli()->index(i));
        QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), l->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(l->viewport(), &e);
        dur(100);
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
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
