/*
 * Keeps one quote's state while it is edited and runs its server calls as coroutines. A page
 * either hands the result of getir() to yuklendi() or starts a blank quote with
 * yeniTeklifHazirla(). Edits that touch amounts change the members first and then call
 * detayListele(), which recomputes through TeklifHesap and emits degisti(); other edits emit
 * degisti() alone. The rate lives twice, as the number in teklif_.dovizKuru and as the box's text
 * in kurMetni_, and the two may differ while the user types.
 */
#include "pages/teklifler/teklif.ekle.guncelle.durum.h"

#include "library/bicim/islemler.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/bicim/tutar.okuma.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/ayar/servis.ayar.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "library/theme/tema.renk.h"
#include "pages/teklifler/teklif.hesap.h"

#include <QDateTime>

using namespace TeklifHesap;

namespace {

// A key that was never stored gives an empty string, so callers cannot tell it from a stored empty
// value.
QString yerel(const char* anahtar)
{
    return LocalStorage::instance().getString(QString::fromLatin1(anahtar)).value_or(QString());
}

// Sent on its own: the page may close before the answer comes.
Kit::Gorev ayarGonder(QString anahtar, QString deger)
{
    // Key and value come in by value because the coroutine's frame has to own them once the caller
    // has moved on.
    AyarServis::Ayarlar a;
    a.insert(anahtar, deger);
    co_await AyarServis().kaydet(std::move(a), false);
}

// A free function with by-value arguments: it touches no member, so the load does not depend on
// the editor object still being there.
QCoro::Task<TeklifEkleGuncelleDurum::Yuklenen> teklifGetir(qint64 id, qint64 musteriId, bool kopya)
{
    TeklifEkleGuncelleDurum::Yuklenen y;
    TeklifServis servis;
    y.teklif = co_await servis.getirID(id);
    y.detaylar = co_await servis.detaylariGetir(id);
    // A copy starts without a customer, so none is fetched for it. A quote that came back without
    // an id is refused by yuklendi() anyway.
    if (!kopya && y.teklif.id) {
        y.cari = co_await CariServis().cariGetirID(musteriId);
        y.cariYuklendi = true;
    }
    co_return y;
}

// The indexes 0 to n-1, so 3 lines give 0, 1, 2.
QList<int> hepsi(qsizetype n)
{
    QList<int> l;
    for (int i = 0; i < n; ++i) l.append(i);
    return l;
}

}  // namespace

// A missing quote or id becomes 0, which makes yuklenecek() false. The write permission is read
// once here and holds for the object's whole life.
TeklifEkleGuncelleDurum::TeklifEkleGuncelleDurum(std::optional<EntTeklif> teklif, bool kopya, QObject* parent)
    : QObject(parent),
      yazar_(Yetkiler::yazar(u"teklif")),
      id_(teklif ? teklif->id.value_or(0) : 0),
      musteriId_(teklif ? teklif->musteriId.value_or(0) : 0),
      kopya_(kopya)
{
    // A new quote starts in dollars; yuklendi() replaces this with the loaded quote's currency.
    teklif_.dovizTuru = 2;
    onEk_ = yerel(Anahtar::fisNoOnEk);
    // The stored prefix counts as already sent, so fisNoOnEkiniGonder() stays idle until it is
    // changed.
    gonderilenOnEk_ = onEk_;
}

QString TeklifEkleGuncelleDurum::baslik() const
{
    const QString unvan = cari_.unvan.value_or(QString());
    return unvan.isEmpty() ? QStringLiteral("Teklif Oluştur") : unvan;
}

// A copy shows the note too, because kopyala() has set its id to 0.
QString TeklifEkleGuncelleDurum::fisNo() const
{
    const qint64 id = teklif_.id.value_or(0);
    return id < 1 ? QStringLiteral("Kayıttan sonra otomatik atanır") : onEk_ + QString::number(id);
}

QString TeklifEkleGuncelleDurum::fiyatListesiNotu() const
{
    const qint64 cariListesi = cari_.fiyatListeId.value_or(0);
    return cariListesi > 0 && seciliListeId_ == cariListesi ? QStringLiteral("Müşterinin varsayılan listesi")
                                                            : QStringLiteral("Eklenen kalemlerin fiyatı bu listeden gelir");
}

// Changes only the text, not teklif_.dovizKuru, and leaves kurYazimi_ alone, since that counter
// stands for the user's own typing.
void TeklifEkleGuncelleDurum::kurYaz(const QString& metin)
{
    kurMetni_ = metin;
    Q_EMIT kurYazildiMetin(metin);
}

