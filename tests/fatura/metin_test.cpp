/*
 * Checks the functions that turn invoice records into the texts and chips the lists show, and the
 * one that turns the e-invoice settings into the record that goes out. They are called directly on
 * hand-filled records, with no window and no server, so a failure here points to the wording or
 * the rules and not to a page. The card tests fill one record step by step and compare in between,
 * so the order of assignments matters. The settings test fills the fields once and checks the
 * converted copy.
 */
#include "pages/efatura/efatura.ayar.kaydi.h"
#include "pages/fatura/fatura.liste.metin.h"
#include "pages/fatura/gelen.fatura.metin.h"

#include <gtest/gtest.h>

namespace {

using FaturaListeMetni::DurumCipi;
using FaturaListeMetni::Renk;

QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(FaturaListeMetni, DurumCipleri)
{
    // The columns are the status, the e-Arşiv flag, purchase or not, and e-invoicing on or off. An
    // empty cip means no chip. A status of 0 is not the same as none: it reads as sent, while a
    // missing status reads as a draft, and only while e-invoicing is on.
    const struct {
        std::optional<qint64> durum;
        bool arsiv;
        bool alis;
        bool acik;
        std::optional<DurumCipi> cip;
    } durumlar[] = {
        {std::nullopt, false, false, true, DurumCipi{u8("Taslak"), Renk::Notr}},
        {std::nullopt, false, false, false, std::nullopt},
        {5, false, false, true, DurumCipi{u8("e-Fatura • Gönderildi"), Renk::Bilgi}},
        {5, false, false, false, DurumCipi{u8("e-Fatura • Gönderildi"), Renk::Bilgi}},  // sent stays shown
        {11, true, false, true, DurumCipi{u8("e-Arşiv • İptal"), Renk::Uyari}},
        {3, false, false, true, DurumCipi{u8("e-Fatura • İptal"), Renk::Uyari}},
        {6, false, false, true, DurumCipi{u8("e-Fatura • GİB'e İletildi"), Renk::Bilgi}},
        {7, true, false, true, DurumCipi{u8("e-Arşiv • Onaylandı"), Renk::Olumlu}},
        {9, false, false, true, DurumCipi{u8("e-Fatura • Reddedildi"), Renk::Olumsuz}},
        {12, false, false, true, DurumCipi{u8("e-Fatura • Hata"), Renk::Olumsuz}},
        {0, false, false, true, DurumCipi{u8("e-Fatura • Gönderildi"), Renk::Bilgi}},
        {7, false, true, true, std::nullopt},  // purchases never show a chip
        {std::nullopt, false, true, true, std::nullopt},
    };
    for (const auto& d : durumlar) {
        EntFis f;
        f.eFaturaDurum = d.durum;
        f.eArsivMi = d.arsiv;
        EXPECT_EQ(FaturaListeMetni::durumCipi(f, d.alis, d.acik), d.cip) << d.durum.value_or(-1);
    }
}

TEST(FaturaListeMetni, KartMetinleri)
{
    EntFis f;
    f.id = 42;
    f.cariId = 7;
    f.eklemeTarihi = Tarih(QDateTime(QDate(2025, 3, 5), QTime(23, 30)));
    EXPECT_EQ(FaturaListeMetni::numara(f), u8("#42"));
    // A fisNo that is set but holds an empty text counts as no number. The order of preference is
    // eFaturaBelgeNo, then fisNo, then the id, so #42 gives way to F-2026-0042 and that to
    // VDR2026000000042.
    f.fisNo = QString();
    EXPECT_EQ(FaturaListeMetni::numara(f), u8("#42"));
    f.fisNo = QStringLiteral("F-2026-0042");
    EXPECT_EQ(FaturaListeMetni::altSatir(f), u8("F-2026-0042 • 05.03.2025"));
    f.eFaturaBelgeNo = QStringLiteral("VDR2026000000042");
    EXPECT_EQ(FaturaListeMetni::numara(f), u8("VDR2026000000042"));

    QHash<qint64, QString> adlar{{7, QStringLiteral("Ak Gıda")}, {0, QString()}};
    EXPECT_EQ(FaturaListeMetni::cariAdi(adlar, f), u8("Ak Gıda"));
    f.cariId = 8;
    EXPECT_EQ(FaturaListeMetni::cariAdi(adlar, f), u8("Cari #8"));
    // A missing cariId is looked up as 0, so the empty name stored under 0 is found and returned;
    // the Cari #8 form is for an id that the names lack.
    f.cariId.reset();
    EXPECT_EQ(FaturaListeMetni::cariAdi(adlar, f), QString());  // id 0 is in the names, with an empty name

    EXPECT_EQ(FaturaListeMetni::gonderildiMesaji(false, QString()), u8("e-Fatura gönderildi"));
    EXPECT_EQ(FaturaListeMetni::gonderildiMesaji(true, QStringLiteral("VDA1")), u8("e-Arşiv gönderildi • No: VDA1"));
}

TEST(GelenFaturaMetni, Kart)
{
    EntGelenFatura g;
    g.invoiceId = QStringLiteral("GLB2026000000148");
    g.gonderenVkn = QStringLiteral("9990011122");
    g.tarih = QStringLiteral("2025-12-07");
    g.tutar = 2220;
    EXPECT_EQ(GelenFaturaMetni::gonderen(g), u8("(Gönderen)"));
    EXPECT_EQ(GelenFaturaMetni::altSatir(g), u8("GLB2026000000148 • VKN 9990011122 • 2025-12-07"));
    EXPECT_EQ(GelenFaturaMetni::tutar(g), u8("2.220,00 ₺"));
    g.paraBirimi = QStringLiteral("USD");
    EXPECT_EQ(GelenFaturaMetni::tutar(g), u8("2.220,00 USD"));
    g.gonderenUnvan = QStringLiteral("Global Elektronik");
    EXPECT_EQ(GelenFaturaMetni::gonderen(g), u8("Global Elektronik"));
    EXPECT_EQ(GelenFaturaMetni::kabulSorusu(g),
              u8("Global Elektronik faturası KABUL edilecek. Bu bir GİB uygulama yanıtıdır ve GERİ ALINAMAZ. Onaylıyor musunuz?"));
    EXPECT_EQ(GelenFaturaMetni::aktarmaSorusu(g),
              u8("Global Elektronik faturası alış faturasına aktarılacak (özet satırla). Tedarikçi cari yoksa oluşturulur. Devam?"));
    EXPECT_EQ(GelenFaturaMetni::bosMetin(90), u8("Son 90 günde gelen fatura yok."));
}

TEST(EFaturaAyarKaydi, SabitlerVeKirpma)
{
    EntEFaturaAyar f = EntEFaturaAyar::bos();
    f.id = 9;
    f.baseUrl = QStringLiteral("  https://api.example/  ");
    f.kullanici = QStringLiteral(" velor ");
    f.gonderenVkn = QStringLiteral("1234567890 ");
    f.ulke = QStringLiteral("Almanya");
    f.postaKodu = QStringLiteral("34750");
    f.profilEFatura = QStringLiteral("TEMELFATURA");
    f.test = false;
    const EntEFaturaAyar a = efaturaAyarKaydi(f);
    // The id of 9 goes out as 0. The texts lose their outer blanks, ulke and profilEFatura are
    // replaced by fixed values whatever was filled in above, and postaKodu is dropped.
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(a.baseUrl, u8("https://api.example/"));
    EXPECT_EQ(a.kullanici, u8("velor"));
    EXPECT_EQ(a.gonderenVkn, u8("1234567890"));
    EXPECT_EQ(a.entegrator, QString());  // an empty field goes as an empty text
    EXPECT_EQ(a.ulke, u8("Turkiye"));
    EXPECT_FALSE(a.postaKodu.has_value());
    EXPECT_EQ(a.test, false);
    EXPECT_EQ(a.profilEFatura, u8("TICARIFATURA"));
    EXPECT_EQ(a.profilEArsiv, u8("EARSIVFATURA"));
    EXPECT_EQ(a.ibanPara, u8("TRY"));
    // The record goes out with every key but the password, in the writer's order.
    const QByteArray json = a.toJson().yaz();
    EXPECT_EQ(json.indexOf("sifre"), -1);
    EXPECT_TRUE(json.startsWith(R"({"id":0,"baseUrl":"https://api.example/")"));
    // For an empty record test comes out as true, while the explicit false above is kept.
    EXPECT_TRUE(efaturaAyarKaydi(EntEFaturaAyar::bos()).test.value_or(false));
}

}  // namespace
