#include "kit/ortam.h"
#include "sampledata.h"

#include "library/servisler/rapor/servis.rapor.detay.h"
#include "library/servisler/rapor/servis.rapor.h"

namespace {

using namespace testortam;

// The sample server's reports must pass the app's own readers and carry figures worth showing.
class OrnekRaporVerisi : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        installSampleData(server);
    }
};

TEST_F(OrnekRaporVerisi, RaporlarOkunurVeDoludur)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    const QDateTime yilOnce = simdi.addDays(-365);

    const auto ozet = calistir(RaporServis().ozet(yilOnce, simdi));
    ASSERT_TRUE(ozet);
    EXPECT_GT(ozet->satisAdet, 0);
    EXPECT_GT(ozet->satisToplam, ozet->satisMatrah);
    EXPECT_FALSE(ozet->topCari.isEmpty());

    const auto cariler = calistir(RaporDetayServis().cari(simdi));
    ASSERT_TRUE(cariler);
    EXPECT_GE(cariler->size(), 20);
    EXPECT_TRUE(std::any_of(cariler->begin(), cariler->end(), [](const EntCariRapor& c) { return c.doviz == 2 && c.bakiye != 0; }));

    const auto stok = calistir(RaporDetayServis().stok(simdi));
    ASSERT_TRUE(stok);
    EXPECT_GE(stok->stoklar.size(), 300);
    EXPECT_EQ(stok->kur, 38.25);
    EXPECT_TRUE(std::any_of(stok->stoklar.begin(), stok->stoklar.end(), [](const EntStokRapor& s) { return s.birimMaliyet.has_value(); }));

    const auto fatura = calistir(RaporDetayServis().fatura(yilOnce, simdi));
    ASSERT_TRUE(fatura);
    EXPECT_FALSE(fatura->satislar.isEmpty());
    EXPECT_FALSE(fatura->alislar.isEmpty());
    EXPECT_FALSE(fatura->urunler.isEmpty());
    EXPECT_EQ(fatura->satisAdet, fatura->satislar.size());

    const auto bugun = calistir(RaporDetayServis().hataKayitlari(1, false));
    const auto hepsi = calistir(RaporDetayServis().hataKayitlari(30, true));
    ASSERT_TRUE(bugun && hepsi);
    EXPECT_FALSE(bugun->kayitlar.isEmpty());
    EXPECT_GT(hepsi->kayitlar.size(), bugun->kayitlar.size());
    EXPECT_TRUE(hepsi->destek);
    EXPECT_TRUE(gozcu.uyarilar.empty());
}

}  // namespace
