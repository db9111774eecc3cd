/*
 * Builds the HTML pages of invoices, account statements and offers, ready for conversion to PDF.
 * Each page builder fills a list table and a totals table row by row, collects its notes, and
 * hands the pieces to belge, which sets them around the company and customer blocks and embeds the
 * style sheet. The row and cell helpers insert ready HTML, so free text passes through _e before
 * it reaches them, unless the helper escapes it itself. Company data arrives as a parameter, in
 * the form firmaBirlesik produces, while the logo, footer and payment texts are read from the
 * local settings during the build.
 */
#include "library/belgeler/belge.pdf.h"
#include "library/bicim/bakiye.gosterimi.h"

#include "library/belgeler/belge.pdf.ic.h"
#include "library/bicim/islemler.h"
#include "library/servisler/ayar/servis.ayar.h"

#include <QMap>

#include <algorithm>

using namespace belge_ic;

namespace {

// Nothing is kept here between calls: each use asks the settings service again. The keys are ASCII
// literals, which fromLatin1 takes over unchanged.
QString ayar(const char* anahtar)
{
    return AyarServis::yerel(QString::fromLatin1(anahtar));
}

// Missing, empty and whitespace-only all count as not filled. A true result also means the
// optional may be dereferenced, which etiketli and the invoice number rely on.
bool dolu(const std::optional<QString>& s)
{
    return s && !s->trimmed().isEmpty();
}

// An unfilled value loses its label as well: the empty result is dropped by birlestir, so a
// company without a tax office prints no lone "V.D.:".
QString etiketli(const QString& etiket, const std::optional<QString>& deger)
{
    return dolu(deger) ? etiket + deger->trimmed() : QString();
}

QString satir(const QString& sinif, const QString& html)
{
    return QStringLiteral("<tr class=\"%1\">%2</tr>").arg(sinif, html);
}

// The html must arrive escaped, because product cells carry br and span tags of their own. An
// empty sinif gives a plain td instead of an empty class attribute.
QString hucre(const QString& html, const QString& sinif = {})
{
    return sinif.isEmpty() ? QStringLiteral("<td>%1</td>").arg(html)
                           : QStringLiteral("<td class=\"%1\">%2</td>").arg(sinif, html);
}

// The label is plain text and is escaped here, while tutar goes in as HTML, so a caller that
// appends a free currency symbol has to escape it first.
QString toplamSatiri(const QString& etiket, const QString& tutar, const QString& sinif = {})
{
    const QString tr = sinif.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"%1\">").arg(sinif);
    // Both values go in with one arg call because labels can hold a percent sign. At a VAT rate of
    // 1 the label is "KDV %1", and a second chained arg would put the amount into the label
    // instead of into its own cell.
    return tr + QStringLiteral("<td>%1</td><td class=\"s\">%2</td></tr>").arg(BelgePdf::_e(etiket), tutar);
}

// Columns from index sagdanIlk onwards get class s and stand right-aligned over their figures:
// with 2, columns 0 and 1 stay left. The titles are plain text and are escaped here.
QString baslikSatiri(const QStringList& basliklar, int sagdanIlk)
{
    QString h = QStringLiteral("<tr>");
    for (int i = 0; i < basliklar.size(); ++i)
        h += i >= sagdanIlk ? QStringLiteral("<th class=\"s\">") + BelgePdf::_e(basliklar[i]) + QStringLiteral("</th>")
                            : QStringLiteral("<th>") + BelgePdf::_e(basliklar[i]) + QStringLiteral("</th>");
    return h + QStringLiteral("</tr>");
}

QString tabloHtml(const QString& sinif, const QString& icerik)
{
    return QStringLiteral("<table class=\"%1\">%2</table>").arg(sinif, icerik);
}

// Newlines inside html show as line breaks, since the not class sets white-space: pre-line. The
// joined invoice descriptions and the closing text of the statement depend on that.
QString notHtml(const QString& html)
{
    return QStringLiteral("<div class=\"not\">") + html + QStringLiteral("</div>");
}

QString tarihMetni(const QDate& d)
{
    return Islemler::tarihFormat(QVariant(d));
}

