/*
 * Holds the dashboard's texts, tables and column arithmetic apart from its widgets. The functions
 * take plain values and return plain results; the only thing that can change between calls is the
 * clock behind saat(). Dashboard reads that clock and passes the hour and the date on to the text
 * functions. The grid functions turn a width into a column count and a card width.
 */
#include "pages/anasayfa/dashboard.duzen.h"

#include "library/theme/tema.kabuk.h"

#include "library/gezinme/sayfa.tanimlari.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace DashboardDuzen {

// Returns the stored function by reference, so assigning to it replaces the clock for the whole
// program. Hence the double call saat()(): the first gets the function, the second runs it.
std::function<QDateTime()>& saat()
{
    static std::function<QDateTime()> s = [] { return QDateTime::currentDateTime(); };
    return s;
}

QString selam(int s)
{
    // The tests rely on their order, each upper bound being exclusive: 5 is still night, 6 is
    // morning, 12 is day and 18 is evening.
    if (s < 6) return QStringLiteral("İyi geceler");
    if (s < 12) return QStringLiteral("Günaydın");
    if (s < 18) return QStringLiteral("İyi günler");
    return QStringLiteral("İyi akşamlar");
}

QString selamSatiri(int s, const QString& adSoyad)
{
    const QString ad = adSoyad.isEmpty() ? QStringLiteral("hoş geldiniz") : adSoyad;
    return selam(s) + QStringLiteral(", ") + ad + QStringLiteral(" 👋");
}

QString tarihSatiri(QDate gun)
{
    static const QString aylar[] = {
        QStringLiteral("Ocak"), QStringLiteral("Şubat"), QStringLiteral("Mart"), QStringLiteral("Nisan"),
        QStringLiteral("Mayıs"), QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
        QStringLiteral("Eylül"), QStringLiteral("Ekim"), QStringLiteral("Kasım"), QStringLiteral("Aralık")};
    static const QString gunler[] = {
        QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"),
        QStringLiteral("Cuma"), QStringLiteral("Cumartesi"), QStringLiteral("Pazar")};
    // Must come before the lookups: an invalid date has month and weekday 0, which would index -1.
    // Valid ones count from 1, so March reads aylar[2] and Sunday gunler[6].
    if (!gun.isValid()) return QString();
    return QStringLiteral("%1 %2 %3, %4")
        .arg(gun.day())
        .arg(aylar[gun.month() - 1])
        .arg(gun.year())
        .arg(gunler[gun.dayOfWeek() - 1]);
}

const QList<HizliIslem>& hizliIslemler()
{
    static const QList<HizliIslem> tablo = {
        {sayfaNo(SayfaId::SatisFaturasi), QStringLiteral("Satış Faturası"), QStringLiteral("add_card"), Tema::Kabuk::Modul::fatura},
        {sayfaNo(SayfaId::TeklifListesi), QStringLiteral("Teklifler"), QStringLiteral("request_quote"), Tema::Kabuk::Modul::teklif},
        {sayfaNo(SayfaId::Tahsilat), QStringLiteral("Tahsilat"), QStringLiteral("south_west"), Tema::Palet::camgobegi},
        {sayfaNo(SayfaId::Odeme), QStringLiteral("Ödeme"), QStringLiteral("north_east"), Tema::Kabuk::Modul::odeme},
        {sayfaNo(SayfaId::CariMahsup), QStringLiteral("Cari Mahsup"), QStringLiteral("compare_arrows"), Tema::Kabuk::Modul::mahsup},
        {sayfaNo(SayfaId::CariEkstre), QStringLiteral("Cari Ekstre"), QStringLiteral("receipt_long"), Tema::Palet::civit},
    };
    return tablo;
}

QList<HizliIslem> gorunenHizliIslemler(const QList<int>& gorunenIdler)
{
    QList<HizliIslem> sonuc;
    // Walks the table rather than the ids, so the cards keep the table's order and an id given
    // twice still yields one card.
    for (const HizliIslem& h : hizliIslemler())
        if (gorunenIdler.contains(h.id)) sonuc.push_back(h);
    return sonuc;
}

ModulStili stil(const QString& grupBasligi, const QString& grupIkonu)
{
    static const QHash<QString, ModulStili> tablo = {
        {QStringLiteral("Cari"), {Tema::Kabuk::Modul::cari, QStringLiteral("groups")}},
        {QStringLiteral("Stok"), {Tema::Kabuk::Modul::stok, QStringLiteral("inventory_2")}},
        {QStringLiteral("Fatura"), {Tema::Kabuk::Modul::fatura, QStringLiteral("receipt_long")}},
        {QStringLiteral("Kasa"), {Tema::Kabuk::Modul::kasa, QStringLiteral("account_balance_wallet")}},
        {QStringLiteral("Teklifler"), {Tema::Kabuk::Modul::teklif, QStringLiteral("request_quote")}},
        {QStringLiteral("Servis"), {Tema::Kabuk::Modul::servis, QStringLiteral("home_repair_service")}},
        {QStringLiteral("Raporlar"), {Tema::Kabuk::Modul::rapor, QStringLiteral("insights")}},
        {QStringLiteral("Ayarlar"), {Tema::Kabuk::Modul::ayarlar, QStringLiteral("settings")}},
    };
    // The title must match exactly, case included. Any other group gets the common colour and
    // keeps its own icon.
    const auto it = tablo.constFind(grupBasligi);
    if (it != tablo.constEnd()) return *it;
    return {Tema::Kabuk::Modul::diger, grupIkonu};
}

QString sayfaIkonu(int id, const QString& kayitIkonu)
{
    const SayfaTanimi* t = SayfaTanimlari::bul(id);
    // The definition's card icon wins; with no definition, or an empty icon in it, the caller's is
    // used.
    return t && !t->kartIkonu.isEmpty() ? t->kartIkonu : kayitIkonu;
}

Izgara hizliIzgara(double genislik, int adet)
{
    const int n = std::max(1, adet);
    const int ham = static_cast<int>(std::floor(std::max(0.0, genislik) / 170.0));
    // One column per full 170 px, at least two and at most one per card: 700 px with 6 cards gives
    // 4, and 300 px gives 1, raised to 2. As n is at least 1, the lower bound cannot exceed the
    // upper and the division below is never by zero.
    const int sutun = std::clamp(ham, std::min(2, n), n);
    Izgara iz;
    iz.sutun = sutun;
    iz.genislik = (genislik - (sutun - 1) * hizliAralik) / sutun;
    return iz;
}

Izgara modulIzgara(double genislik)
{
    const int ham = static_cast<int>(std::floor(std::max(0.0, genislik) / 260.0));
    // 800 px gives 3 columns, 500 px gives 1, raised to 2, and 1300 px gives 5, cut to 4.
    const int sutun = std::clamp(ham, 2, 4);
    Izgara iz;
    iz.sutun = sutun;
    iz.genislik = (genislik - (sutun - 1) * modulAralik) / sutun;
    // Judged by the card's width, not the column count: two columns in 400 px get at most 200 each
    // and are compact.
    iz.kompakt = iz.genislik < 240;
    return iz;
}

QList<QList<int>> sutunlaraDagit(int adet, int sutun)
{
    QList<QList<int>> sutunlar(std::max(1, sutun));
    // Deals the indexes out in turn, so reading across the columns keeps the order: 5 items over 2
    // columns give 0, 2, 4 and 1, 3. At least one column exists, which keeps the modulo valid.
    for (int i = 0; i < adet; ++i) sutunlar[i % sutunlar.size()].push_back(i);
    return sutunlar;
}

}  // namespace DashboardDuzen
