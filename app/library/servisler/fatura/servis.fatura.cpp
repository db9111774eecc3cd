/*
 * Turns invoice operations into form posts and the JSON answers into typed results. Answers that
 * carry an object pass through efyanit::nesne, so a failed status or a payload of another kind
 * ends in the method's neutral result before a member is read. The two lists report a failure
 * inside the list itself, and sil looks at the status alone. The class keeps no state, so no call
 * depends on an earlier one.
 */
#include "library/servisler/fatura/servis.fatura.h"

#include "library/arkaplan/arka.plan.h"
#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"
#include "library/servisler/efatura/servis.efatura.yanit.h"

namespace {

HttpIslemler& http() { return HttpIslemler::instance(); }

QString jsonMetni(const JsonNesne& n) { return QString::fromUtf8(n.yaz()); }

// (success, "pdfBase64") of the PDF operations.
std::pair<bool, QString> pdfSonucu(const HttpSonuc& s)
{
    // A failed request gives false with an empty text. An object gives okMu's verdict with its PDF
    // text, which is empty when the member is absent or null.
    const std::optional<JsonEl> n = efyanit::nesne(s);
    if (!n) return {false, QStringLiteral("")};
    return {okMu(*n), efyanit::metin(*n, "pdfBase64")};
}

}  // namespace

QCoro::Task<ListeYaniti<EntFis>> FaturaServis::listele(qint64 gun, qint64 tur)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("gun"), QString::number(gun)).ekle(QStringLiteral("tur"), QString::number(tur));
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/Fatura/FaturaListesi"), form, IstekSecenekleri::ortulu());
    // The status is checked before the worker is involved, so a failed call returns its error text
    // without starting background work.
    if (!s.basarili()) co_return ListeYaniti<EntFis>::hatali(ListeOkuma::alinamadi(s));
    // A big company has tens of thousands of these: a worker reads them from the parsed reply.
    auto oku = [veri = s.veri()] { return listeYanitiOku<EntFis>(veri); };
    // The lambda holds the payload by value, so the reading does not depend on s. The coroutine
    // goes on once the finished list is back.
    co_return co_await arkaPlanda(std::move(oku));
}

QCoro::Task<std::pair<EntFis, QList<EntFisDetay>>> FaturaServis::getirID(qint64 id)
{
    using Sonuc = std::pair<EntFis, QList<EntFisDetay>>;
    const FormAlanlari form = FormAlanlari().ekle(QStringLiteral("id"), QString::number(id));
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/Fatura/FaturaGetirID"), form, IstekSecenekleri::ortulu());
    const std::optional<JsonEl> veri = efyanit::nesne(s);
    if (!veri) co_return Sonuc{EntFis(), {}};

    // An absent header reads as an empty object; anything unreadable gives the new-invoice pair.
    EntFis fis = EntFis::bos();
    const JsonEl fisEl = (*veri)["fis"];
    if (!fisEl.isNull()) {
        std::optional<EntFis> okunan = EntFis::fromJson(fisEl);
        if (!okunan) co_return Sonuc{EntFis(), {}};
        fis = std::move(*okunan);
    }
    JsonOkuyucu r(*veri);
    QList<EntFisDetay> detaylar = r.liste<EntFisDetay>("detaylar");
    // ok() is asked after the lines are read and before anything is returned. A reading error
    // drops the header too, so an invoice with lines missing is not passed off as complete.
    if (!r.ok()) co_return Sonuc{EntFis(), {}};
    co_return Sonuc{std::move(fis), std::move(detaylar)};
}

QCoro::Task<std::optional<EntFis>> FaturaServis::ekleGuncelle(EntFis fis, QList<EntFisDetay> detaylar)
{
    FormAlanlari form;
    // Header and lines travel as two JSON texts in one form, so a single request carries the whole
    // invoice.
    form.ekle(QStringLiteral("fis"), jsonMetni(fis.toJson()))
        .ekle(QStringLiteral("detaylar"), QString::fromUtf8(diziYaz(detaylar).yaz()));
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/Fatura/FaturaEkleGuncelle"), form, IstekSecenekleri::ortulu());
    const std::optional<JsonEl> veri = efyanit::nesne(s);
    if (!veri) co_return std::nullopt;
    // A header that cannot be read gives none as well, even though the call succeeded. None
    // therefore does not prove that nothing was saved.
    co_return EntFis::fromJson(*veri);
}

