/*
 * Holds one invoice while it is edited, and loads, prices, saves and previews it. doldur() has to
 * run first; later changes come in through the setters and coroutines, which update the data and
 * then emit degisti or kalemDegisti for the page to redraw. Server calls and questions are awaited
 * through Kit::sahipli, and an empty answer can mean that this object is gone, so the coroutines
 * then return without touching a member. Lines are addressed by key across such waits, as their
 * positions can shift meanwhile.
 */
#include "pages/fatura/fatura.olustur.durum.h"

#include "library/bicim/tutar.okuma.h"

#include "library/belgeler/belge.pdf.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fatura/servis.fatura.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/theme/tema.renk.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>

using namespace FaturaHesap;

namespace {

// A task whose value does not matter, for Kit::sahipli: it ran to its end.
template<typename T>
QCoro::Task<bool> bitince(QCoro::Task<T> t)
{
    co_await std::move(t);
    co_return true;
}

// The saved invoice's id, 0 when the save gave none: Kit::sahipli's nothing is then only the
// editor gone.
QCoro::Task<qint64> kayitNo(QCoro::Task<std::optional<EntFis>> t)
{
    const std::optional<EntFis> fis = co_await std::move(t);
    co_return fis ? fis->id.value_or(0) : 0;
}

QString paraYazi(double d) { return Islemler::fiyatFormat(d); }

}  // namespace

// alis_ is set from the member acilis_, as the argument has been moved from by then; this needs
// acilis_ declared ahead of alis_ in the class. The right to write is read once, when the state is
// made.
FaturaOlusturDurum::FaturaOlusturDurum(SayfaBaglantilari::FaturaAcilisi acilis, QObject* parent)
    : QObject(parent), acilis_(std::move(acilis)), alis_(acilis_.alis), yazar_(Yetkiler::yazar(u"fatura"))
{
}

// Marks unsaved work, which kaydetSessiz() clears after success, and lets the page's leave guard
// know. This is kept apart from degisti, which also fires for changes that are no edits, such as
// the end of a load.
void FaturaOlusturDurum::degisiklikOldu()
{
    degisiklik_ = true;
    Q_EMIT degistirildi();
}

QString FaturaOlusturDurum::baslik() const
{
    if (_cari.unvan) return *_cari.unvan;
    return alis_ ? QStringLiteral("Alış Faturası") : QStringLiteral("Satış Faturası");
}

// _detaylar and anahtarlar_ run in parallel: the same index in both is the same line, so whatever
// adds to or removes from one must do so in the other. Keys count upwards and are not handed out
// again: with keys 1, 2 and 3, deleting 2 and adding a line gives 1, 3 and 4.
void FaturaOlusturDurum::kalemEkle(EntFisDetay d)
{
    _detaylar.append(std::move(d));
    anahtarlar_.append(++sonAnahtar_);
}

QCoro::Task<void> FaturaOlusturDurum::doldur()
{
    if (yeniFatura()) {
        _fis.eklemeTarihi = Tarih(QDateTime::currentDateTime());
        _fis.girisCikisTur = alis_ ? 1 : 3;
        if (acilis_.teklifId > 0) _fis.teklifId = acilis_.teklifId;
        if (acilis_.cari) {
            _cari = *acilis_.cari;
            _fis.cariId = _cari.id;
        }
        for (const EntFisDetay& d : std::as_const(acilis_.detaylar)) kalemEkle(d);
        // Lines handed over (a quote's) are unsaved work from the start.
        if (!acilis_.detaylar.isEmpty()) degisiklikOldu();
        // Writing the rate reprices the lines handed over, as every later change does.
        if (acilis_.kur > 0) {
            kurYaz(Tutar::yaz(acilis_.kur));
        } else {
            // A cached rate prices the lines at once; the request started after it may replace
            // that rate when its answer arrives.
            const std::optional<double> onbellek = KurServis::onbellek();
            if (onbellek && *onbellek > 0) kurYaz(Tutar::yaz(*onbellek));
            kurGetirBaslat(false);
        }
        Q_EMIT degisti();
        // Comes after the rate, since stoklariEkle() converts dollar prices with it and asks the
        // server if there is none yet.
        if (!acilis_.stoklar.isEmpty()) co_await stoklariEkle(acilis_.stoklar);
        co_return;
    }

    // While this is set, kaydetSessiz() and onizle() refuse to run, so a half loaded invoice is
    // neither written nor printed. The earlier failure is cleared because the page may call this
    // again as a retry.
    _yukleniyor = true;
    yuklenemedi_ = false;
    Q_EMIT degisti();
    const auto yuklenen = co_await Kit::sahipli(this, FaturaServis().getirID(acilis_.faturaId));
    if (!yuklenen) co_return;
    // The service answers a failure with a blank header (id 0): taking it would turn the next
    // save into a new invoice in place of the one asked for.
    if (yuklenen->first.id.value_or(0) != acilis_.faturaId) {
        _yukleniyor = false;
        yuklenemedi_ = true;
        Q_EMIT degisti();
        co_return;
    }
    _fis = yuklenen->first;
    _detaylar.clear();
    anahtarlar_.clear();
    for (const EntFisDetay& d : yuklenen->second) kalemEkle(d);
    if (_fis.cariId.value_or(0) > 0) {
        const auto cari = co_await Kit::sahipli(this, CariServis().cariGetirID(*_fis.cariId));
        if (!cari) co_return;
        _cari = *cari;
    }
    _yukleniyor = false;
    // An existing invoice keeps the rate it was saved with, and the server is asked when it has
    // none. kurYaz() does not count as an edit, so opening an invoice leaves no unsaved change.
    if (_fis.dovizKuru.value_or(0) > 0) kurYaz(Tutar::yaz(*_fis.dovizKuru));
    else kurGetirBaslat(false);
    Q_EMIT degisti();
}

