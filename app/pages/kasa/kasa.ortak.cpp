/*
 * Holds the rules and texts of the cash pages apart from their widgets: reading and writing
 * amounts, ordering and summing registers, describing movements, and choosing, checking and
 * previewing a transfer. The functions work on the values passed in and share only constants. For
 * a transfer, a page starts from the default selection, adjusts it when the source changes, and
 * asks for the error, the preview and the warning separately; the service call itself is not made
 * here.
 */
#include "pages/kasa/kasa.ortak.h"

#include "library/bicim/islemler.h"
#include "library/json/json.tarih.h"
#include "library/bicim/tutar.okuma.h"
#include "library/theme/tema.renk.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace KasaOrtak {

namespace {

const QString kTl = QStringLiteral(" ₺");
const QString kNokta = QStringLiteral("  ·  ");

QString para(double d) { return Islemler::fiyatFormat(d); }

// A text of the server's object: a string as it is, other values in their text form, null as "".
QString metinAl(const JsonNesne& o, const char* anahtar)
{
    const JsonDeger d = o.value(anahtar);
    if (d.isNull()) return {};
    return d.isString() ? d.toString() : d.metinBicimi();
}

}  // namespace

std::optional<double> acilisOku(const QString& metin) { return Tutar::okuBosSifir(metin); }

std::optional<double> virmanTutariOku(const QString& metin) { return Tutar::oku(metin); }

// Returns a plain number, so a caller cannot tell unreadable text from a real value; dolarBilgisi
// therefore accepts only results above zero.
double tahsilatTutariOku(const QString& metin) { return Tutar::okuSifir(metin); }

// A missing amount is written as zero, with the lira sign after it.
QString tl(std::optional<double> deger) { return para(deger.value_or(0.0)) + kTl; }

QString turIkonu(std::optional<qint64> tur)
{
    if (tur == 2) return QStringLiteral("account_balance");
    if (tur == 3) return QStringLiteral("credit_card");
    return QStringLiteral("payments");
}

QString turMetni(std::optional<qint64> tur)
{
    if (tur == 1) return QStringLiteral("Nakit");
    if (tur == 2) return QStringLiteral("Banka");
    if (tur == 3) return QStringLiteral("Kredi Kartı / POS");
    return {};
}

double toplamBakiye(const QList<EntKasa>& kasalar)
{
    double t = 0;
    for (const EntKasa& k : kasalar) t += k.bakiye.value_or(0.0);
    return t;
}

void tanimSirasi(QList<EntKasa>& kasalar)
{
    const auto anahtar = [](const EntKasa& k) {
        // Active registers come first, then types 1 to 3; a missing or unknown type becomes 9 and
        // goes last in its group. An active type 3 gives (0, 3) and precedes an inactive type 1
        // with (1, 1). The stable sort keeps the incoming order among equals.
        const qint64 tur = k.tur.value_or(9);
        return std::pair<int, qint64>(k.aktif ? 0 : 1, tur >= 1 && tur <= 3 ? tur : 9);
    };
    std::stable_sort(kasalar.begin(), kasalar.end(),
                     [&](const EntKasa& a, const EntKasa& b) { return anahtar(a) < anahtar(b); });
}

TanimOzeti tanimOzeti(const QList<EntKasa>& kasalar)
{
    QList<EntKasa> aktifler;
    for (const EntKasa& k : kasalar)
        if (k.aktif) aktifler.append(k);
    // The total covers active registers only, and the passive part stays empty when there are
    // none. With five registers, four of them active, the texts count 4 and 1 and the sum leaves
    // the fifth out.
    const qsizetype pasif = kasalar.size() - aktifler.size();
    TanimOzeti o;
    o.aktif = QString::number(aktifler.size()) + QStringLiteral(" aktif kasa");
    if (pasif > 0) o.pasif = kNokta + QString::number(pasif) + QStringLiteral(" pasif");
    o.toplam = QStringLiteral("Toplam ") + tl(toplamBakiye(aktifler));
    return o;
}