// An unknown code gives an empty text, so the payment row is still printed but without a value.
// The invoice passes 0 for a missing code, which therefore reads as an open account.
QString odemeMetni(qint64 tur)
{
    switch (tur) {
    case 0: return QStringLiteral("Açık Hesap (Vadeli)");
    case 1: return QStringLiteral("Nakit");
    case 2: return QStringLiteral("Banka / Havale");
    case 3: return QStringLiteral("Kredi Kartı");
    default: return QString();
    }
}


}  // namespace

namespace belge_ic {

// Trims the parts and skips blank ones, so a separator stands only between two real values. Nested
// calls stay tidy too: a district without a province gives "Kadıköy", both give "Kadıköy /
// İstanbul", and neither gives an empty text that the outer call drops in turn.
QString birlestir(const QStringList& parcalar, const QString& ayirac)
{
    QStringList dolular;
    for (const QString& p : parcalar)
        if (!p.trimmed().isEmpty()) dolular.append(p.trimmed());
    return dolular.join(ayirac);
}

QString renk()
{
    return BelgePdf::vurguRengi(QStringLiteral("#1a237e"));
}

// Expects fields already merged with the local settings, as firmaBirlesik returns them; the logo
// and the web address have no field there and are read from the settings here.
QString firmaHtml(const EntEFaturaAyar& f)
{
    QString h = QStringLiteral("<div class=\"firma\">");
    // The image travels inside the page as Base64, so the converter needs no file or network
    // access for it. Without a logo the whole box is left out and the text moves to the left edge.
    const QString logo = BelgePdf::gorselBase64(ayar("firmaLogo"));
    if (!logo.isEmpty())
        h += QStringLiteral("<div class=\"logo-kutu\"><img class=\"logo\" src=\"data:image/png;base64,%1\" alt=\"Logo\"></div>").arg(logo);
    h += QStringLiteral("<div class=\"firma-yazi\">");
    const QString unvan = f.gonderenUnvan.value_or(QString());
    if (!unvan.isEmpty()) h += QStringLiteral("<div class=\"unvan\">") + BelgePdf::_e(unvan) + QStringLiteral("</div>");
    const QString adres = birlestir({f.adres.value_or(QString()), birlestir({f.ilce.value_or(QString()), f.il.value_or(QString())}, QStringLiteral(" / "))},
                                    QStringLiteral(" "));
    const QString iletisim = birlestir({f.telefon.value_or(QString()), f.email.value_or(QString()), ayar("firmaWeb")},
                                       QStringLiteral("  •  "));
    const QString vergi = birlestir({etiketli(QStringLiteral("V.D.: "), f.vergiDairesi),
                                     etiketli(QStringLiteral("VKN/TCKN: "), f.gonderenVkn)},
                                    QStringLiteral("  •  "));
    // The three lines are composed as plain text and escaped once here; escaping the parts earlier
    // would show entities such as &amp; in print. A line with no content leaves no empty div.
    for (const QString& s : {adres, iletisim, vergi})
        if (!s.isEmpty()) h += QStringLiteral("<div>") + BelgePdf::_e(s) + QStringLiteral("</div>");
    return h + QStringLiteral("</div></div>");
}

// Returns exactly one kutu box, which belge places inside its iki row. Tax number and personal
// number are separate fields here and each prints under its own label when filled.
QString cariHtml(const EntCari& c, const QString& baslik)
{
    QString h = QStringLiteral("<div class=\"kutu\"><div class=\"kutu-baslik\">") + BelgePdf::_e(baslik) +
                QStringLiteral("</div><div class=\"unvan\">") + BelgePdf::_e(c.unvan) + QStringLiteral("</div>");
    const QString adres = birlestir({c.adres.value_or(QString()), birlestir({c.ilce.value_or(QString()), c.il.value_or(QString())}, QStringLiteral(" / "))},
                                    QStringLiteral(" "));
    const QString iletisim = birlestir({c.telefon.value_or(QString()), c.email.value_or(QString())}, QStringLiteral("  •  "));
    const QString vergi = birlestir({etiketli(QStringLiteral("V.D.: "), c.vergiDairesi), etiketli(QStringLiteral("VKN: "), c.vergiNo),
                                     etiketli(QStringLiteral("TCKN: "), c.tckn)},
                                    QStringLiteral("  •  "));
    for (const QString& s : {adres, iletisim, vergi})
        if (!s.isEmpty()) h += QStringLiteral("<div>") + BelgePdf::_e(s) + QStringLiteral("</div>");
    return h + QStringLiteral("</div>");
}

// A footer image takes precedence over the footer text; the text is used when gorselBase64 returns
// nothing. With neither, the result is empty and adds nothing to the notes.
QString altBlok()
{
    const QString gorsel = BelgePdf::gorselBase64(ayar("altGorsel"));
    if (!gorsel.isEmpty())
        return QStringLiteral("<div class=\"alt-blok\"><img src=\"data:image/png;base64,%1\" alt=\"\"></div>").arg(gorsel);
    const QString yazi = ayar("altYazi");
    // The inline pre-line style keeps the line breaks typed into the setting, since the alt-blok
    // class itself does not.
    if (!yazi.trimmed().isEmpty())
        return QStringLiteral("<div class=\"alt-blok\" style=\"white-space:pre-line\">") + BelgePdf::_e(yazi) + QStringLiteral("</div>");
    return QString();
}

// Puts the page together. The title and the labels in bilgi are escaped here, whereas the values
// in bilgi, cariKutu, notlar, tablo and toplamlar must be finished HTML. The notes come before the
// table in the parameter list but after the totals on the page.
QString belge(const QString& baslik, const Bilgi& bilgi, const QString& cariKutu, const EntEFaturaAyar& firma,
              const QString& notlar, const QString& tablo, int tasarim, const QString& toplamlar)
{
    QString bilgiTablosu = QStringLiteral("<table class=\"belge-bilgi\">");
    for (const auto& [etiket, deger] : bilgi)
        bilgiTablosu += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>").arg(BelgePdf::_e(etiket), deger);
    bilgiTablosu += QStringLiteral("</table>");
    const QString h1 = QStringLiteral("<h1>") + BelgePdf::_e(baslik) + QStringLiteral("</h1>");

    QString ust;
    // Design 2 has its own skeleton: a coloured band with title and details, then issuer and
    // customer boxes side by side. Other numbers share the second skeleton, with the company at
    // the left and the title at the right, and differ through css alone. An unknown number thus
    // gets the layout and the style of the default branch.
    if (tasarim == 2) {
        ust = QStringLiteral("<div class=\"bant\">") + h1 + bilgiTablosu + QStringLiteral("</div>") +
              QStringLiteral("<div class=\"iki\"><div class=\"kutu\"><div class=\"kutu-baslik\">Düzenleyen</div>") +
              firmaHtml(firma) + QStringLiteral("</div>") + cariKutu + QStringLiteral("</div>");
    } else {
        ust = QStringLiteral("<div class=\"ust\">") + firmaHtml(firma) + QStringLiteral("<div class=\"sag\">") + h1 +
              bilgiTablosu + QStringLiteral("</div></div><div class=\"iki\">") + cariKutu + QStringLiteral("</div>");
    }
    QString h;
    // The table grows with the number of records, so its size is added to a fixed allowance for
    // the rest. A page that exceeds this, for instance through a large embedded logo, still works
    // and merely reallocates.
    h.reserve(8192 + tablo.size());
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
         BelgePdf::_e(baslik) + QStringLiteral("</title>\n<style>\n") + css(tasarim, renk()) +
         QStringLiteral("</style>\n</head>\n<body>\n");
    h += ust + QLatin1Char('\n');
    h += tablo + QLatin1Char('\n');
    h += toplamlar + QLatin1Char('\n');
    h += notlar + QLatin1Char('\n');
    h += QStringLiteral("</body>\n</html>\n");
    return h;
}

}  // namespace belge_ic