// ---------------------------------------------------------------------------------------------
// Opening

void TeklifEkleGuncelleDurum::yeniTeklifHazirla()
{
    teklif_.kdvAlanlariGozuksun = true;
    if (!teklif_.eklemeTarihi) teklif_.eklemeTarihi = Tarih(QDateTime::currentDateTime());
    // The stored rate is parsed with a decimal point: "34.5" becomes the rate, while "34,5" does
    // not parse, so it is shown as it is and dovizKuru stays unset.
    const QString kur = yerel(Anahtar::sonUsdKur);
    if (!kur.isEmpty()) {
        bool ok = false;
        const double d = kur.toDouble(&ok);
        if (ok) teklif_.dovizKuru = d;
        kurYaz(ok ? Tutar::yaz(d) : kur);
    }
    // Only unset terms get the default; terms that are set but empty are kept.
    if (!teklif_.fisAciklama) teklif_.fisAciklama = yerel(Anahtar::varsayilanSartlar);
}

// Not a coroutine itself: it passes the members on as copies and returns the task, so nothing in
// that task refers back to this object.
QCoro::Task<TeklifEkleGuncelleDurum::Yuklenen> TeklifEkleGuncelleDurum::getir() const
{
    return teklifGetir(id_, musteriId_, kopya_);
}

// Both refusals come before the first member is assigned, so a false result leaves the state as it
// was. `hata` is filled only when the lines failed.
bool TeklifEkleGuncelleDurum::yuklendi(Yuklenen y, QString& hata)
{
    // A quote the server did not give back is not shown as a new one: saving it would add a
    // second quote instead of changing this one.
    if (!y.teklif.id) return false;
    // Lines that cannot be read are not shown as none: a save would drop them from the quote.
    if (y.detaylar.basarisiz()) {
        hata = y.detaylar.hata();
        return false;
    }
    teklif_ = std::move(y.teklif);
    detaylar_ = std::move(y.detaylar);
    // Has to run before detayListele(), which renumbers the lines in whatever order they then
    // have.
    siraya(detaylar_);
    if (!kopya_) {
        cari_ = std::move(y.cari);
        seciliListeId_ = cari_.fiyatListeId.value_or(0) >= 1 ? cari_.fiyatListeId : std::nullopt;
        // A customer record without a name borrows the one written in the quote; otherwise the
        // title would read as a new quote and eksikler() would block the save.
        if ((!cari_.unvan || cari_.unvan->isEmpty()) && !teklif_.musteriAdi.value_or(QString()).isEmpty()) cari_.unvan = teklif_.musteriAdi;
    }
    kurYaz(Tutar::yaz(teklif_.dovizKuru.value_or(0)));
    if (kopya_) {
        // Clears the ids that tie the copy to its source, so this must come after the loaded quote
        // has been moved in.
        kopyala(teklif_, detaylar_, QDateTime::currentDateTime());
        if (teklif_.dovizTuru == 2) {
            // The fresh rate, then the totals at it ("TL Toplam" at the copy's own rate).
            dovizSecildi(2);
        } else {
            teklif_.dovizKuru = 1.0;
            kurYaz(Tutar::yaz(1.0));
        }
    }
    // For a dollar copy this can run while the rate is still being fetched; for a writer
    // dovizSecildi() computes the totals again when the request ends.
    detayListele();
    return true;
}

Kit::Gorev TeklifEkleGuncelleDurum::fiyatListeleriniYukle()
{
    const ListeYaniti<EntFiyatListesi> l = co_await FiyatListesiServis().listele();
    if (l.basarisiz()) Q_EMIT bildirim(Tema::Palet::tehlikeZemin, QStringLiteral("Fiyat listeleri alınamadı.\n") + l.hata());
    // The earlier entries go even after a failed request, and only active lists are offered.
    fiyatListeleri_.clear();
    for (const EntFiyatListesi& x : l)
        if (x.aktif) fiyatListeleri_.append(x);
    Q_EMIT degisti();
}

// ---------------------------------------------------------------------------------------------
// Rate, currency, price list