QCoro::Task<bool> FaturaServis::sil(EntFis fis)
{
    const FormAlanlari form = FormAlanlari().ekle(QStringLiteral("data"), jsonMetni(fis.toJson()));
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/Fatura/FaturaSil"), form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

QCoro::Task<FaturaServis::GonderimSonucu> FaturaServis::eFaturaGonder(qint64 fisId)
{
    const FormAlanlari form = FormAlanlari().ekle(QStringLiteral("fisId"), QString::number(fisId));
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/EFatura/FaturaGonder"), form);
    const std::optional<JsonEl> n = efyanit::nesne(s);
    if (!n) {
        co_return GonderimSonucu{false, QStringLiteral(""), QStringLiteral(""), false,
                                 efyanit::hataMesaji(s, QStringLiteral("Gönderim başarısız."))};
    }
    // A refusal ("ok" false) still comes with the server's reason in "mesaj".
    co_return GonderimSonucu{okMu(*n), efyanit::metin(*n, "uuid"), efyanit::metin(*n, "numara"),
                             (*n)["eArsiv"].toBool() == std::optional<bool>(true), efyanit::metin(*n, "mesaj")};
}

QCoro::Task<std::pair<bool, QString>> FaturaServis::gidenPdf(QString uuid)
{
    const FormAlanlari form = FormAlanlari().ekle(QStringLiteral("uuid"), uuid);
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/EFatura/GidenPdf"), form);
    co_return pdfSonucu(s);
}

QCoro::Task<ListeYaniti<EntGelenFatura>> FaturaServis::gelenListe(qint64 gun)
{
    const FormAlanlari form = FormAlanlari().ekle(QStringLiteral("gun"), QString::number(gun));
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/EFatura/GelenListe"), form);
    // The list is read right here, unlike in listele, which hands that work to a worker.
    co_return listeYaniti<EntGelenFatura>(s);
}

QCoro::Task<std::pair<bool, QString>> FaturaServis::gelenPdf(QString documentId)
{
    const FormAlanlari form = FormAlanlari().ekle(QStringLiteral("documentId"), documentId);
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/EFatura/GelenPdf"), form);
    co_return pdfSonucu(s);
}

QCoro::Task<std::pair<bool, QString>> FaturaServis::gelenYanitla(QString invoiceId, bool kabul, QString reason)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("invoiceId"), invoiceId)
        .ekle(QStringLiteral("kabul"), kabul ? QStringLiteral("true") : QStringLiteral("false"))
        .ekle(QStringLiteral("reason"), reason);
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/EFatura/GelenYanitla"), form);
    const std::optional<JsonEl> n = efyanit::nesne(s);
    // False here means that no usable answer came back, which does not prove that the server left
    // the invoice unanswered.
    if (!n) co_return std::pair<bool, QString>{false, efyanit::hataMesaji(s, QStringLiteral("Yanıt gönderilemedi."))};
    co_return std::pair<bool, QString>{okMu(*n), efyanit::metin(*n, "mesaj")};
}

QCoro::Task<std::pair<bool, qint64>> FaturaServis::gelenFaturadanAlis(QString vkn, QString unvan, QString belgeNo,
                                                                      double matrah, double kdv)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("vkn"), vkn)
        .ekle(QStringLiteral("unvan"), unvan)
        .ekle(QStringLiteral("belgeNo"), belgeNo)
        .ekle(QStringLiteral("matrah"), sayiMetni(matrah))
        .ekle(QStringLiteral("kdv"), sayiMetni(kdv));
    const HttpSonuc s = co_await http().httpMtd(QStringLiteral("/Fatura/GelenFaturadanAlis"), form);
    const std::optional<JsonEl> n = efyanit::nesne(s);
    if (!n) co_return std::pair<bool, qint64>{false, 0};
    JsonOkuyucu r(*n);
    const qint64 fisId = r.tamsayi("fisId", 0);
    // An id that cannot be read turns the whole result into a failure, whatever the answer's own
    // verdict says.
    if (!r.ok()) co_return std::pair<bool, qint64>{false, 0};
    // The id is passed on even when okMu says no, so the flag has to be tested before the id is
    // used.
    co_return std::pair<bool, qint64>{okMu(*n), fisId};
}