// Merges field by field, not record by record: if the stored record has a title but a blank phone,
// the title stays and the phone comes from the local settings. Without a record each of the eight
// fields comes from there.
EntEFaturaAyar BelgePdf::firmaBirlesik(const std::optional<EntEFaturaAyar>& k)
{
    // The result has a value in either case, though possibly an empty one, and is trimmed, so the
    // page builders can test it with isEmpty.
    auto alan = [](const std::optional<QString>& kaynak, const char* anahtar) -> std::optional<QString> {
        const QString v = kaynak.value_or(QString()).trimmed();
        return v.isEmpty() ? ayar(anahtar).trimmed() : v;
    };
    EntEFaturaAyar s = k.value_or(EntEFaturaAyar::bos());
    // The result starts from an empty record instead of a copy, so fields of the stored record
    // other than those assigned below do not travel on to the documents.
    EntEFaturaAyar r = EntEFaturaAyar::bos();
    r.id = 0;
    r.gonderenUnvan = alan(s.gonderenUnvan, "firmaUnvan");
    r.vergiDairesi = alan(s.vergiDairesi, "firmaVergiDairesi");
    r.gonderenVkn = alan(s.gonderenVkn, "firmaVkn");
    r.adres = alan(s.adres, "firmaAdres");
    r.il = alan(s.il, "firmaIl");
    r.ilce = alan(s.ilce, "firmaIlce");
    r.telefon = alan(s.telefon, "firmaTelefon");
    r.email = alan(s.email, "firmaEmail");
    return r;
}

