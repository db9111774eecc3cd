/*
 * Gives the invoice tests a shared fixture and two builders for sample records. Before each test
 * the fixture swaps the global picker functions for coroutines that read its own members, and
 * afterwards it puts the old ones back. A test therefore sets the answer first, drives the page,
 * then checks the recorded calls.
 */
#pragma once

// The invoice pages on a shown navigator against the fake server, driven like a user; the
// account and stock pickers are stand-ins that answer what the test set.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/bicim/islemler.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/textbox.widget.h"

#include <QListView>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace faturaortam {

using namespace testortam;

class FaturaOrtami : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        nav->resize(1280, 800);
        eskiCari_ = SayfaBaglantilari::cariSec;
        eskiStok_ = SayfaBaglantilari::stokSec;
        // The lambda captures this and reads secilecekCari when called, so a test may change the
        // answer between two picks.
        SayfaBaglantilari::cariSec = [this]() -> QCoro::Task<std::optional<EntCari>> {
            ++cariSecimi;
            co_return secilecekCari;
        };
        SayfaBaglantilari::stokSec = [this](QString aranan) -> QCoro::Task<std::optional<QList<EntStok>>> {
            stokAramalari.append(aranan);
            co_return secilecekStoklar;
        };
        // Full rights are only the default; a test can call yetki again with narrower ones before
        // opening its page.
        yetki(R"({"tamYetki":true})");
        veri("/Kur/Usd", R"({"ok":true,"kur":41.37,"tarih":"16.12.2025"})");
    }
    void TearDown() override
    {
        SayfaBaglantilari::cariSec = eskiCari_;
        SayfaBaglantilari::stokSec = eskiStok_;
        Ortam::TearDown();
    }

    bool snackGeldi(const QString& metin)
    {
        // Compares the whole text, so a message that merely contains metin does not count.
        return bekleyin([&] { return snackMetni() == metin; }, 5000);
    }

    // Left unset, both pickers answer nullopt, which for stock differs from an empty list.
    std::optional<EntCari> secilecekCari;
    std::optional<QList<EntStok>> secilecekStoklar;
    int cariSecimi = 0;
    QStringList stokAramalari;

private:
    decltype(SayfaBaglantilari::cariSec) eskiCari_;
    decltype(SayfaBaglantilari::stokSec) eskiStok_;
};

inline EntCari ornekCari(qint64 id, const char* unvan, std::optional<qint64> liste = std::nullopt)
{
    EntCari c;
    c.id = id;
    c.unvan = QString::fromUtf8(unvan);
    c.fiyatListeId = liste;
    return c;
}

// With id 5 the code becomes "STK-5"; leaving doviz out makes a lira card, while 2 marks a dollar
// one.
inline EntStok ornekStok(qint64 id, const char* ad, double fiyat, std::optional<qint64> doviz = std::nullopt)
{
    EntStok s;
    s.id = id;
    s.stokAdi = QString::fromUtf8(ad);
    s.stokKodu = QStringLiteral("STK-%1").arg(id);
    s.birimAdi = QStringLiteral("Adet");
    s.tanimliFiyat = fiyat;
    s.dovizId = doviz;
    s.kdvOrani = 20;
    return s;
}

}  // namespace faturaortam