Kit::Is<void> TeklifEkleGuncelleDurum::fetchUsdKur(bool tazele)
{
    kurYukleniyor_ = true;
    Q_EMIT degisti();
    // Remembers how often the user had typed. If the count was 3 here and is 4 after the await, an
    // automatic fetch leaves the typed rate alone.
    const int yazim = kurYazimi_;
    const UsdKur k = co_await KurServis::usd(tazele);
    bool uygulandi = false;
    // A rate typed while the request ran stays: only the button asks to replace it.
    if (k.kur && *k.kur > 0 && k.tarih && (tazele || yazim == kurYazimi_)) {
        // Totals are not recomputed here: guncelKurGetir(), dovizSecildi() and musteriSecildi()
        // call detayListele() after awaiting this.
        teklif_.dovizKuru = *k.kur;
        kurYaz(Tutar::yaz(*k.kur));
        uygulandi = true;
        if (tazele)
            Q_EMIT bildirim(Tema::Palet::basariZemin,
                            QStringLiteral("TCMB %1 efektif satış kuru: %2 ₺").arg(*k.tarih, Islemler::fiyatFormat(*k.kur)));
    }
    if (!uygulandi && tazele) Q_EMIT bildirim(Tema::Palet::uyariZemin, QStringLiteral("Güncel kur alınamadı; kuru elle girebilirsiniz."));
    // There is no early return above, so the busy flag is cleared when the fetch brought no rate
    // as well.
    kurYukleniyor_ = false;
    Q_EMIT degisti();
}

Kit::Gorev TeklifEkleGuncelleDurum::guncelKurGetir()
{
    if (!yazar_) co_return;
    co_await fetchUsdKur(true);
    detayListele();
}

void TeklifEkleGuncelleDurum::kurYazildi(const QString& metin)
{
    kurMetni_ = metin;
    // Typing moves only the text and this count; dovizKuru and the totals follow in
    // kurKutusuBirakildi().
    ++kurYazimi_;
}

void TeklifEkleGuncelleDurum::kurKutusuBirakildi(const QString& metin)
{
    kurMetni_ = metin;
    // Unreadable text gives a rate of 1.0, while kurMetni_ keeps what was typed.
    teklif_.dovizKuru = kurOku(metin);
    detayListele();
}

Kit::Gorev TeklifEkleGuncelleDurum::dovizSecildi(int kod)
{
    if (!yazar_) co_return;
    teklif_.dovizTuru = kod == 2 ? 2 : (kod > 0 ? kod : 1);
    // Lira against itself has the rate 1, which makes tlToplam equal to genelToplam.
    if (kod == 1) {
        teklif_.dovizKuru = 1.0;
        kurYaz(Tutar::yaz(1.0));
    } else {
        // Awaited so that the totals below use the fetched rate. If the fetch brings none, the
        // previous rate stays.
        co_await fetchUsdKur(false);
    }
    detayListele();
}

// The choice is kept even if the user then declines the price update: later added lines still take
// their prices from this list. Choosing no list leaves existing prices alone.
Kit::Gorev TeklifEkleGuncelleDurum::fiyatListesiSecildi(std::optional<qint64> id)
{
    if (!yazar_) co_return;
    seciliListeId_ = id;
    Q_EMIT degisti();
    if (id && !detaylar_.isEmpty()) co_await listeFiyatUygula(hepsi(detaylar_.size()), true);
}

Kit::Is<void> TeklifEkleGuncelleDurum::listeFiyatUygula(QList<int> indeksler, bool sor)
{
    if (!seciliListeId_ || *seciliListeId_ < 1 || indeksler.isEmpty()) co_return;
    QList<EntTeklifDetay> secilen;
    for (int i : indeksler)
        if (i >= 0 && i < detaylar_.size()) secilen.append(detaylar_.at(i));
    const FiyatBulSonuc bulunan = co_await FiyatListesiServis().fiyatBul(*seciliListeId_, stokIdleri(secilen));
    // Judged on the lines, currency and rate as they are after the await, not as they were when
    // the request began.
    const ListeUygulama u = listeDegerlendir(detaylar_, indeksler, bulunan, teklif_);
    if (u.durum == ListeUygulama::Durum::Eslesmedi) {
        // Without `sor` the lines were just added from stock cards, so a list that lacks them is
        // passed over silently and the card prices stay.
        if (sor) Q_EMIT bildirim(Tema::Palet::uyariZemin, u.uyari.metin);
        co_return;
    }
    if (u.durum == ListeUygulama::Durum::KurYok) {
        // Told even without `sor`, because the list does have prices and a rate is all that is
        // needed to use them.
        Q_EMIT bildirim(Tema::Palet::uyariZemin, u.uyari.metin);
        co_return;
    }
    if (sor) {
        QList<SecimButonu> b{{QStringLiteral("Hayır"), QStringLiteral("hayir"), SecimButonu::Tur::Metin},
                             {QStringLiteral("Güncelle"), QStringLiteral("guncelle"), SecimButonu::Tur::Dolu}};
        const std::optional<int> cevap = co_await ShowDialogs::instance().showSecim(QStringLiteral("Fiyat listesi"), u.soru, b);
        // Only 1 goes on, the place of "Güncelle" in the button list counted from 0. No answer at
        // all also differs from 1 and leaves the prices alone.
        if (cevap != 1) co_return;
    }
    // Changes unit prices only; the line totals and sums are stale until detayListele() has run.
    const Bildirim not_ = listeUygula(detaylar_, u, bulunan);
    detayListele();
    Q_EMIT bildirim(Tema::Palet::birincil, not_.metin);
}