// Computes the totals from the detail lines and takes none from the record. Purchase and sale
// share the code; alis switches the title, the customer label and the parts that belong to the
// company's own sales.
QString BelgePdf::faturaHtml(const EntFis& fis, const QList<EntFisDetay>& detaylar, const EntCari& cari, int tasarim,
                             const EntEFaturaAyar& firma)
{
    const bool alis = fis.girisCikisTur == 1;
    // The first filled number wins: the e-invoice number, then the slip number, then the record
    // id. A record with none of them, such as one not yet saved, prints an empty value.
    const QString no = dolu(fis.eFaturaBelgeNo) ? *fis.eFaturaBelgeNo
                       : dolu(fis.fisNo)        ? *fis.fisNo
                       : fis.id                 ? QString::number(*fis.id)
                                                : QString();
    const bool ettn = fis.eFaturaUuid && !fis.eFaturaUuid->isEmpty();
    Bilgi bilgi{{QStringLiteral("Belge No"), _e(no)},
                {QStringLiteral("Tarih"), _e(_t(fis.eklemeTarihi))},
                {QStringLiteral("Ödeme"), _e(odemeMetni(fis.odemeTuru.value_or(0)))}};
    if (ettn)
        bilgi.append({QStringLiteral("ETTN"),
                      QStringLiteral("<span style=\"font-size:8.5px;font-weight:400\">") + _e(fis.eFaturaUuid) + QStringLiteral("</span>")});

    // The figures start at index 2, so the running number and the product name stay left-aligned.
    // The order of the cells in the loop must follow this list.
    QString tablo = baslikSatiri({QStringLiteral("#"), QStringLiteral("Ürün / Hizmet"), QStringLiteral("Miktar"),
                                  QStringLiteral("Birim Fiyat"), QStringLiteral("İskonto"), QStringLiteral("KDV"),
                                  QStringLiteral("Tutar")},
                                 2);
    double brut = 0, iskonto = 0, matrah = 0;
    QMap<qint64, std::pair<double, double>> oranlar;  // rate -> (base, VAT), ascending
    int sira = 0;
    for (const EntFisDetay& d : detaylar) {
        const double m = d.miktar.value_or(0), f = d.birimFiyat.value_or(0), isk = d.iskontoTutari.value_or(0);
        // The discount is an amount for the whole line, not per unit, and VAT is taken after it.
        // For 2 pieces at 50 with a discount of 10 and a rate of 20: gross 100, base 90, VAT 18.
        // Amounts are summed as they are and rounded no earlier than in formatting.
        const double b = m * f - isk;
        const qint64 oran = d.kdvOrani.value_or(0);
        const double kdv = b * static_cast<double>(oran) / 100;
        brut += m * f;
        iskonto += isk;
        matrah += b;
        // A rate seen for the first time is inserted with both sums at zero. Lines with the same
        // rate share one entry and so one VAT row below.
        auto& o = oranlar[oran];
        o.first += b;
        o.second += kdv;

        // Lines without a stock name fall back to their own description, so free-text items still
        // have a name in print.
        QString ad = _e(d.stokAdi && !d.stokAdi->isEmpty() ? d.stokAdi : d.satirAciklamasi);
        if (d.stokKodu && !d.stokKodu->isEmpty())
            ad += QStringLiteral("<br><span class=\"kod\">") + _e(d.stokKodu) + QStringLiteral("</span>");
        // Shows how the lira price came from a dollar price, and needs both price and rate above
        // zero. The currency is that of the line, but the rate is that of the invoice.
        if (d.dovizId == 2 && d.dovizFiyat.value_or(0) > 0 && fis.dovizKuru.value_or(0) > 0)
            ad += QStringLiteral("<br><span class=\"kod\">") + Islemler::fiyatFormat(*d.dovizFiyat) +
                  QStringLiteral(" $ × ") + Islemler::fiyatFormat(*fis.dovizKuru) + QStringLiteral("</span>");
        tablo += QStringLiteral("<tr>") + hucre(QString::number(++sira)) + hucre(ad) +
                 hucre(_miktar(d.miktar) + QLatin1Char(' ') + _e(d.birimAdi), QStringLiteral("s")) +
                 hucre(_tl(f), QStringLiteral("s")) +
                 hucre(isk > 0 ? _tl(isk) : QStringLiteral("-"), QStringLiteral("s")) +
                 hucre(QStringLiteral("%") + QString::number(oran), QStringLiteral("s")) +
                 hucre(_tl(b), QStringLiteral("s")) + QStringLiteral("</tr>");
    }
    const QString tl = QStringLiteral(" ₺");
    QString toplam = toplamSatiri(QStringLiteral("Ara Toplam"), _tl(brut) + tl);
    if (iskonto > 0) toplam += toplamSatiri(QStringLiteral("İskonto"), QStringLiteral("-") + _tl(iskonto) + tl);
    toplam += toplamSatiri(QStringLiteral("Matrah"), _tl(matrah) + tl);
    double kdvToplam = 0;
    // The map yields rates in ascending order, so the VAT rows keep a fixed order whatever the
    // order of the lines. Their sum plus the base is the grand total: 90 and 18 give 108.
    for (auto it = oranlar.cbegin(); it != oranlar.cend(); ++it) {
        toplam += toplamSatiri(QStringLiteral("KDV %") + QString::number(it.key()), _tl(it.value().second) + tl);
        kdvToplam += it.value().second;
    }
    toplam += toplamSatiri(QStringLiteral("GENEL TOPLAM"), _tl(matrah + kdvToplam) + tl, QStringLiteral("genel"));

    QString notlar;
    const QString aciklama = birlestir({fis.aciklama1.value_or(QString()), fis.aciklama2.value_or(QString()),
                                        fis.aciklama3.value_or(QString())},
                                       QStringLiteral("\n"));
    if (!aciklama.isEmpty()) notlar += notHtml(QStringLiteral("<b>Açıklama:</b> ") + _e(aciklama));
    const QString odeme = ayar("odemeBilgisi").trimmed();
    // Payment details and the footer block describe the company's own sales, so a purchase
    // invoice, issued by the supplier, carries neither.
    if (!alis && !odeme.isEmpty()) notlar += notHtml(QStringLiteral("<b>Ödeme Bilgisi:</b><br>") + _e(odeme));
    notlar += notHtml(ettn ? QStringLiteral("Bu çıktı bilgi amaçlıdır. Resmi belge, e-Fatura sisteminde ETTN ile kayıtlı faturadır.")
                           : QStringLiteral("Bu belge bilgi amaçlıdır; e-Fatura olarak gönderilmemiştir."));
    if (!alis) notlar += altBlok();

    return belge(alis ? QStringLiteral("ALIŞ FATURASI") : QStringLiteral("FATURA"), bilgi,
                 cariHtml(cari, alis ? QStringLiteral("Tedarikçi") : QStringLiteral("Sayın")), firma, notlar,
                 tabloHtml(QStringLiteral("liste"), tablo), tasarim, tabloHtml(QStringLiteral("toplam"), toplam));
}

