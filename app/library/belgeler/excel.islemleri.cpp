/*
 * Turns quotes, quote lists and report tables into workbook bytes and saves them where the user
 * chooses. Each export coroutine moves its data into a job, has a worker build the bytes, and
 * passes them to _kaydet, which refuses an empty result and otherwise goes on to dosyaKaydet.
 * There the path comes from kayitYeriSor, gets its extension from uzantiliYol, and a second worker
 * job writes the file through dosyaYaz. Dialogs and messages stay outside both jobs, which work on
 * captured data alone. The one changeable state shared between calls is the save dialog held by
 * diyalogAyari.
 */
#include "library/belgeler/excel.islemleri.h"

#include "library/arkaplan/arka.plan.h"
#include "library/belgeler/dosya.diyalogu.h"
#include "library/belgeler/excel.kitap.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.teklif.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QCoro/QCoroSignal>

#include <algorithm>

namespace {

using Stil = ExcelKitap::Stil;

// Holds the replaceable save dialog and hands it out by reference, so the setter assigns straight
// into it. It starts empty, which kayitYeriSor takes as the platform's dialog.
ExcelIslemleri::KayitDiyalogu& diyalogAyari()
{
    static ExcelIslemleri::KayitDiyalogu d;
    return d;
}

const QString uyari = QStringLiteral("Uyarı");

// Only 2 gives USD. An empty optional never equals a value, so a missing currency reads as TL,
// like every other number.
QString dovizMetni(const std::optional<qint64>& dovizTuru)
{
    return dovizTuru == 2 ? QStringLiteral("USD") : QStringLiteral("TL");
}

// An invalid date takes the same way as a missing one: both pass an empty QVariant. The test of t
// must come first, as an empty optional may not be dereferenced.
QString tarihMetni(const std::optional<Tarih>& t)
{
    // tarihFormat gives 01.01.1970 for a missing date.
    return Islemler::tarihFormat(t && t->isValid() ? QVariant(t->zaman) : QVariant());
}

// Runs on a worker: plain data in, the failure's text out ("" when written).
QString dosyaYaz(const QString& yol, const QByteArray& baytlar)
{
    QSaveFile dosya(yol);
    // QSaveFile normally writes a temporary file beside the target and renames it in commit. Where
    // the folder takes no new file, this setting lets it write straight into the target instead.
    dosya.setDirectWriteFallback(true);
    if (!dosya.open(QIODevice::WriteOnly)) return dosya.errorString();
    // A short write counts as a failure too, and the || then skips commit, so an incomplete
    // temporary file is not renamed over the target.
    if (dosya.write(baytlar) != baytlar.size() || !dosya.commit()) {
        // Read before cancelWriting, which sets an error text of its own and would hide the real
        // cause.
        QString hata = dosya.errorString();
        dosya.cancelWriting();
        // A failure must not return an empty text, since the caller takes "" as written.
        return hata.isEmpty() ? QStringLiteral("dosya yazılamadı") : hata;
    }
    return {};
}

}  // namespace

void ExcelIslemleri::kayitDiyaloguAyarla(KayitDiyalogu diyalog)
{
    diyalogAyari() = std::move(diyalog);
}

QString ExcelIslemleri::_dosyaAdiTemizle(const QString& metin) { return Islemler::dosyaAdiParcasi(metin); }

// "liste" becomes "liste.xlsx", "Liste.XLSX" stays, and "liste.xls" becomes "liste.xls.xlsx",
// because a different extension is kept as part of the name. An empty path would become ".xlsx",
// so dosyaKaydet leaves before calling this when nothing was chosen.
QString ExcelIslemleri::uzantiliYol(const QString& secilen, const QString& uzanti)
{
    const QString son = QLatin1Char('.') + uzanti;
    return secilen.endsWith(son, Qt::CaseInsensitive) ? secilen : secilen + son;
}

QByteArray ExcelIslemleri::raporBaytlari(const QList<QVariantList>& satirlar,
                                         const std::optional<QList<double>>& genislikler, const QString& sayfaAdi)
{
    ExcelKitap kitap(sayfaAdi);
    // The empty array is the failure signal of all three builders; _kaydet turns it into an alert.
    if (!kitap.hazir()) return {};
    for (qsizetype r = 0; r < satirlar.size(); ++r) {
        const QVariantList& satir = satirlar[r];
        const Stil stil = r == 0 ? Stil::TabloBaslik : Stil::Yok;
        // Rows may differ in length: each one fills only the cells it has.
        for (qsizetype c = 0; c < satir.size(); ++c) kitap.yaz(int(c), int(r), satir[c], stil);
    }
    // Only an absent list is replaced by 28 and 18. A given one is used as it is, even when empty,
    // and columns past its end get the workbook's default width.
    const QList<double> w = genislikler.value_or(QList<double>{28, 18});
    for (qsizetype i = 0; i < w.size(); ++i) kitap.genislikVer(int(i), w[i]);
    return kitap.bitir();
}

