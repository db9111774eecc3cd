/*
 * Checks the rules behind the service record pages as plain functions, with no window or server.
 * Small builders make records and statuses in memory, a rule is run on them, and the resulting
 * lists are mostly compared as record ids in order. The page tests follow the data from the
 * server's list through tabs and board columns to a card being moved. The later tests cover who
 * may add a record, when the editor may change or save one, and how a detail line becomes the
 * record that the editor shows.
 */
#include "pages/servis.kayitlari/servis.kayit.kurallari.h"

#include <gtest/gtest.h>

namespace {

using namespace ServisKurallari;

// Passing {} or std::nullopt leaves a field absent, which differs from passing QString(), a status
// that is present but empty. The delivered flag is false unless given.
EntVwServisKayit satir(qint64 kayitId, std::optional<QString> durum, std::optional<QString> tarih, std::optional<bool> teslim = false)
{
    EntVwServisKayit k;
    k.kayitId = kayitId;
    k.durumAdi = std::move(durum);
    if (tarih) k.guncellemeTarihi = Tarih::parse(*tarih);
    k.teslimEdildi = teslim;
    return k;
}

// The names hold Turkish letters in narrow literals, so they are decoded as UTF-8; otherwise they
// would not equal the record texts.
EntDurum durum(qint64 id, const char* ad)
{
    EntDurum d;
    d.id = id;
    d.durumAdi = QString::fromUtf8(ad);
    return d;
}

// A record without an id becomes -1, so a lost id shows up as a mismatch instead of shortening the
// list.
QList<qint64> kimlikler(const QList<EntVwServisKayit>& l)
{
    QList<qint64> s;
    for (const auto& k : l) s.append(k.kayitId.value_or(-1));
    return s;
}

TEST(ServisKayitSayfasi, AcikVeTeslimKayitlariEnYeniDegisiklikOnde)
{
    const QList<EntVwServisKayit> gelen{
        satir(1, "Onarımda", "2024-03-01T10:00:00"),
        satir(2, "Onarımda", std::nullopt),                          // no date: 1970, last
        satir(3, "Hazır", "2024-03-05T09:00:00", std::nullopt),     // absent flag: open
        satir(4, "Teslim Edildi", "2024-03-07T09:00:00", true),
        satir(5, "Hazır", "2024-03-05T09:30:00"),
        satir(6, "Teslim Edildi", "2024-02-01T09:00:00", true),
    };
    // Records 4 and 6 drop out because their flag is true. Of the two from 5 March, 09:30 (5) goes
    // ahead of 09:00 (3).
    EXPECT_EQ(kimlikler(sayfaKayitlari(gelen, KayitModu::Acik)), (QList<qint64>{5, 3, 1, 2}));
    EXPECT_EQ(kimlikler(sayfaKayitlari(gelen, KayitModu::Teslim)), (QList<qint64>{4, 6}));
    // Equal dates, and records without one, keep the server's order.
    const QList<EntVwServisKayit> esit{satir(7, "Hazır", std::nullopt), satir(8, "Hazır", "2024-03-05T09:00:00"),
                                       satir(9, "Hazır", std::nullopt), satir(10, "Hazır", "2024-03-05T09:00:00"),
                                       satir(11, "Hazır", "2024-03-06T09:00:00"), satir(12, "Hazır", "2024-03-05T09:00:00")};
    // The sort has to be stable: 11 is newest, then 8, 10 and 12 share one time, then 7 and 9 have
    // none.
    EXPECT_EQ(kimlikler(sayfaKayitlari(esit, KayitModu::Acik)), (QList<qint64>{11, 8, 10, 12, 7, 9}));
}

TEST(ServisKayitSayfasi, SekmelerVeSutunlarDurumAdinaGore)
{
    const QList<EntDurum> sunucu{durum(7, "Onarımda"), durum(8, "Hazır"), durum(9, "Hazır")};
    // The page list is the server's three statuses behind an added "Tümü" entry with id 0; the
    // server's own list must stay at three.
    const QList<EntDurum> sayfa = sayfaDurumlari(sunucu);
    ASSERT_EQ(sayfa.size(), 4);
    EXPECT_EQ(sayfa[0].id, 0);
    EXPECT_EQ(sayfa[0].durumAdi, QStringLiteral("Tümü"));
    EXPECT_EQ(sunucu.size(), 3);

    const QList<EntVwServisKayit> kayitlar{satir(1, "Onarımda", {}), satir(2, "Hazır", {}), satir(3, "Bilinmeyen", {}),
                                           satir(4, "hazır", {})};
    // The number is a position in the page list, not a status id. Position 0 filters nothing, so
    // even "Bilinmeyen", which matches no status, is shown.
    EXPECT_EQ(kimlikler(sekmeKayitlari(kayitlar, sayfa, 0)), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(kimlikler(sekmeKayitlari(kayitlar, sayfa, 1)), (QList<qint64>{1}));
    // Two statuses of the same name show the same records; the text must match exactly.
    EXPECT_EQ(kimlikler(sekmeKayitlari(kayitlar, sayfa, 2)), (QList<qint64>{2}));
    EXPECT_EQ(kimlikler(sekmeKayitlari(kayitlar, sayfa, 3)), (QList<qint64>{2}));

    // The board has no column for "Tümü", so column 0 is tab 1. With no statuses from the server
    // there are no columns.
    const QList<EntDurum> sutunlar = panoSutunlari(sayfa);
    ASSERT_EQ(sutunlar.size(), 3);
    EXPECT_EQ(sutunlar[0].id, 7);
    EXPECT_TRUE(panoSutunlari(sayfaDurumlari({})).isEmpty());

    // The tab index is clamped to 0..count-1, so 5 of 4 tabs becomes 3. With no tabs the result is
    // 0, not -1.
    EXPECT_EQ(sekmeSiniri(5, 4), 3);
    EXPECT_EQ(sekmeSiniri(-1, 4), 0);
    EXPECT_EQ(sekmeSiniri(2, 0), 0);
}

// The board splits the records in one pass: each column as sutunKayitlari gives it, also for two
// columns of one name, a column without a name, and records of no column.
TEST(ServisKayitSayfasi, SutunlaraAyirmaSutunKayitlariIleAyni)
{
    EntDurum adsiz;
    adsiz.id = 5;
    const QList<EntDurum> sutunlar{durum(7, "Onarımda"), durum(8, "Hazır"), adsiz, durum(9, "Hazır"), durum(10, "Boş")};
    const QList<EntVwServisKayit> kayitlar{satir(1, "Hazır", {}), satir(2, "Onarımda", {}), satir(3, std::nullopt, {}),
                                           satir(4, "hazır", {}), satir(5, "Hazır", {}), satir(6, QString(), {}),
                                           satir(7, "Bilinmeyen", {})};
    const QList<QList<EntVwServisKayit>> ayrilan = sutunlaraAyir(kayitlar, sutunlar);
    // Must stop the test on a mismatch, since the loop below indexes both lists by column.
    ASSERT_EQ(ayrilan.size(), sutunlar.size());
    // Records 1 and 5 appear under both "Hazır" columns. The nameless column takes record 3, whose
    // status is absent, but not record 6, whose status is an empty string. Records 4, 6 and 7 land
    // nowhere.
    const QList<QList<qint64>> beklenen{{2}, {1, 5}, {3}, {1, 5}, {}};
    for (qsizetype i = 0; i < sutunlar.size(); ++i) {
        EXPECT_EQ(kimlikler(ayrilan[i]), beklenen[i]) << i;
        EXPECT_EQ(ayrilan[i], sutunKayitlari(kayitlar, sutunlar[i])) << i;
    }
    EXPECT_TRUE(sutunlaraAyir(kayitlar, {}).isEmpty());
    // Without records there is still one empty list per column, so column indexes stay valid.
    EXPECT_EQ(sutunlaraAyir({}, sutunlar), QList<QList<EntVwServisKayit>>(sutunlar.size()));
}

TEST(ServisKayitSayfasi, PanoTasimasi)
{
    const EntDurum hazir = durum(8, "Hazır");
    // Names decide, not ids: dropping a "Hazır" record on another "Hazır" column is refused.
    EXPECT_FALSE(kabulEder(satir(1, "Hazır", {}), durum(9, "Hazır")));
    EXPECT_TRUE(kabulEder(satir(1, "Onarımda", {}), hazir));
    EXPECT_TRUE(kabulEder(satir(1, std::nullopt, {}), hazir));

    EntServisKayit okunan;
    okunan.id = 41;
    okunan.musteriId = 12;
    okunan.kayitBaslik = QStringLiteral("Yazıcı");
    okunan.kullaniciId = 3;
    okunan.durumId = 7;
    okunan.detayId = 55;
    okunan.icerik = QStringLiteral("eski satır");
    okunan.teslimEdildi = true;
    const EntServisKayit yeni = panoKaydi(okunan, hazir);
    EXPECT_EQ(yeni.durumId, 8);
    EXPECT_EQ(yeni.detayId, 0);
    EXPECT_EQ(yeni.icerik, QStringLiteral("Durum panodan \"Hazır\" olarak güncellendi."));
    // Puts the three changed fields back so that one comparison of whole records catches a change
    // to anything else.
    EntServisKayit kalan = yeni;
    kalan.durumId = okunan.durumId;
    kalan.detayId = okunan.detayId;
    kalan.icerik = okunan.icerik;
    EXPECT_EQ(kalan, okunan);  // everything else as read, the delivered flag included

    // A read counts only if the record carries the id that was asked for.
    EXPECT_TRUE(okumaTamam(okunan, 41));
    EXPECT_FALSE(okumaTamam(EntServisKayit::bos(), 41));  // what a failed read gives
    EXPECT_FALSE(okumaTamam(okunan, 42));
}

TEST(ServisKayitSayfasi, EklemeDugmesiHaklari)
{
    EntYetki acik;
    EntYetki kapali;
    kapali.servisKaydiEkleyebilsin = false;
    // Adding needs the open list, the user's right and the last argument together; each line below
    // turns one of them off.
    EXPECT_TRUE(ekleyebilir(KayitModu::Acik, acik, true));
    EXPECT_FALSE(ekleyebilir(KayitModu::Acik, acik, false));
    EXPECT_FALSE(ekleyebilir(KayitModu::Acik, kapali, true));
    EXPECT_FALSE(ekleyebilir(KayitModu::Teslim, acik, true));
}

TEST(ServisKayitDuzenleyici, DuzenlenebilirlikVeDurumDenetimi)
{
    EntServisKayit k;
    EXPECT_TRUE(duzenlenebilir(std::nullopt));
    EXPECT_TRUE(duzenlenebilir(k));  // detay id 0: a new line
    k.detayId.reset();
    EXPECT_TRUE(duzenlenebilir(k));
    k.detayId = 1;
    EXPECT_FALSE(duzenlenebilir(k));

    EntServisKayit yeni;
    // The result is a message when saving is blocked and empty when it may go ahead. An untouched
    // record, an absent status and 0 are blocked; 3 passes.
    EXPECT_EQ(kayitEngeli(yeni), QStringLiteral("Lütfen durum seçiniz!"));
    yeni.durumId.reset();
    EXPECT_EQ(kayitEngeli(yeni), QStringLiteral("Lütfen durum seçiniz!"));
    yeni.durumId = 0;
    EXPECT_TRUE(kayitEngeli(yeni).has_value());
    yeni.durumId = 3;
    EXPECT_FALSE(kayitEngeli(yeni).has_value());

    EXPECT_EQ(durumDegeri(std::nullopt), QStringLiteral("-1"));
    EXPECT_EQ(secilenDurum(QStringLiteral("12")), 12);
    // Text that is not a number gives 0, which kayitEngeli refuses as no choice.
    EXPECT_EQ(secilenDurum(QStringLiteral("x")), 0);
    const QList<QVariantMap> secenekler = durumSecenekleri({durum(4, "Hazır")});
    ASSERT_EQ(secenekler.size(), 1);
    EXPECT_EQ(secenekler[0].value("id").toLongLong(), 4);
    EXPECT_EQ(secenekler[0].value("durumAdi").toString(), QStringLiteral("Hazır"));
}

TEST(ServisKayitDetaylari, SatirlarTersVeEditoreGidenKayit)
{
    EntServisDetay a;
    a.id = 1;
    EntServisDetay b;
    b.id = 2;
    b.durumId = 5;
    b.detayIcerik = QStringLiteral("Parça geldi");
    b.teslimEdildi = true;
    const QList<EntServisDetay> ters = tersSirada({a, b});
    EXPECT_EQ(ters[0].id, 2);
    EXPECT_EQ(ters[1].id, 1);

    EntServisKayit kayit;
    kayit.id = 9;
    kayit.durumId = 5;
    kayit.icerik = QStringLiteral("x");
    kayit.detayId = 2;
    // A new line keeps nothing of the previous one: status 5 becomes -1, the text is emptied, and
    // detail id 0 makes it editable.
    const EntServisKayit yeni = yeniSatirKaydi(kayit);
    EXPECT_EQ(yeni.durumId, -1);
    EXPECT_EQ(yeni.icerik, QString());
    EXPECT_EQ(yeni.detayId, 0);
    EXPECT_TRUE(duzenlenebilir(yeni));

    // The line's id, text and delivered flag replace those of the record. Its id 2 marks a stored
    // line, hence read only.
    const EntServisKayit goster = satirKaydi(kayit, b);
    EXPECT_EQ(goster.detayId, 2);
    EXPECT_EQ(goster.durumId, 5);
    EXPECT_EQ(goster.icerik, QStringLiteral("Parça geldi"));
    EXPECT_EQ(goster.teslimEdildi, true);
    EXPECT_FALSE(duzenlenebilir(goster));
    // The record's own detail id 2 must not show through here, or the line would be locked.
    EXPECT_TRUE(duzenlenebilir(satirKaydi(kayit, EntServisDetay{})));  // a line without id stays editable
}

}  // namespace
