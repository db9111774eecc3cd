/*
 * Lists the transfers between registers as cards made from the server's JSON objects, and lets
 * writers add a transfer or undo one. virmanSatiri() turns an object into texts both for the card
 * and for the undo question, so the two describe a transfer alike. New transfers are entered in
 * KasaVirmanDialog, and the list is loaded again only when that reports a save. An undo is handed
 * to onaylaVeYap together with its question and the server call.
 */
#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/yuzen.dugme.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.virman.dialog.h"
#include "pages/kasa/kasa.virmanlari.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

// --- the list

KasaVirmanlari::KasaVirmanlari(QWidget* parent)
    : ListeSayfasi<JsonNesne>(QStringLiteral("Kasalar Arası Aktarım"), parent), yazar_(Yetkiler::yazar(u"kasa"))
{
    setObjectName(QStringLiteral("kasaVirmanlari"));
    aramasiz();
    kartlar([yazar = yazar_](const JsonNesne& o) { return kart(o, yazar); });
    liste()->setObjectName(QStringLiteral("virmanListesi"));

    KasaListe::baslikKur(this, QStringLiteral("swap_horiz"), QStringLiteral("Kasalar arası aktarımlar"),
                         QStringLiteral("Bankadan nakit çekme, nakdi bankaya yatırma, kredi kartı borcunu bankadan ödeme gibi "
                                        "işlemler."));

    yukleyici([] { return KasaServis().virmanListesi(); });
    setBosGorunum(QStringLiteral("Henüz aktarım yok."), QStringLiteral("swap_horiz"));
    if (yazar_) {
        // Compares with the key that kart() gives the undo button; change both together.
        eylemde = [this](const JsonNesne& o, const QString& eylem) {
            if (eylem == QStringLiteral("geriAl")) _geriAl(o);
        };
        silinecek = [this](const JsonNesne& o) { _geriAl(o); };
        satirMenusu = [this](const JsonNesne& o) {
            // The object is captured by value, so the entry keeps the transfer it was opened on
            // even if the list changes.
            return QList<SatirMenuOgesi>{{QStringLiteral("Geri al"), QStringLiteral("undo"), true, [this, o] { _geriAl(o); }}};
        };
        auto* yeni = new YuzenDugme(QStringLiteral("Yeni Aktarım"), QStringLiteral("swap_horiz"), this);
        yeni->setObjectName(QStringLiteral("yeniAktarim"));
        yeni->birakYer(liste());
        connect(yeni, &QPushButton::clicked, this, [this] { _yeni(); });
    }
}

ListeKartListesi* KasaVirmanlari::liste() const
{
    // Unchecked cast: it relies on kartlar() having run first, as it does in the constructor.
    return static_cast<ListeKartListesi*>(gorunum());
}

KartGorunumu KasaVirmanlari::kart(const JsonNesne& o, bool yazar)
{
    const VirmanSatiri v = virmanSatiri(o);
    QList<ListeKartSagOge> sag{KasaListe::tutarOgesi(v.tutar, Tema::Palet::metin)};
    if (yazar) sag.append(KasaListe::eylemOgesi(QStringLiteral("undo"), Tema::Palet::tehlike, QStringLiteral("Geri al"), QStringLiteral("geriAl")));
    KartGorunumu g;
    g.ikon = Ikon::icon(QStringLiteral("swap_horiz"), Tema::Palet::birincil, 24);
    g.baslik = v.baslik;
    g.altYazi = v.altYazi;
    g.sagOgeler = sag;
    g.ikonRengi = Tema::Palet::transfer;
    return g;
}

Kit::Gorev KasaVirmanlari::_yeni()
{
    // The answer is also false when the registers could not be loaded or there are fewer than two;
    // nothing was booked then, so no reload is needed.
    const bool kaydedildi = co_await KasaVirmanDialog::ac(this);
    if (kaydedildi) yukle();
}

// Taken by value, so the coroutine owns the object while it waits for the user.
Kit::Gorev KasaVirmanlari::_geriAl(JsonNesne virman)
{
    // The handlers are set for writers only; this stops a call that arrives any other way.
    if (!yazar_) co_return;
    const VirmanSatiri v = virmanSatiri(virman);
    OnayliIslem geriAl{.baslik = v.soruBaslik,
                       .mesaj = v.soruMetni,
                       .onayMetni = QStringLiteral("Geri al"),
                       .islem = [no = v.no] { return KasaServis().virmanSil(no); },
                       .basariMetni = QStringLiteral("Aktarım geri alındı.")};
    co_await onaylaVeYap(std::move(geriAl));
}