// Asks for the dollar rate and writes it if it is above 0. The result is false when this object
// went away during the wait and true otherwise, even if no rate came, so callers still have to
// look at kur().
QCoro::Task<bool> FaturaOlusturDurum::kurGetir(bool tazele)
{
    // A count rather than a flag, because requests can overlap: with two running, the first answer
    // takes it from 2 to 1, which shows that one is still out.
    ++kurIstegi_;
    Q_EMIT degisti();
    // Typing raises kullaniciKuru_. If it stands at 4 here and the user types one character, it is
    // 5 when the answer arrives, and the rate in the answer is dropped.
    const int nesil = kullaniciKuru_;
    const std::optional<UsdKur> k = co_await Kit::sahipli(this, KurServis::usd(tazele));
    if (!k) co_return false;
    --kurIstegi_;
    if (k->kur && *k->kur > 0) {
        // A rate the user typed while the request ran is theirs: a late answer leaves it.
        if (kullaniciKuru_ == nesil) {
            kurYaz(Tutar::yaz(*k->kur));
            if (tazele && k->tarih)
                Q_EMIT bildirim(Tema::Palet::basariZemin, QStringLiteral("TCMB ") + *k->tarih + QStringLiteral(" efektif satış kuru: ") +
                                                        paraYazi(*k->kur) + QStringLiteral(" ₺"));
        }
    } else if (tazele) {
        Q_EMIT bildirim(Tema::Palet::uyariZemin, QStringLiteral("Kur alınamadı; elle girebilirsiniz."));
    }
    Q_EMIT degisti();
    co_return true;
}

Kit::Gorev FaturaOlusturDurum::kurGetirBaslat(bool tazele)
{
    co_await kurGetir(tazele);
}

// Writes a rate that the user did not type. The text is stored before the signal, so if the box
// reports the same text back, it compares equal and is not taken for an edit.
void FaturaOlusturDurum::kurYaz(const QString& metin)
{
    _kurCtrl = metin;
    Q_EMIT kurYazildi(metin);
    kurMetniDegisti(metin, false);
}

// Reprices the lines if the new text gives a rate; a text without one leaves the prices as they
// were. A user's text counts as an edit when it differs from the last, whereas kullaniciKuru_ goes
// up even if it is the same.
void FaturaOlusturDurum::kurMetniDegisti(const QString& metin, bool kullanici)
{
    if (kullanici) ++kullaniciKuru_;
    const bool farkli = metin != _kurCtrl;
    _kurCtrl = metin;
    if (const std::optional<double> k = kur()) kurlaFiyatla(_detaylar, *k);
    if (kullanici && farkli) degisiklikOldu();
    Q_EMIT degisti();
}

// Adds a line per stock and then applies the account's price list to the new lines. The rate is
// requested when a dollar stock needs it and none is known. Lines are added even if there is still
// no rate; kaydetSessiz() then refuses to save dollar lines until one is entered.
QCoro::Task<void> FaturaOlusturDurum::stoklariEkle(QList<EntStok> stoklar)
{
    const bool dolarVar = std::any_of(stoklar.cbegin(), stoklar.cend(), dolarStok);
    if (dolarVar && !kur()) {
        if (!co_await kurGetir(false)) co_return;
    }
    const std::optional<double> k = kur();
    if (dolarVar && !k)
        Q_EMIT bildirim(Tema::Palet::uyariZemin, QStringLiteral("Dolar fiyatlı stoklar var ama kur yok; önce Dolar kurunu girin."));
    QList<quint64> yeniler;
    for (const EntStok& s : stoklar) {
        kalemEkle(stokKalemi(s, _fis.id.value_or(0), k));
        yeniler.append(anahtarlar_.last());
    }
    if (!stoklar.isEmpty()) degisiklikOldu();
    Q_EMIT degisti();
    if (dolarVar && k)
        Q_EMIT bildirim(Tema::Palet::birincil,
                        QStringLiteral("Dolar fiyatlı kalemler faturanın kuruyla (") + paraYazi(*k) + QStringLiteral(" ₺) TL'ye çevrildi."));
    co_await listeFiyatUygula(std::move(yeniler), false);
}