// ---------------------------------------------------------------------------------------------
// Customer and lines

void TeklifEkleGuncelleDurum::detayListele()
{
    // Besides the totals this fills in missing quantities and prices and renumbers siraNo, which
    // is why moving or deleting a line ends here too.
    hesapla(teklif_, detaylar_);
    Q_EMIT degisti();
}

Kit::Gorev TeklifEkleGuncelleDurum::stoklariEkle(QList<EntStok> stoklar)
{
    if (!yazar_ || stoklar.isEmpty()) co_return;
    const StokEkleme e = stokSatirlari(stoklar, teklif_);
    QList<int> yeniler;
    for (const EntTeklifDetay& d : e.satirlar) {
        // Taken before the append, so it is the new line's own index: with 3 lines present, two
        // cards get 3 and 4.
        yeniler.append(int(detaylar_.size()));
        detaylar_.append(d);
    }
    detayListele();
    if (const std::optional<Bildirim> b = stokEklemeNotu(e, teklif_))
        Q_EMIT bildirim(b->uyari ? Tema::Palet::uyariZemin : Tema::Palet::birincil, b->metin);
    // The lines are already shown with their card prices; the list's prices replace them when the
    // answer comes. With no list selected this returns at once.
    co_await listeFiyatUygula(yeniler, false);
}

Kit::Gorev TeklifEkleGuncelleDurum::musteriSecildi(EntCari c)
{
    if (!yazar_) co_return;
    cari_ = c;
    teklif_.musteriId = c.id.value_or(0);
    seciliListeId_ = c.fiyatListeId.value_or(0) >= 1 ? c.fiyatListeId : std::nullopt;
    Q_EMIT degisti();
    // Works one way only: a dollar customer turns a lira quote into dollars, but a lira customer
    // leaves a dollar quote as it is.
    if (c.dovizTuru == 2 && teklif_.dovizTuru != 2) {
        teklif_.dovizTuru = 2;
        co_await fetchUsdKur(false);
        detayListele();
        Q_EMIT bildirim(Tema::Palet::birincil, QStringLiteral("Dolar carisi: teklif Dolar'a alındı (kur %1).").arg(kurMetni_));
    }
    // Comes after the currency switch, because the list prices are converted to the quote's
    // currency at its rate.
    if (!detaylar_.isEmpty() && seciliListeId_) co_await listeFiyatUygula(hepsi(detaylar_.size()), true);
}

void TeklifEkleGuncelleDurum::satiriGuncelle(int index, EntTeklifDetay d)
{
    if (!yazar_ || index < 0 || index >= detaylar_.size()) return;
    detaylar_[index] = std::move(d);
    detayListele();
}

// Gives -1 to a reader, who may not add lines. The new line has no stock id, so stokIdleri()
// leaves it out of price requests.
int TeklifEkleGuncelleDurum::bosKalemEkle()
{
    if (!yazar_) return -1;
    EntTeklifDetay d;
    d.id = 0;
    d.stokMiktar = 1.0;
    d.stokBirimFiyat = 0.0;
    d.stokSatirToplam = 0.0;
    d.teklifId = teklif_.id.value_or(0);
    detaylar_.append(d);
    detayListele();
    // degisti() has already been emitted when the caller receives this index.
    return int(detaylar_.size()) - 1;
}

void TeklifEkleGuncelleDurum::satirSil(int index)
{
    if (!yazar_ || index < 0 || index >= detaylar_.size()) return;
    detaylar_.removeAt(index);
    detayListele();
}