QString tanimAltYazi(const EntKasa& k)
{
    QStringList parcalar{turMetni(k.tur)};
    const QString aciklama = k.aciklama.value_or(QString()).trimmed();
    if (!aciklama.isEmpty()) parcalar << aciklama;
    parcalar << (k.hareketAdet == 0 ? QStringLiteral("hareket yok") : QString::number(k.hareketAdet) + QStringLiteral(" hareket"));
    return parcalar.join(kNokta);
}

QString acilisMetni(std::optional<double> acilis)
{
    // Zero and missing both give an empty text, and other values come without the currency sign.
    if (!acilis || *acilis == 0) return {};
    return para(*acilis);
}

HareketSatiri hareketSatiri(const EntKasaHareket& h, bool yazar, const QDate& bugun)
{
    HareketSatiri s;
    const bool giris = h.giris();
    const bool virman = h.virmanMi();
    s.tutarRengi = giris ? Tema::Palet::giris : Tema::Palet::cikis;
    // A transfer has its own circle colour and icon, while the amount keeps the colour of its
    // direction.
    s.daire = virman ? Tema::Palet::transfer : s.tutarRengi;
    s.ikon = virman ? QStringLiteral("swap_horiz") : giris ? QStringLiteral("south_west") : QStringLiteral("north_east");
    if (!h.cariUnvan.isEmpty()) s.baslik = h.cariUnvan;
    else s.baslik = h.aciklama.value_or(QStringLiteral("-"));

    const QString gun = h.tarih && h.tarih->isValid()
        ? Islemler::tarihFormat(h.tarih->zaman)  // as held: a time in UTC is shown in UTC, as in the statement
        : QLocale::c().toString(bugun, QStringLiteral("dd.MM.yyyy"));
    s.altYazi = h.kasaAdi + QStringLiteral(" • ") + gun;
    // For a transfer the fixed wording takes the place of the description, and the hint about
    // undoing appears only for users who may write.
    if (virman) s.altYazi += yazar ? QStringLiteral(" • Aktarım (geri almak için basılı tutun)") : QStringLiteral(" • Aktarım");
    else if (h.aciklama && !h.aciklama->isEmpty()) s.altYazi += QStringLiteral(" • ") + *h.aciklama;

    // The sign comes from the movement's direction, and a missing amount is shown as zero.
    s.tutar = (giris ? QStringLiteral("+") : eksi) + para(h.tutar.value_or(0.0)) + kTl;
    s.geriAlinabilir = virman && yazar;
    return s;
}

std::pair<QString, QString> hareketGeriAlSorusu(const EntKasaHareket& h)
{
    return {QStringLiteral("Aktarım #") + QString::number(h.belgeId.value_or(0)) + QStringLiteral(" geri alınsın mı?"),
            h.aciklama.value_or(QString()) + QStringLiteral("\n\nİki kasadaki hareket de silinir.")};
}

// The result points into the list passed in, so it is valid only while that list lives unchanged.
// Registers without an id are never found.
const EntKasa* kasaBul(const QList<EntKasa>& kasalar, std::optional<qint64> id)
{
    if (!id) return nullptr;
    for (const EntKasa& k : kasalar)
        if (k.id == id) return &k;
    return nullptr;
}