// The balance column prints h.bakiye as delivered, while the totals are summed here. The last row
// agrees with the closing balance only if the caller's running balances already start from devir.
QString BelgePdf::ekstreHtml(const EntCari& cari, const QList<EntCariHareket>& hareketler, int tasarim,
                             std::optional<QDate> baslangic, std::optional<QDate> bitis, const EntEFaturaAyar& firma,
                             double devir, const QString& simge)
{
    // Taken once, so that the end of an open period and the issue date cannot differ when midnight
    // passes during the build.
    const QDate bugun = QDate::currentDate();
    // One missing bound is filled in: no start reads "Başlangıç", no end means today. With
    // neither, the period is given as all movements.
    const QString donem = (baslangic || bitis)
                              ? (baslangic ? tarihMetni(*baslangic) : QStringLiteral("Başlangıç")) + QStringLiteral(" — ") +
                                    tarihMetni(bitis.value_or(bugun))
                              : QStringLiteral("Tüm hareketler");
    const Bilgi bilgi{{QStringLiteral("Dönem"), _e(donem)}, {QStringLiteral("Düzenleme"), _e(tarihMetni(bugun))}};
    // The escaped form serves the total rows, whose amounts go in as HTML. The column titles use
    // the raw simge because baslikSatiri escapes them itself, and doing both would escape twice.
    const QString S = _e(simge);
    QString tablo = baslikSatiri({QStringLiteral("Tarih"), QStringLiteral("Belge"), QStringLiteral("Açıklama"),
                                  QStringLiteral("Borç (") + simge + QLatin1Char(')'),
                                  QStringLiteral("Alacak (") + simge + QLatin1Char(')'),
                                  QStringLiteral("Bakiye (") + simge + QLatin1Char(')')},
                                 3);
    // The opening row spans six columns like the others: the date, a text over two, two empty
    // cells and the balance. It appears only with a start date, yet devir enters the closing
    // balance in either case.
    if (baslangic)
        tablo += satir(QStringLiteral("devir"), hucre(_e(tarihMetni(*baslangic))) +
                                                    QStringLiteral("<td colspan=\"2\">Devir (önceki bakiye)</td><td></td><td></td>") +
                                                    hucre(_tl(devir), QStringLiteral("s")));
    double borc = 0, alacak = 0;
    for (const EntCariHareket& h : hareketler) {
        borc += h.borc;
        alacak += h.alacak;
        tablo += QStringLiteral("<tr>") + hucre(_e(_t(h.tarih))) + hucre(_e(BakiyeGosterimi::belgeTurMetni(h.belgeTur))) + hucre(_e(h.aciklama)) +
                 hucre(h.borc > 0 ? _tl(h.borc) : QString(), QStringLiteral("s borc")) +
                 hucre(h.alacak > 0 ? _tl(h.alacak) : QString(), QStringLiteral("s alacak")) +
                 hucre(_tl(h.bakiye), QStringLiteral("s")) + QStringLiteral("</tr>");
    }
    // With a start date the opening row already fills the table, so the placeholder is for a list
    // that would otherwise be empty.
    if (hareketler.isEmpty() && !baslangic)
        tablo += QStringLiteral("<tr><td colspan=\"6\" class=\"bos\" style=\"text-align:center;color:#888\">Hareket yok</td></tr>");

    // A positive result means the customer owes the company. With devir 100, debit 50 and credit
    // 200 it is -50: the label says "Alacaklı" and the amount prints as 50, because the word
    // carries the sign.
    const double kapanis = devir + borc - alacak;
    const QString durum = kapanis > 0 ? QStringLiteral("Borçlu") : kapanis < 0 ? QStringLiteral("Alacaklı") : QStringLiteral("Kapalı");
    const QString ek = QLatin1Char(' ') + S;
    QString toplam;
    if (baslangic) toplam += toplamSatiri(QStringLiteral("Devir"), _tl(devir) + ek);
    toplam += QStringLiteral("<tr><td>Toplam Borç</td><td class=\"s borc\">%1</td></tr>").arg(_tl(borc) + ek);
    toplam += QStringLiteral("<tr><td>Toplam Alacak</td><td class=\"s alacak\">%1</td></tr>").arg(_tl(alacak) + ek);
    toplam += toplamSatiri(QStringLiteral("BAKİYE (") + durum + QLatin1Char(')'), _tl(std::fabs(kapanis)) + ek,
                           QStringLiteral("genel"));

    QString notlar;
    if (simge != QStringLiteral("₺"))
        notlar += notHtml(QStringLiteral("Cari hesap Dolar tutulmaktadır; TL işlemler işlendiği günün TCMB kuruyla Dolar'a çevrilmiştir."));
    notlar += notHtml(_e(QStringLiteral("Bakiye (+) carinin firmamıza borcunu, (−) firmamızın cariye borcunu gösterir.\n"
                                        "Mutabakat için ekstreyi kontrol ederek tarafımıza bildirmenizi rica ederiz.")));
    return belge(QStringLiteral("CARİ HESAP EKSTRESİ"), bilgi, cariHtml(cari, QStringLiteral("Cari Hesap")), firma, notlar,
                 tabloHtml(QStringLiteral("liste"), tablo), tasarim, tabloHtml(QStringLiteral("toplam"), toplam));
}