// The account's title wins over the customer name on the quote, and "teklif" stands in when both
// are missing. Only presence counts: a title that is present but empty is still the one used.
QString ExcelIslemleri::teklifDosyaAdi(const EntTeklif& teklif, const EntCari& cari)
{
    const QString ad = cari.unvan ? *cari.unvan : teklif.musteriAdi ? *teklif.musteriAdi : QStringLiteral("teklif");
    return QStringLiteral("Teklif_") + _dosyaAdiTemizle(ad) + QStringLiteral(".xlsx");
}

// Cells are addressed column first, then row, both from 0. Rows 0 to 4 hold the heading, 6 to 10
// the customer, 12 the table header, and the lines start at 13; everything below moves down with
// the number of lines.
QByteArray ExcelIslemleri::teklifBaytlari(const EntTeklif& teklif, const QList<EntTeklifDetay>& detaylar,
                                          const EntCari& cari)
{
    ExcelKitap k(QStringLiteral("Teklif"));
    if (!k.hazir()) return {};
    const QString doviz = dovizMetni(teklif.dovizTuru);
    const auto metin = [](const std::optional<QString>& s) { return s.value_or(QString()); };

    k.metinYaz(0, 0, teklif.proformaMi() ? QStringLiteral("PROFORMA FATURA") : QStringLiteral("TEKLİF"), Stil::Baslik);
    k.metinYaz(0, 2, QStringLiteral("Tarih"), Stil::Etiket);
    k.metinYaz(1, 2, tarihMetni(teklif.eklemeTarihi));
    k.metinYaz(0, 3, QStringLiteral("Teklif Oluşturan"), Stil::Etiket);
    k.metinYaz(1, 3, metin(teklif.teklifOlusturan));
    k.metinYaz(0, 4, QStringLiteral("Döviz"), Stil::Etiket);
    k.metinYaz(1, 4, doviz);
    k.metinYaz(2, 4, QStringLiteral("Kur"), Stil::Etiket);
    k.sayiYaz(3, 4, teklif.dovizKuru.value_or(1.0));

    k.metinYaz(0, 6, QStringLiteral("MÜŞTERİ"), Stil::Etiket);
    k.metinYaz(0, 7, QStringLiteral("Ünvan"), Stil::Etiket);
    k.metinYaz(1, 7, cari.unvan ? *cari.unvan : metin(teklif.musteriAdi));
    k.metinYaz(0, 8, QStringLiteral("Kod"), Stil::Etiket);
    k.metinYaz(1, 8, metin(cari.cariKodu));
    k.metinYaz(0, 9, QStringLiteral("Telefon"), Stil::Etiket);
    k.metinYaz(1, 9, metin(cari.telefon));
    k.metinYaz(0, 10, QStringLiteral("Adres"), Stil::Etiket);
    k.metinYaz(1, 10, metin(cari.adres));

    const QStringList basliklar{QStringLiteral("Sıra"),
                                QStringLiteral("Stok Adı"),
                                QStringLiteral("Marka"),
                                QStringLiteral("Miktar"),
                                QStringLiteral("Birim"),
                                QStringLiteral("Birim Fiyat (") + doviz + QLatin1Char(')'),
                                QStringLiteral("Toplam (") + doviz + QLatin1Char(')')};
    for (qsizetype c = 0; c < basliklar.size(); ++c) k.metinYaz(int(c), 12, basliklar[c], Stil::TabloBaslik);

    // Lines by order number, those without one last; the caller's list stays as it is.
    QList<EntTeklifDetay> sirali = detaylar;
    // A missing number counts as 9999, so such lines come last as long as real numbers stay below
    // that. The stable sort keeps the caller's order among equals: 3, none, 1, 3 becomes 1, the
    // first 3, the second 3, none.
    std::stable_sort(sirali.begin(), sirali.end(), [](const EntTeklifDetay& a, const EntTeklifDetay& b) {
        return a.siraNo.value_or(9999) < b.siraNo.value_or(9999);
    });
    int r = 13;
    for (qsizetype i = 0; i < sirali.size(); ++i, ++r) {
        const EntTeklifDetay& d = sirali[i];
        // The printed number is the position after sorting, not siraNo, so gaps or duplicates in
        // the order numbers still print as 1, 2, 3.
        k.sayiYaz(0, r, double(i + 1));
        k.metinYaz(1, r, metin(d.stokAdi));
        k.metinYaz(2, r, metin(d.stokMarka));
        k.sayiYaz(3, r, d.stokMiktar.value_or(0));
        k.metinYaz(4, r, metin(d.stokBirimAdi));
        k.sayiYaz(5, r, d.stokBirimFiyat.value_or(0));
        k.sayiYaz(6, r, d.stokSatirToplam.value_or(0));
    }
    const int L = int(sirali.size());
    // With two lines on rows 13 and 14, row 15 stays empty and the totals fill rows 16 to 19. The
    // amounts are the quote's own stored totals; nothing is summed from the lines here.
    const int toplamSatiri = 14 + L;  // 0-based: one empty row after the lines
    k.metinYaz(5, toplamSatiri, QStringLiteral("Ara Toplam"), Stil::Etiket);
    k.sayiYaz(6, toplamSatiri, teklif.toplam.value_or(0));
    k.metinYaz(5, toplamSatiri + 1, QStringLiteral("KDV"), Stil::Etiket);
    k.sayiYaz(6, toplamSatiri + 1, teklif.kdvToplam.value_or(0));
    k.metinYaz(5, toplamSatiri + 2, QStringLiteral("Genel Toplam"), Stil::Etiket);
    k.sayiYaz(6, toplamSatiri + 2, teklif.genelToplam.value_or(0), Stil::Etiket);
    k.metinYaz(5, toplamSatiri + 3, QStringLiteral("TL Toplam"), Stil::Etiket);
    k.sayiYaz(6, toplamSatiri + 3, teklif.tlToplam.value_or(0));
    // A note of blanks alone is left out, while a real one is written untrimmed. Row 19 + L is one
    // empty row below the last total (row 21 for two lines), so it has to move along if a total is
    // added.
    if (teklif.fisAciklama && !teklif.fisAciklama->trimmed().isEmpty()) {
        k.metinYaz(0, 19 + L, QStringLiteral("Açıklama"), Stil::Etiket);
        k.metinYaz(1, 19 + L, *teklif.fisAciklama);
    }

    // One width for each entry of basliklar, in the same order; a new column needs both.
    const double w[] = {6, 38, 16, 10, 10, 16, 16};
    for (int c = 0; c < int(std::size(w)); ++c) k.genislikVer(c, w[c]);
    return k.bitir();
}