// Replaces the prices of the given lines with those of the account's price list; sor decides
// whether the user is asked first. Without a list, or when it has none of these stocks, nothing
// changes. The lines are looked up by key again after the waits, as they may have been deleted or
// moved.
QCoro::Task<void> FaturaOlusturDurum::listeFiyatUygula(QList<quint64> anahtarlar, bool sor)
{
    const qint64 listeId = _cari.fiyatListeId.value_or(0);
    if (listeId <= 0) co_return;
    QList<EntFisDetay> verilen;
    for (const quint64 a : std::as_const(anahtarlar))
        if (const int i = siraBul(a); i >= 0) verilen.append(_detaylar.at(i));
    const QList<qint64> idler = stokIdleri(verilen);
    const auto bulunan = co_await Kit::sahipli(this, FiyatListesiServis().fiyatBul(listeId, idler));
    if (!bulunan || bulunan->fiyatlar.isEmpty()) co_return;
    const FiyatBulSonuc& liste = *bulunan;

    // Lines removed meanwhile are left out; those left keep their order.
    const auto degisecekler = [&] {
        QList<quint64> out;
        for (const quint64 a : std::as_const(anahtarlar)) {
            const int i = siraBul(a);
            if (i >= 0 && liste.fiyatlar.contains(_detaylar.at(i).stokId.value_or(0))) out.append(a);
        }
        return out;
    };
    if (degisecekler().isEmpty()) co_return;

    const bool dolarListe = liste.dovizTuru == 2;
    if (dolarListe && !kur()) {
        if (!co_await kurGetir(false)) co_return;
        if (!kur()) {
            Q_EMIT bildirim(Tema::Palet::uyariZemin,
                            QStringLiteral("'") + liste.listeAdi + QStringLiteral("' Dolar listesi; önce Dolar kurunu girin."));
            co_return;
        }
    }
    if (sor) {
        const QString soru = QString::number(degisecekler().size()) + QStringLiteral(" satırın fiyatı '") + liste.listeAdi +
                             QStringLiteral("' listesinden güncellensin mi?");
        QList<SecimButonu> butonlar{{QStringLiteral("Hayır"), QStringLiteral("hayir"), SecimButonu::Tur::Metin},
                                    {QStringLiteral("Güncelle"), QStringLiteral("guncelle"), SecimButonu::Tur::Dolu}};
        const auto cevap = co_await Kit::sahipli(
            this, ShowDialogs::instance().showSecim(QStringLiteral("Fiyat listesi"), soru, std::move(butonlar)));
        // The answer is the button's position: Hayır is 0 and Güncelle is 1. An answer without a
        // value is not 1 either, so it stops here too.
        if (cevap != 1) co_return;
    }

    // The rate as it stands now: the user may have changed it while the question was open.
    const std::optional<double> k = kur();
    if (dolarListe && !k) {
        Q_EMIT bildirim(Tema::Palet::uyariZemin,
                        QStringLiteral("'") + liste.listeAdi + QStringLiteral("' Dolar listesi; önce Dolar kurunu girin."));
        co_return;
    }
    // Worked out afresh, since lines may have gone during the question: if three were offered and
    // one was deleted, two are repriced and the message says 2.
    const QList<quint64> hedef = degisecekler();
    if (hedef.isEmpty()) co_return;
    for (const quint64 a : hedef) {
        EntFisDetay& d = _detaylar[siraBul(a)];
        // The 0 can stand in just for a list that is not in dollars, as a dollar list without a
        // rate has returned above. There is no wait after hedef was built, so siraBul() still
        // finds its keys.
        listeFiyati(d, liste.fiyatlar.value(d.stokId.value_or(0)), dolarListe, k.value_or(0));
    }
    degisiklikOldu();
    Q_EMIT degisti();
    QString mesaj = QString::number(hedef.size()) + QStringLiteral(" satırın fiyatı '") + liste.listeAdi +
                    QStringLiteral("' listesinden alındı");
    if (dolarListe) mesaj += QStringLiteral(" (kur ") + paraYazi(*k) + QStringLiteral(" ₺)");
    Q_EMIT bildirim(Tema::Palet::birincil, mesaj + QStringLiteral("."));
}

QCoro::Task<void> FaturaOlusturDurum::cariSecildi(EntCari cari)
{
    _cari = std::move(cari);
    _fis.cariId = _cari.id;
    degisiklikOldu();
    Q_EMIT degisti();
    // Lines already entered have prices the user may want to keep, hence the question. The keys
    // are passed by value, so a line deleted meanwhile does not disturb the list being worked
    // through.
    if (!_detaylar.isEmpty() && _cari.fiyatListeId.value_or(0) > 0) co_await listeFiyatUygula(anahtarlar_, true);
}