// Unlike the invoice, totals are taken from the offer record and not summed from the lines, so the
// caller must have brought them up to date before printing.
QString BelgePdf::teklifHtml(const EntTeklif& t, const QList<EntTeklifDetay>& detaylar, const EntCari& cari, int tasarim,
                             const EntEFaturaAyar& firma)
{
    const QString simge = t.dovizTuru == 2 ? QStringLiteral("$") : QStringLiteral("₺");
    const QString ek = QLatin1Char(' ') + simge;
    // Only an explicit false hides VAT; a record without the setting shows it. When hidden, the
    // same net figure t.toplam moves from the subtotal row to the single total row.
    const bool kdvGoster = t.kdvAlanlariGozuksun != std::optional<bool>(false);
    Bilgi bilgi;
    // An offer without a positive id has no number yet, so the row is left out instead of showing
    // 0.
    if (t.id.value_or(0) >= 1)
        bilgi.append({QStringLiteral("Teklif No"), _e(ayar("fisNoOnEk") + QString::number(*t.id))});
    bilgi.append({QStringLiteral("Tarih"), _e(_t(t.eklemeTarihi))});
    if (t.teklifOlusturan && !t.teklifOlusturan->isEmpty()) bilgi.append({QStringLiteral("Hazırlayan"), _e(t.teklifOlusturan)});

    QString tablo = baslikSatiri({QStringLiteral("#"), QStringLiteral("Ürün / Hizmet"), QStringLiteral("Miktar"),
                                  QStringLiteral("Birim Fiyat"), QStringLiteral("Tutar")},
                                 2);
    int sira = 0;
    // The running number follows the order siraliDetaylar returns, not the order of the list
    // passed in.
    for (const EntTeklifDetay& d : siraliDetaylar(detaylar)) {
        QString ad = _e(d.stokAdi);
        if (d.stokMarka && !d.stokMarka->isEmpty())
            ad += QStringLiteral("<br><span class=\"kod\">") + _e(d.stokMarka) + QStringLiteral("</span>");
        tablo += QStringLiteral("<tr>") + hucre(QString::number(++sira)) + hucre(ad) +
                 hucre(_miktar(d.stokMiktar) + QLatin1Char(' ') + _e(d.stokBirimAdi), QStringLiteral("s")) +
                 hucre(_tl(d.stokBirimFiyat) + ek, QStringLiteral("s")) + hucre(_tl(d.stokSatirToplam) + ek, QStringLiteral("s")) +
                 QStringLiteral("</tr>");
    }
    QString toplam;
    if (kdvGoster) {
        toplam += toplamSatiri(QStringLiteral("Ara Toplam"), _tl(t.toplam) + ek);
        toplam += toplamSatiri(QStringLiteral("KDV"), _tl(t.kdvToplam) + ek);
        toplam += toplamSatiri(QStringLiteral("GENEL TOPLAM"), _tl(t.genelToplam) + ek, QStringLiteral("genel"));
    } else {
        toplam += toplamSatiri(QStringLiteral("TOPLAM"), _tl(t.toplam) + ek, QStringLiteral("genel"));
    }
    // A dollar offer adds its rate and the lira value, both marked with the lira sign while the
    // rows above use the dollar sign.
    if (t.dovizTuru == 2) {
        toplam += toplamSatiri(QStringLiteral("Döviz Kuru"), _tl(t.dovizKuru) + QStringLiteral(" ₺"));
        toplam += toplamSatiri(QStringLiteral("TL Karşılığı"), _tl(t.tlToplam) + QStringLiteral(" ₺"));
    }
    QString notlar;
    if (dolu(t.fisAciklama)) notlar += notHtml(QStringLiteral("<b>Açıklama / Şartlar:</b><br>") + _e(t.fisAciklama));
    const QString odeme = ayar("odemeBilgisi");
    if (!odeme.trimmed().isEmpty()) notlar += notHtml(QStringLiteral("<b>Ödeme Bilgisi:</b><br>") + _e(odeme));
    notlar += altBlok();
    return belge(t.teklifTuru == 2 ? QStringLiteral("PROFORMA FATURA") : QStringLiteral("TEKLİF FORMU"), bilgi,
                 cariHtml(cari, QStringLiteral("Sayın")), firma, notlar, tabloHtml(QStringLiteral("liste"), tablo), tasarim,
                 tabloHtml(QStringLiteral("toplam"), toplam));
}