VirmanSecimi varsayilanSecim(const QList<EntKasa>& kasalar)
{
    VirmanSecimi s;
    if (kasalar.isEmpty()) return s;
    const auto ilk = [&](auto kosul) -> const EntKasa* {
        for (const EntKasa& k : kasalar)
            if (kosul(k)) return &k;
        return nullptr;
    };
    // The source is the first bank register, or else the first in the list; the target is the
    // first cash register other than the source, or else another register. With ids 1 (cash), 2
    // (bank) and 3 (card) this selects 2 → 1.
    const EntKasa* kaynak = ilk([](const EntKasa& k) { return k.tur == 2; });
    if (!kaynak) kaynak = &kasalar.front();
    s.kaynak = kaynak->id;
    const EntKasa* hedef = ilk([&](const EntKasa& k) { return k.tur == 1 && k.id != s.kaynak; });
    if (!hedef) hedef = ilk([&](const EntKasa& k) { return k.id != s.kaynak; });
    if (hedef) s.hedef = hedef->id;

    // Only registers with an id can be chosen.
    QList<qint64> idler;
    for (const EntKasa& k : kasalar)
        if (k.id) idler << *k.id;
    if (idler.isEmpty()) return {};
    // Replaces a source without an id, which can make it collide with the target. If the bank has
    // no id and the others are 5 (cash) and 6, the target is first 5, the source then becomes 5
    // too, and the loop moves the target to 6. A single register leaves the target empty.
    if (!s.kaynak || !idler.contains(*s.kaynak)) s.kaynak = idler.front();
    if (s.hedef == s.kaynak || (s.hedef && !idler.contains(*s.hedef))) {
        s.hedef.reset();
        for (qint64 id : idler)
            if (id != *s.kaynak) {
                s.hedef = id;
                break;
            }
    }
    return s;
}

VirmanSecimi kaynakDegisti(const QList<EntKasa>& kasalar, VirmanSecimi s, std::optional<qint64> kaynak)
{
    s.kaynak = kaynak;
    // The target changes only when it equals the new source, and it takes the first other
    // register, not the old source. In the list 1, 3, 2, going from 2 → 1 to source 1 gives target
    // 3.
    if (s.hedef == s.kaynak) {
        s.hedef.reset();
        for (const EntKasa& k : kasalar)
            if (k.id && k.id != s.kaynak) {
                s.hedef = k.id;
                break;
            }
    }
    return s;
}

QString virmanHatasi(VirmanSecimi s, std::optional<double> tutar)
{
    // Must come first, as the next check reads both ids. An empty return means the transfer may go
    // ahead; balances are not looked at here.
    if (!s.kaynak || !s.hedef) return QStringLiteral("Kaynak ve hedef kasayı seçin.");
    if (*s.kaynak == *s.hedef) return QStringLiteral("Kaynak ve hedef kasa aynı olamaz.");
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!tutar || !(*tutar > 0)) return QStringLiteral("Tutarı yazın.");
    return {};
}

std::optional<std::pair<QString, QString>> virmanOnizleme(const QList<EntKasa>& kasalar, VirmanSecimi s,
                                                          std::optional<double> tutar)
{
    const EntKasa* k = kasaBul(kasalar, s.kaynak);
    const EntKasa* h = kasaBul(kasalar, s.hedef);
    // There is no preview until both registers are found and the amount is positive. Moving 250
    // from a balance of 1000 to one of 100 shows 1000 → 750 and 100 → 350; a missing balance
    // counts as zero.
    if (!tutar || !(*tutar > 0) || !k || !h) return std::nullopt;
    const double kb = k->bakiye.value_or(0.0);
    const double hb = h->bakiye.value_or(0.0);
    const QString ok = QStringLiteral(" → ");
    return std::pair{k->ad.value_or(QString()) + QStringLiteral(": ") + tl(kb) + ok + tl(kb - *tutar),
                     h->ad.value_or(QString()) + QStringLiteral(": ") + tl(hb) + ok + tl(hb + *tutar)};
}

QString virmanUyarisi(const QList<EntKasa>& kasalar, VirmanSecimi s, std::optional<double> tutar)
{
    const EntKasa* k = kasaBul(kasalar, s.kaynak);
    if (!tutar || !k) return {};
    // An amount equal to the balance raises no warning; only a larger one does. This is separate
    // from virmanHatasi, which does not refuse an overdraft.
    return *tutar > k->bakiye.value_or(0.0) ? virmanUyariMetni : QString();
}