void FaturaOlusturDurum::setOdemeTuru(qint64 tur)
{
    // Choosing the current kind again is no edit; a kind that was not set counts as 0.
    if (_fis.odemeTuru.value_or(0) == tur) return;
    _fis.odemeTuru = tur;
    degisiklikOldu();
    Q_EMIT degisti();
}

void FaturaOlusturDurum::kalemSil(int sira)
{
    // The range test also turns away the negative position siraBul() gives for a line that is
    // gone.
    if (sira < 0 || sira >= _detaylar.size()) return;
    _detaylar.removeAt(sira);
    anahtarlar_.removeAt(sira);
    degisiklikOldu();
    Q_EMIT degisti();
}

// Returns an error text, or nothing when the line was stored or its position is out of range. The
// form is applied to a copy, so a rejected one leaves the stored line as it was.
std::optional<QString> FaturaOlusturDurum::kalemKaydet(int sira, const KalemFormu& form)
{
    if (sira < 0 || sira >= _detaylar.size()) return std::nullopt;
    EntFisDetay d = _detaylar.at(sira);
    if (std::optional<QString> hata = form.uygula(d, kur())) return hata;
    _detaylar[sira] = std::move(d);
    degisiklikOldu();
    Q_EMIT kalemDegisti(sira);
    return std::nullopt;
}

QCoro::Task<std::optional<qint64>> FaturaOlusturDurum::kaydetSessiz()
{
    // A reader's editor never writes, whatever reached this call.
    if (!yazar_ || kaydediyor_ || _yukleniyor || yuklenemedi_) co_return std::nullopt;
    const QString mesaj = dogrulamaMesaji(_cari, _detaylar);
    if (!mesaj.isEmpty()) {
        kaydediyor_ = true;  // a second Enter meets the alert, not another save
        const auto kapandi = co_await Kit::sahipli(this, bitince(ShowDialogs::instance().showAlert(mesaj, QStringLiteral("Uyarı"))));
        if (!kapandi) co_return std::nullopt;
        kaydediyor_ = false;
        co_return std::nullopt;
    }
    const std::optional<double> k = kur();
    if (dolarKalemVar(_detaylar) && !k) {
        Q_EMIT bildirim(Tema::Palet::tehlikeZemin, QStringLiteral("Dolar fiyatlı kalem var: lütfen Dolar kurunu girin."));
        co_return std::nullopt;
    }
    // Without a rate the earlier one is removed, so the invoice is not stored with a rate that is
    // no longer entered.
    if (k) _fis.dovizKuru = *k;
    else _fis.dovizKuru.reset();

    // The document's own identifier, made once and kept: a save sent again after a lost answer
    // carries the same one, so the server can tell it from a second invoice.
    if (_fis.guid.value_or(QString()).isEmpty()) _fis.guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    kaydediyor_ = true;
    Q_EMIT degisti();
    // kayitNo() turns a save without an invoice into 0. An empty answer is then left to mean that
    // the editor is gone, and the failure can be reported below.
    const std::optional<qint64> kayitli = co_await Kit::sahipli(this, kayitNo(FaturaServis().ekleGuncelle(_fis, _detaylar)));
    if (!kayitli) co_return std::nullopt;
    kaydediyor_ = false;
    Q_EMIT degisti();
    // Without an id the invoice cannot be found again: that is no save.
    if (*kayitli <= 0) {
        Q_EMIT bildirim(Tema::Palet::tehlikeZemin, QStringLiteral("Kaydedilemedi."));
        co_return std::nullopt;
    }
    // Keeping the id makes the next save update this invoice instead of adding another.
    _fis.id = *kayitli;
    degisiklik_ = false;
    co_return _fis.id;
}

QCoro::Task<void> FaturaOlusturDurum::onizle()
{
    if (_onizleniyor || _yukleniyor || yuklenemedi_) co_return;
    // Printing an invoice as it is on the server writes nothing back.
    if (yazar_ && !kayitliHali()) {
        // Unsaved work is saved first, so that the preview matches what the server holds. If that
        // gives no id, the preview ends here without a further message.
        const std::optional<qint64> id = co_await kaydetSessiz();
        if (!id) co_return;
    }
    // Set after the save and announced with degisti, so that the page disables its preview button
    // until the document is done.
    _onizleniyor = true;
    Q_EMIT degisti();
    const auto bitti = co_await Kit::sahipli(this, bitince(BelgePdf::faturaGoster(_fis, _detaylar, _cari)));
    if (!bitti) co_return;
    _onizleniyor = false;
    Q_EMIT degisti();
}