void TeklifEkleGuncelleDurum::tasi(int eski, int yeni)
{
    if (!yazar_) return;
    // The qualified name is needed: the member of the same name would otherwise hide the free
    // function.
    TeklifHesap::tasi(detaylar_, eski, yeni);
    detayListele();
}

// ---------------------------------------------------------------------------------------------
// The top bar's approval and the side panel

void TeklifEkleGuncelleDurum::onayDegistir()
{
    // Only 1 turns into 2; every other value becomes 1.
    teklif_.fisOnayDurum = teklif_.fisOnayDurum == 1 ? 2 : 1;
    Q_EMIT degisti();
}

void TeklifEkleGuncelleDurum::setTarih(const QDate& gun)
{
    teklif_.eklemeTarihi = Tarih(TeklifHesap::tarihSec(gun, teklif_.eklemeTarihi, QDateTime::currentDateTime()));
    Q_EMIT degisti();
}

void TeklifEkleGuncelleDurum::setOnEk(const QString& onEk)
{
    // Stored on this machine at once, but sent to the server only by fisNoOnEkiniGonder(), so a
    // change here makes no request.
    onEk_ = onEk;
    LocalStorage::instance().setString(QString::fromLatin1(Anahtar::fisNoOnEk), onEk);
    Q_EMIT degisti();
}

void TeklifEkleGuncelleDurum::varsayilaniGetir()
{
    // Replaces terms already written, unlike yeniTeklifHazirla(), and empties them when no default
    // is stored.
    teklif_.fisAciklama = yerel(Anahtar::varsayilanSartlar);
    Q_EMIT degisti();
}

Kit::Gorev TeklifEkleGuncelleDurum::varsayilanYap()
{
    if (!yazar_) co_return;
    const QString sartlar = teklif_.fisAciklama.value_or(QString());
    // The local copy is written first and stays if the server refuses, which is what the second
    // message below tells.
    LocalStorage::instance().setString(QString::fromLatin1(Anahtar::varsayilanSartlar), sartlar);
    // A company setting: saved on the server as the settings page does, so that the next
    // sign-in keeps it.
    AyarServis::Ayarlar a;
    a.insert(QString::fromLatin1(Anahtar::varsayilanSartlar), sartlar);
    const bool sunucuda = co_await AyarServis().kaydet(std::move(a), true);
    if (sunucuda) Q_EMIT bildirim(Tema::Palet::basariZemin, QStringLiteral("Varsayılan şartlar kaydedildi"));
    else Q_EMIT bildirim(Tema::Palet::uyariZemin, QStringLiteral("Varsayılan şartlar yalnız bu cihazda kaydedildi"));
}

void TeklifEkleGuncelleDurum::setProforma(bool on)
{
    teklif_.teklifTuru = on ? 2 : 1;
    Q_EMIT degisti();
}

void TeklifEkleGuncelleDurum::setKdvGozuksun(bool on)
{
    teklif_.kdvAlanlariGozuksun = on;
    // The VAT switch changes amounts, not just the view: a sum of 1000 totals 1200 with it on and
    // 1000 with it off.
    detayListele();
}

void TeklifEkleGuncelleDurum::fisNoOnEkiniGonder()
{
    // The prefix is a company setting: kept on the server too, or the next sign-in's copy of the
    // settings would bring the old one back.
    if (onEk_ == gonderilenOnEk_) return;
    // Marked before the request starts, so a second call with the same prefix does not send it
    // again.
    gonderilenOnEk_ = onEk_;
    ayarGonder(QString::fromLatin1(Anahtar::fisNoOnEk), onEk_);
}

// ---------------------------------------------------------------------------------------------
// Saving

QString TeklifEkleGuncelleDurum::eksikler() const
{
    return TeklifHesap::eksikler(cari_, detaylar_);
}

Kit::Is<bool> TeklifEkleGuncelleDurum::kaydet()
{
    if (!yazar_) co_return false;
    // Taken again from the current rate, since a fetch can change dovizKuru without new totals:
    // 1200 at 40 gives 48000. An unset rate counts as 1.
    teklif_.tlToplam = teklif_.genelToplam.value_or(0) * teklif_.dovizKuru.value_or(1);
    // The name is kept in the quote as well; yuklendi() falls back on it when the customer record
    // has none.
    teklif_.musteriAdi = cari_.unvan;
    const bool tamam = co_await TeklifServis().ekleGuncelle(teklif_, detaylar_, cari_);
    // A prefix typed with the panel still open goes with the save too.
    if (tamam) fisNoOnEkiniGonder();
    co_return tamam;
}