QString virmanKaydedildi(qint64 no, double tutar, const QString& kaynak, const QString& hedef)
{
    return QStringLiteral("Aktarım #") + QString::number(no) + QStringLiteral(": ") + tl(tutar) + QStringLiteral(" ") + kaynak
        + QStringLiteral(" → ") + hedef;
}

VirmanSatiri virmanSatiri(const JsonNesne& o)
{
    VirmanSatiri s;
    const JsonDeger noDeger = o.value("virmanNo");
    // An integer is read directly, because a double holds whole numbers exactly only up to 2^53.
    s.no = noDeger.isInt() ? noDeger.toInt() : static_cast<qint64>(noDeger.toDouble());
    const QString noMetni = noDeger.isNull() ? QString() : noDeger.metinBicimi();
    const QString kaynak = metinAl(o, "kaynak");
    const QString hedef = metinAl(o, "hedef");
    s.baslik = kaynak + QStringLiteral("  →  ") + hedef;

    QStringList parcalar{QStringLiteral("#") + noMetni};
    const QString tarihMetni = metinAl(o, "tarih");
    if (const auto t = Tarih::parse(QStringView(tarihMetni)); t && t->isValid())
        // As held, as the movements and the statement show it: a time in UTC stays in UTC.
        parcalar << QLocale::c().toString(t->zaman.date(), QStringLiteral("dd.MM.yyyy")) + u' '
                + QLocale::c().toString(t->zaman.time(), QStringLiteral("HH:mm"));
    const QString aciklama = metinAl(o, "aciklama");
    const QString ayirac = QStringLiteral(" · ");
    // Only the text after the first separator is shown, so "A → B · kira" adds "kira". A
    // description without the separator is left out, as the title already names both registers.
    if (const qsizetype i = aciklama.indexOf(ayirac); i >= 0) parcalar << aciklama.mid(i + ayirac.size());
    s.altYazi = parcalar.join(kNokta);

    const JsonDeger tutar = o.value("tutar");
    // A value that is not a JSON number is shown as zero.
    s.tutar = tl(tutar.isNumber() ? std::optional<double>(tutar.toDouble()) : std::nullopt);
    s.soruBaslik = QStringLiteral("Aktarım #") + noMetni + QStringLiteral(" geri alınsın mı?");
    s.soruMetni = s.tutar + QStringLiteral(" ") + kaynak + QStringLiteral(" → ") + hedef
        + QStringLiteral("\n\nİki kasadaki hareket de silinir; bakiyeler aktarımdan önceki haline döner.");
    return s;
}

QString dolarBilgisi(bool tahsilat, const QString& tutarMetni, const QString& kurMetni)
{
    const double tutar = tahsilatTutariOku(tutarMetni);
    const double kur = tahsilatTutariOku(kurMetni);
    // Both values must be above zero, which also keeps the division below from dividing by zero.
    // An amount of 3500 at a rate of 35 gives 100 dollars, credited for a collection and debited
    // for a payment.
    if (!(tutar > 0) || !(kur > 0))
        return QStringLiteral("Dolar carisi: tutar kurla Dolar'a çevrilip cariye işlenir. Kasaya TL girer.");
    return QStringLiteral("Dolar carisi: ") + para(tutar) + QStringLiteral(" ₺ ÷ ") + para(kur) + QStringLiteral(" = ")
        + para(tutar / kur) + QStringLiteral(" $ cariye ") + (tahsilat ? QStringLiteral("alacak") : QStringLiteral("borç"))
        + QStringLiteral(" işlenecek.");
}

QString kurMetni(double kur) { return Tutar::yaz(kur); }

QCoro::Task<KayitSonucu> korunanKayit(Kit::Is<KayitSonucu> is)
{
    // The awaited work may end without a value; that becomes a failed result, so the caller has a
    // single type to handle.
    std::optional<KayitSonucu> s = co_await Kit::bekle(std::move(is));
    if (!s) co_return KayitSonucu::basarisiz(QString());
    co_return std::move(*s);
}

}  // namespace KasaOrtak
