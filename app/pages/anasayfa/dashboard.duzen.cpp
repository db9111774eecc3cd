#include "pages/anasayfa/dashboard.duzen.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace DashboardDuzen {

std::function<QDateTime()>& saat()
{
    static std::function<QDateTime()> s = [] { return QDateTime::currentDateTime(); };
    return s;
}

QString selam(int s)
{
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
        {110, QStringLiteral("Satış Faturası"), QStringLiteral("add_card"), QColor(0x1E, 0x88, 0xE5)},
        {6, QStringLiteral("Teklifler"), QStringLiteral("request_quote"), QColor(0x8E, 0x24, 0xAA)},
        {121, QStringLiteral("Tahsilat"), QStringLiteral("south_west"), QColor(0x00, 0x89, 0x7B)},
        {122, QStringLiteral("Ödeme"), QStringLiteral("north_east"), QColor(0xE5, 0x39, 0x35)},
        {105, QStringLiteral("Cari Mahsup"), QStringLiteral("compare_arrows"), QColor(0x5E, 0x35, 0xB1)},
        {101, QStringLiteral("Cari Ekstre"), QStringLiteral("receipt_long"), QColor(0x39, 0x49, 0xAB)},
    };
    return tablo;
}

QList<HizliIslem> gorunenHizliIslemler(const QList<int>& gorunenIdler)
{
    QList<HizliIslem> sonuc;
    for (const HizliIslem& h : hizliIslemler())
        if (gorunenIdler.contains(h.id)) sonuc.push_back(h);
    return sonuc;
}

ModulStili stil(const QString& grupBasligi, const QString& grupIkonu)
{
    static const QHash<QString, ModulStili> tablo = {
        {QStringLiteral("Cari"), {QColor(0x39, 0x49, 0xAB), QStringLiteral("groups")}},
        {QStringLiteral("Stok"), {QColor(0x00, 0x89, 0x7B), QStringLiteral("inventory_2")}},
        {QStringLiteral("Fatura"), {QColor(0x1E, 0x88, 0xE5), QStringLiteral("receipt_long")}},
        {QStringLiteral("Kasa"), {QColor(0x43, 0xA0, 0x47), QStringLiteral("account_balance_wallet")}},
        {QStringLiteral("Teklifler"), {QColor(0x8E, 0x24, 0xAA), QStringLiteral("request_quote")}},
        {QStringLiteral("Servis"), {QColor(0xF4, 0x51, 0x1E), QStringLiteral("home_repair_service")}},
        {QStringLiteral("Raporlar"), {QColor(0xD8, 0x1B, 0x60), QStringLiteral("insights")}},
        {QStringLiteral("Ayarlar"), {QColor(0x54, 0x6E, 0x7A), QStringLiteral("settings")}},
    };
    const auto it = tablo.constFind(grupBasligi);
    if (it != tablo.constEnd()) return *it;
    return {QColor(0x1A, 0x23, 0x7E), grupIkonu};
}

QString sayfaIkonu(int id, const QString& kayitIkonu)
{
    static const QHash<int, QString> tablo = {
        {1, QStringLiteral("people_alt")},      {101, QStringLiteral("receipt_long")},
        {105, QStringLiteral("compare_arrows")}, {8, QStringLiteral("inventory")},
        {102, QStringLiteral("straighten")},     {103, QStringLiteral("sell")},
        {104, QStringLiteral("swap_vert")},      {106, QStringLiteral("fact_check")},
        {107, QStringLiteral("category")},       {6, QStringLiteral("description")},
        {143, QStringLiteral("groups")},         {145, QStringLiteral("receipt_long")},
        {112, QStringLiteral("list_alt")},       {110, QStringLiteral("upload_file")},
        {113, QStringLiteral("move_to_inbox")},  {111, QStringLiteral("download")},
        {123, QStringLiteral("account_balance")}, {120, QStringLiteral("currency_exchange")},
        {121, QStringLiteral("south_west")},     {122, QStringLiteral("north_east")},
        {124, QStringLiteral("swap_horiz")},     {142, QStringLiteral("query_stats")},
        {144, QStringLiteral("inventory")},      {4, QStringLiteral("build_circle")},
        {5, QStringLiteral("task_alt")},         {3, QStringLiteral("tune")},
        {141, QStringLiteral("today")},          {140, QStringLiteral("bar_chart")},
        {10, QStringLiteral("business")},        {2, QStringLiteral("manage_accounts")},
        {9, QStringLiteral("verified_user")},    {130, QStringLiteral("receipt")},
        {131, QStringLiteral("devices")},        {132, QStringLiteral("bug_report")},
    };
    return tablo.value(id, kayitIkonu);
}

Izgara hizliIzgara(double genislik, int adet)
{
    const int n = std::max(1, adet);
    const int ham = static_cast<int>(std::floor(std::max(0.0, genislik) / 170.0));
    const int sutun = std::clamp(ham, std::min(2, n), n);
    Izgara iz;
    iz.sutun = sutun;
    iz.genislik = (genislik - (sutun - 1) * hizliAralik) / sutun;
    return iz;
}

Izgara modulIzgara(double genislik)
{
    const int ham = static_cast<int>(std::floor(std::max(0.0, genislik) / 260.0));
    const int sutun = std::clamp(ham, 2, 4);
    Izgara iz;
    iz.sutun = sutun;
    iz.genislik = (genislik - (sutun - 1) * modulAralik) / sutun;
    iz.kompakt = iz.genislik < 240;
    return iz;
}

QList<QList<int>> sutunlaraDagit(int adet, int sutun)
{
    QList<QList<int>> sutunlar(std::max(1, sutun));
    for (int i = 0; i < adet; ++i) sutunlar[i % sutunlar.size()].push_back(i);
    return sutunlar;
}

}  // namespace DashboardDuzen