// Rows keep the caller's order and are numbered from 1. An empty list still gives a valid workbook
// with the title and the column headings, so it is not mistaken for a failure.
QByteArray ExcelIslemleri::listeBaytlari(const QList<EntTeklif>& teklifler)
{
    ExcelKitap k(QStringLiteral("Teklifler"));
    if (!k.hazir()) return {};
    k.metinYaz(0, 0, QStringLiteral("TEKLİF LİSTESİ"), Stil::Baslik);
    const QStringList basliklar{QStringLiteral("Sıra"),  QStringLiteral("Müşteri"),      QStringLiteral("Tarih"),
                                QStringLiteral("Döviz"), QStringLiteral("Genel Toplam"), QStringLiteral("Durum")};
    for (qsizetype c = 0; c < basliklar.size(); ++c) k.metinYaz(int(c), 2, basliklar[c], Stil::TabloBaslik);
    int r = 3;
    for (qsizetype i = 0; i < teklifler.size(); ++i, ++r) {
        const EntTeklif& t = teklifler[i];
        k.sayiYaz(0, r, double(i + 1));
        k.metinYaz(1, r, t.musteriAdi.value_or(QString()));
        k.metinYaz(2, r, tarihMetni(t.eklemeTarihi));
        k.metinYaz(3, r, dovizMetni(t.dovizTuru));
        k.sayiYaz(4, r, t.genelToplam.value_or(0));
        k.metinYaz(5, r, t.onayliMi() ? QStringLiteral("Onaylandı") : QStringLiteral("Beklemede"));
    }
    const double w[] = {6, 38, 14, 10, 16, 14};
    for (int c = 0; c < int(std::size(w)); ++c) k.genislikVer(c, w[c]);
    return k.bitir();
}

// The parameters are values because a coroutine keeps them in its own frame: references could
// dangle when the caller goes on while the worker runs. dosyaAdi is needed only after that wait.
QCoro::Task<> ExcelIslemleri::raporExcel(QString dosyaAdi, QList<QVariantList> satirlar,
                                         std::optional<QList<double>> genislikler, QString sayfaAdi)
{
    // A workbook of 100,000 rows takes seconds to write: the worker builds it while the window
    // keeps painting, and the rows go with it (not needed while the dialog waits).
    auto yap = [satirlar = std::move(satirlar), genislikler = std::move(genislikler), sayfaAdi = std::move(sayfaAdi)] {
        return raporBaytlari(satirlar, genislikler, sayfaAdi);
    };
    QByteArray baytlar = co_await arkaPlanda(std::move(yap));
    co_await _kaydet(std::move(baytlar), dosyaAdi);
}

