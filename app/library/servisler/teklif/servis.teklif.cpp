/*
 * Exchanges quotes with the server as forms and JSON, and hands loaded ones to printing and
 * spreadsheet export. Both exports take the same path: yukle fetches the records anew, yuklendiMi
 * stops on a failed load, and a hook held in a static slot produces the document. An empty quote
 * id is the sign of failure along that path, since getirID reports no error of its own.
 */
#include "library/servisler/teklif/servis.teklif.h"

#include "library/arkaplan/arka.plan.h"
#include "library/istek/httpislemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/servisler/liste.yaniti.h"
#include "library/servisler/cari/servis.cari.h"

namespace {

FormAlanlari idAlani(qint64 id)
{
    return FormAlanlari().ekle(QStringLiteral("id"), QString::number(id));
}

}  // namespace

// The slot is one static shared by all instances and assigned through the returned reference; an
// empty function in it tests false.
TeklifServis::Yazdirici& TeklifServis::yazdirici()
{
    static Yazdirici y;
    return y;
}

TeklifServis::ExcelAktarici& TeklifServis::excelAktarici()
{
    static ExcelAktarici e;
    return e;
}

QCoro::Task<ListeYaniti<EntTeklif>> TeklifServis::veriListesi(QString aranan, std::function<void(QList<EntTeklif>&)> hazirla)
{
    const FormAlanlari form = FormAlanlari().ekle(QStringLiteral("aranan"), aranan);
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Teklif/TeklifListesi"), form, IstekSecenekleri::ortulu());
    // Checked before the worker starts, so a failed request never reaches the reading or hazirla.
    if (!s.basarili()) co_return ListeYaniti<EntTeklif>::hatali(ListeOkuma::alinamadi(s));
    // A big company has tens of thousands of these: a worker reads them from the parsed reply.
    auto oku = [veri = s.veri(), hazirla = std::move(hazirla)] {
        ListeYaniti<EntTeklif> l = listeYanitiOku<EntTeklif>(veri);
        // hazirla may reorder the list in place but runs off the caller's thread, so it must not
        // touch widgets; a list that could not be read skips it.
        if (hazirla && !l.basarisiz()) hazirla(l);
        return l;
    };
    co_return co_await arkaPlanda(std::move(oku), okumaHavuzu());
}

QCoro::Task<EntTeklif> TeklifServis::getirID(qint64 id)
{
    const HttpSonuc s =
        co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Teklif/TeklifGetirId"), idAlani(id), IstekSecenekleri::ortulu());
    if (!s.sonuc || !s.sonuc->isObject()) co_return EntTeklif::bos();
    co_return EntTeklif::fromJson(*s.sonuc).value_or(EntTeklif::bos());
}

QCoro::Task<ListeYaniti<EntTeklifDetay>> TeklifServis::detaylariGetir(qint64 id)
{
    const HttpSonuc s =
        co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Teklif/TeklifDetaylari"), idAlani(id), IstekSecenekleri::ortulu());
    // Read whatever the answer carries: none is no lines.
    co_return listeYanitiOku<EntTeklifDetay>(s.veri());
}

QCoro::Task<ListeYaniti<EntTeklifLog>> TeklifServis::loglariGetir(qint64 id)
{
    const HttpSonuc s =
        co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Teklif/TeklifLoglari"), idAlani(id), IstekSecenekleri::ortulu());
    co_return listeYaniti<EntTeklifLog>(s);
}

QCoro::Task<bool> TeklifServis::ekleGuncelle(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari musteri)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("teklif"), QString::fromUtf8(teklif.toJson().yaz()))
        .ekle(QStringLiteral("detaylar"), QString::fromUtf8(diziYaz(detaylar).yaz()))
        .ekle(QStringLiteral("musteri"), QString::fromUtf8(musteri.toJson().yaz()));
    const HttpSonuc s =
        co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Teklif/TeklifEkleGuncelle"), form, IstekSecenekleri::ortulu());
    if (s.basarili()) co_return true;
    // Tested before the message is built, so this case returns false without an alert.
    if (s.vazgecildi) co_return false;  // the user chose not to send it again

    QString mesaj = QStringLiteral("İşlem sırasında bir hata oluştu!");
    if (s.sonucHata) mesaj += QLatin1Char(' ') + *s.sonucHata;
    co_await ShowDialogs::instance().showAlert(mesaj, QStringLiteral("Uyarı"));
    co_return false;
}

QCoro::Task<TeklifServis::Yuklenen> TeklifServis::yukle(qint64 id)
{
    Yuklenen y;
    y.teklif = co_await getirID(id);
    if (!y.teklif.id) co_return y;  // nothing to show: the caller tells the user
    y.detaylar = co_await detaylariGetir(y.teklif.id.value_or(0));
    // A quote without a customer id still sends a request, for account 0, and the answer is passed
    // on unchecked.
    y.cari = co_await CariServis().cariGetirID(y.teklif.musteriId.value_or(0));
    co_return y;
}

namespace {

// A quote that did not load would come out as an empty document that looks like a real one.
QCoro::Task<bool> yuklendiMi(const EntTeklif& t)
{
    // The reference stays valid across the alert because both callers await this at once, with the
    // quote held in their own frame.
    if (t.id) co_return true;
    co_await ShowDialogs::instance().showAlert(QStringLiteral("Teklif yüklenemedi; belge oluşturulmadı."), QStringLiteral("Uyarı"));
    co_return false;
}

}  // namespace

QCoro::Task<void> TeklifServis::yazdir(EntTeklif teklif, bool onizleme, bool pdfKaydet)
{
    // Only the id is taken from the caller's quote; without one, 0 is requested.
    Yuklenen y = co_await yukle(teklif.id.value_or(0));
    if (!co_await yuklendiMi(y.teklif)) co_return;
    // The hook is copied into this coroutine, so assigning a new one to the slot during the await
    // does not destroy the one running. The literal false is the share argument.
    if (const Yazdirici yaz = yazdirici())
        co_await yaz(std::move(y.teklif), std::move(y.detaylar), std::move(y.cari), false, onizleme, pdfKaydet);
}

QCoro::Task<void> TeklifServis::excelAktar(EntTeklif teklif)
{
    Yuklenen y = co_await yukle(teklif.id.value_or(0));
    if (!co_await yuklendiMi(y.teklif)) co_return;
    // Copied for the same reason as in yazdir.
    if (const ExcelAktarici aktar = excelAktarici())
        co_await aktar(std::move(y.teklif), std::move(y.detaylar), std::move(y.cari));
}