QCoro::Task<> ExcelIslemleri::teklifiAktar(EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari)
{
    // Must come before the job is built, since the captures below move teklif and cari away.
    const QString ad = teklifDosyaAdi(teklif, cari);
    auto yap = [teklif = std::move(teklif), detaylar = std::move(detaylar), cari = std::move(cari)] {
        return teklifBaytlari(teklif, detaylar, cari);
    };
    QByteArray baytlar = co_await arkaPlanda(std::move(yap));
    co_await _kaydet(std::move(baytlar), ad);
}

QCoro::Task<> ExcelIslemleri::listeyiAktar(QList<EntTeklif> teklifler)
{
    auto yap = [teklifler = std::move(teklifler)] { return listeBaytlari(teklifler); };
    QByteArray baytlar = co_await arkaPlanda(std::move(yap));
    co_await _kaydet(std::move(baytlar), QStringLiteral("Teklif_Listesi.xlsx"));
}

QCoro::Task<ExcelIslemleri::KayitSecimi> ExcelIslemleri::platformDiyalogu(QString baslik, QString onerilenAd, QString uzanti)
{
    // One arg call fills both places, so "xlsx" gives the filter "xlsx (*.xlsx)".
    auto* d = DosyaDiyalogu::yeni(baslik, QStringLiteral("%1 (*.%1)").arg(uzanti));
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->selectFile(onerilenAd);
    const DosyaDiyalogu::Cevap c = co_await DosyaDiyalogu::calistir(d);
    KayitSecimi secim;
    // Without acceptance secim stays empty in both fields, which dosyaKaydet reads as a cancel.
    if (c.kabul) {
        secim.yol = c.dosyalar.first();
        DosyaDiyalogu::klasoruHatirla(c.dosyalar.first());
    }
    co_return secim;
}

QCoro::Task<ExcelIslemleri::KayitSecimi> ExcelIslemleri::kayitYeriSor(QString baslik, QString onerilenAd, QString uzanti)
{
    // A copy held in this coroutine's frame: replacing the setting while the dialog waits must not
    // destroy the function still in use.
    const KayitDiyalogu diyalog = diyalogAyari();
    if (diyalog) co_return co_await diyalog(baslik, onerilenAd, uzanti);
    co_return co_await platformDiyalogu(baslik, onerilenAd, uzanti);
}

QCoro::Task<> ExcelIslemleri::_kaydet(QByteArray baytlar, QString onerilenAd)
{
    if (baytlar.isEmpty()) {
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Excel oluşturulamadı."), uyari);
        co_return;
    }
    co_await dosyaKaydet(std::move(baytlar), QStringLiteral("Excel olarak kaydet"), std::move(onerilenAd),
                         QStringLiteral("xlsx"), QStringLiteral("Excel"));
}

QCoro::Task<> ExcelIslemleri::dosyaKaydet(QByteArray baytlar, QString baslik, QString onerilenAd, QString uzanti, QString tur)
{
    ShowDialogs& sd = ShowDialogs::instance();
    const KayitSecimi secim = co_await kayitYeriSor(baslik, onerilenAd, uzanti);
    // Checked before the path: a failed dialog may carry no path and would otherwise end silently,
    // like a cancel.
    if (secim.hata) {
        co_await sd.showAlert(tur + QStringLiteral(" kaydedilemedi: ") + *secim.hata, uyari);
        co_return;
    }
    if (!secim.yol || secim.yol->isEmpty()) co_return;

    const QString yol = uzantiliYol(*secim.yol, uzanti);
    // The dialog confirmed only the name as typed; a file under the extended name is not
    // replaced without asking.
    if (yol != *secim.yol && QFileInfo::exists(yol)) {
        const auto cevap = co_await sd.showAlert(
            QStringLiteral("\"%1\" adlı dosya zaten var. Üzerine yazılsın mı?").arg(QFileInfo(yol).fileName()), uyari,
            true);
        // Only an explicit yes goes on; a no and a missing answer both end here without a message.
        if (cevap != std::optional<bool>(true)) co_return;
    }

    // Writing and syncing a big file takes a while on a slow disk: the worker does it. The file is
    // replaced only once the whole of it is on disk; a failed write leaves the old one as it was.
    // (The job is built outside the co_await: g++ 12 destroys a lambda made inside it twice.)
    auto yaz = [yol, baytlar = std::move(baytlar)] { return dosyaYaz(yol, baytlar); };
    const QString hata = co_await arkaPlanda(std::move(yaz));
    if (!hata.isEmpty()) {
        co_await sd.showAlert(tur + QStringLiteral(" kaydedilemedi: ") + hata, uyari);
        co_return;
    }
    sd.showSnackBar(ShowDialogs::yesil, tur + QStringLiteral(" kaydedildi: ") + yol);
}
