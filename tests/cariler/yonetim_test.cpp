// The account editor: next code, price lists, the TL to dollar question and saving.
#include "cari_ortam.h"

#include "library/widgets/new.dropdown.widget.h"
#include "pages/cariler/cari.yonetim.h"

namespace {

using namespace cariortam;

const std::string kKaydet = "/api/Cari/CariEkleGuncelle";

// Saving answers with the very data it was sent, so the account that the form hands back shows
// what was posted. The two price lists differ in kind and in being active, which gives the labels
// two cases to cover.
class YonetimTest : public CariOrtami {
protected:
    void SetUp() override
    {
        CariOrtami::SetUp();
        server.setReply("/api/FiyatListesi/Listele",
                        FakeApiServer::ok(R"([{"id":7,"adi":"Bayi","tur":2,"aktif":true},{"id":8,"adi":"Eski","tur":1,"aktif":false}])"));
        server.setReply("/api/Cari/SiradakiKod", FakeApiServer::ok(R"("C-0042")"));
        server.setHandler(kKaydet, [](const FakeApiServer::Istek& i) { return FakeApiServer::ok(i.field("data")); });
    }
    // The editor as a dialog page and its result once closed.
    Sonuc<QVariant> ac(std::optional<EntCari> cari)
    {
        Sonuc<QVariant> a = baslat(Kit::dialogAc(new CariYonetim(std::move(cari)), {.tamForm = true}));
        // Three entries are the "none" choice plus the two loaded lists, so the form is handed
        // over only after the lists have come. The request count must be exactly 1, so a test that
        // opens the form again has to clear the recorded requests first. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/Listele") == 1 && gorunen<NewDropdownWidget>(k("fiyatListesi")) &&
                                          gorunen<NewDropdownWidget>(k("fiyatListesi"))->count() == 3; }));
        return a;
    }
    // A stored lira account. Its price list 99 is not among the lists the server returns, which
    // lets a test check that saving does not lose it.
    static EntCari mevcut()
    {
        EntCari c;
        c.id = 5;
        c.cariKodu = k("C-0005");
        c.unvan = k("Eda Tekstil");
        c.cariTipi = 2;
        c.fiyatListeId = 99;  // not among the loaded lists
        c.dovizTuru = 1;
        return c;
    }
};

TEST_F(YonetimTest, YeniCariSiradakiKodlaKaydedilir)
{
    auto a = ac(std::nullopt);
    EXPECT_EQ(etiket(k("dialogBasligiMetni")), k("Yeni Cari"));
    // The code comes from the server after the form has opened; saving earlier could send the
    // account without it.
    ASSERT_TRUE(bekleyin([&] { return gorunen<TextBoxWidget>(k("cariKodu"))->text() == k("C-0042"); }));
    auto* liste = gorunen<NewDropdownWidget>(k("fiyatListesi"));
    EXPECT_EQ(liste->itemText(0), k("Yok (stok kartı fiyatı)"));
    EXPECT_EQ(liste->itemText(1), k("Bayi  (Satış)"));
    EXPECT_EQ(liste->itemText(2), k("Eski  (Alış, pasif)"));
    EXPECT_EQ(etiket(k("dovizNotu")), k("Hesap TL tutulur."));

    // A title of blanks only is refused.
    yaz(k("unvan"), k("   "));
    tikla(k("kaydet"));
    EXPECT_EQ(snackMetni(), k("Ünvan zorunludur."));
    EXPECT_EQ(snackRengi(), ShowDialogs::kirmizi);
    EXPECT_EQ(etiket(k("unvanHata")), k("Ünvan zorunludur.")) << "also under the field";
    // The refusal happens in the form, before a request is made.
    EXPECT_EQ(server.count(kKaydet), 0);

    yaz(k("unvan"), k(" Yeni Ünvan "));
    liste->setFocus();
    // A real key press moves the choice from "none" to the first list, so the form sees it as a
    // choice by the user; the id 7 sent below is that list's.
    QTest::keyClick(liste, Qt::Key_Down);  // the user picks "Bayi"
    tikla(k("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    const std::string data = alan(kKaydet, "data");
    // Id 0 marks an account that does not exist yet, and a type that was not chosen goes out as
    // null instead of a default.
    EXPECT_NE(data.find(R"("id":0)"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("cariKodu":"C-0042")"), std::string::npos) << data;
    // Blanks count when the title is checked, but they are not cut off when it is sent.
    EXPECT_NE(data.find(R"("unvan":" Yeni Ünvan ")"), std::string::npos) << data;  // sent as typed
    EXPECT_NE(data.find(R"("cariTipi":null)"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("fiyatListeId":7)"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("dovizTuru":1)"), std::string::npos) << data;
    ASSERT_TRUE(a.deger->value().canConvert<EntCari>());
    EXPECT_EQ(a.deger->value().value<EntCari>().unvan, k(" Yeni Ünvan "));
    EXPECT_EQ(snackMetni(), k("İşlem başarıyla tamamlandı!"));
    EXPECT_EQ(snackRengi(), ShowDialogs::yesil);
}

TEST_F(YonetimTest, YazilanKodSonGelenKodlaEzilmez)
{
    auto r = FakeApiServer::ok(R"("C-0042")");
    // The answer is held back so that the user's own code is in the box before the suggested one
    // arrives.
    r.delayMs = 400;
    server.setReply("/api/Cari/SiradakiKod", r);
    auto a = ac(std::nullopt);
    yaz(k("cariKodu"), k("X-1"));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Cari/SiradakiKod") == 1; }));
    // 600 ms is longer than the 400 ms delay, so the suggestion has had its chance to overwrite
    // the text by the time the box is read.
    QTest::qWait(600);
    EXPECT_EQ(gorunen<TextBoxWidget>(k("cariKodu"))->text(), k("X-1"));
}

TEST_F(YonetimTest, TLdenDolaraSoruHayirKaydetmez)
{
    auto a = ac(mevcut());
    EXPECT_EQ(etiket(k("dialogBasligiMetni")), k("Eda Tekstil"));
    // An existing account keeps its own code, so no next code is requested.
    EXPECT_EQ(server.count("/api/Cari/SiradakiKod"), 0);
    // The box falls back to "none" because it has no entry for list 99, but that is display only:
    // the save further down still sends 99, since the user did not touch the box.
    EXPECT_EQ(gorunen<NewDropdownWidget>(k("fiyatListesi"))->currentIndex(), 0);  // its list is not loaded
    tikla(k("dovizDolar"));
    EXPECT_TRUE(etiket(k("dovizNotu")).startsWith(k("Hesap Dolar tutulur.")));
    tikla(k("kaydet"));
    basDialogda(k("alert"), k("hayir"));
    // The pause gives a save that ignored the "no" time to reach the server before the count is
    // read.
    QTest::qWait(100);
    EXPECT_EQ(server.count(kKaydet), 0);
    EXPECT_FALSE(a.hazir());

    // Refusing once does not settle the matter: the currency is still dollar in the form, so the
    // next save has to ask again.
    tikla(k("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return uyariMi(nav->top()); }));
    EXPECT_EQ(uyariOku(nav->top()).baslik, k("Cari Dolar'a çevrilecek"));
    basDialogda(k("alert"), k("evet"));
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    const std::string data = alan(kKaydet, "data");
    EXPECT_NE(data.find(R"("dovizTuru":2)"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("fiyatListeId":99)"), std::string::npos) << data;  // the stored list stays
    EXPECT_NE(data.find(R"("cariTipi":2)"), std::string::npos) << data;
}

// The question belongs to one case, a stored lira account saved as dollar. A new account has no
// stored currency, a dollar account going to lira is not asked, and going to dollar and back
// leaves nothing changed.
TEST_F(YonetimTest, SorulmayanParaBirimiDegisiklikleri)
{
    struct Satir {
        const char* ad;
        std::optional<EntCari> cari;
        std::vector<const char*> tiklar;
    };
    EntCari dolar = mevcut();
    dolar.dovizTuru = 2;
    const Satir satirlar[] = {
        {"yeni cari Dolar", std::nullopt, {"dovizDolar"}},
        {"Dolar cari TL'ye", dolar, {"dovizTL"}},
        {"TL cari Dolar'a ve geri", mevcut(), {"dovizDolar", "dovizTL"}},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        // Opening the form expects a single price list request, so the requests of the round
        // before must be forgotten.
        server.clearRequests();
        auto a = ac(s.cari);
        if (!s.cari) yaz(k("unvan"), k("Fatih Ltd"));
        for (const char* t : s.tiklar) tikla(k(t));
        tikla(k("kaydet"));
        // No one answers a question here, so if one came up the form would stay open and this wait
        // would fail.
        ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
        EXPECT_EQ(server.count(kKaydet), 1);
    }
}

TEST_F(YonetimTest, IlkAlanOdaktaCiftTiklamaVeIkiEnterTekIstek)
{
    // The answer is delayed so that the extra clicks and Enters fall while the first save is still
    // pending.
    server.setHandler(kKaydet, [](const FakeApiServer::Istek& i) {
        auto r = FakeApiServer::ok(i.field("data"));
        r.delayMs = 400;
        return r;
    });
    auto a = ac(mevcut());
    auto* kod = gorunen<TextBoxWidget>(k("cariKodu"));
    ASSERT_TRUE(bekleyin([&] { return kod->lineEdit()->hasFocus(); })) << "the first field takes the keyboard";
    // Tab keeps the form's order to its end, also after the price lists came and rebuilt the list.
    gorunen<TextBoxWidget>(k("tckn"))->lineEdit()->setFocus();
    // The walk starts from the tax number box, and each Tab has to land on the next name. The
    // lists arrive after the form is built, and refilling the price list must not move it in the
    // order.
    for (const char* ad : {"dovizTL", "fiyatListesi", "kaydet"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k(ad));
    }

    auto* kaydet = gorunen<QPushButton>(k("kaydet"));
    QTest::mouseDClick(kaydet, Qt::LeftButton, {}, kaydet->rect().center());
    yineTikla(kaydet);
    EXPECT_FALSE(kaydet->isEnabled()) << "off from the first click until the answer";
    EXPECT_TRUE(gorunen(k("kaydetGostergesi")) != nullptr) << "a progress circle on the button";
    auto* unvan = gorunen<TextBoxWidget>(k("unvan"))->lineEdit();
    // Enter in a field reaches the save without the button, so the disabled button alone would not
    // keep this to one request.
    QTest::keyClick(unvan, Qt::Key_Return);
    QTest::keyClick(unvan, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    QTest::qWait(100);
    EXPECT_EQ(server.count(kKaydet), 1);
    EXPECT_EQ(a.deger->value().value<EntCari>().id, 5);
}

TEST_F(YonetimTest, KayitReddedilinceFormAcikKalir)
{
    server.setReply(kKaydet, FakeApiServer::fail(500, "Kod kullanımda."));
    auto a = ac(mevcut());
    tikla(k("kaydet"));
    // The request is counted and the warning has been noted; only then does it mean something that
    // the form is still open.
    ASSERT_TRUE(bekleyin([&] { return server.count(kKaydet) == 1 && !gozcu.uyarilar.empty(); }));
    QTest::qWait(100);
    EXPECT_FALSE(a.hazir());
    EXPECT_NE(ustDialog(k("cariYonetim")), nullptr);
}

// What was typed or chosen is never dropped without asking: Escape on the changed form asks,
// starting on "Vazgeç" (Enter there keeps the form and its text); "Kaydetmeden Çık" leaves and
// sends nothing. Unchanged, Escape leaves at once.
TEST_F(YonetimTest, DegisiklikSormadanAtilmaz)
{
    // Each case changes the form in one way, by typing or by a click on the currency, to show that
    // one change of either kind is enough to bring up the question.
    const struct {
        const char* ne;
        std::function<void()> degistir;
    } durumlar[] = {
        {"a typed title", [] { yaz(gorunen<TextBoxWidget>(k("unvan")), k("Eda Tekstil Ltd.")); }},
        {"a typed phone", [] { yaz(gorunen<TextBoxWidget>(k("telefon")), k("5321234567")); }},
        {"the currency", [] { tikla(gorunen(k("dovizDolar"))); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        server.clearRequests();  // each opening lists the price lists once
        auto a = ac(mevcut());
        auto* editor = ustDialog(k("cariYonetim"));
        ASSERT_NE(editor, nullptr);
        d.degistir();
        // Escape goes to whatever has the focus, since the place differs by case: a text box after
        // typing, elsewhere after the click on the currency.
        tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return ustDialog() != editor && ustDialog() && ustDialog()->findChild<QPushButton*>(k("cik")); }))
            << "Escape left the changed form without asking";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k("vazgec"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return ustDialog() == editor; }));
        // The form must have taken in the answer before Escape is pressed again, or the second
        // press could meet a form that still counts as asking.
        ASSERT_TRUE(bekleyin([&] { return !static_cast<CariYonetim*>(editor)->ayrilmaSoruluyor(); })) << "the answer did not reach the form";
        EXPECT_FALSE(a.hazir()) << "Vazgeç keeps the form";

        tusaBas(gorunen<TextBoxWidget>(k("unvan"))->lineEdit(), Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return ustDialog() != editor && ustDialog(); }));
        butonaBas("cik");
        ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
        // Leaving without saving closes the dialog with an invalid value, while a save returns the
        // account; callers can tell the two apart by that.
        EXPECT_FALSE(a->isValid()) << "nothing comes back";
        ASSERT_TRUE(bekleyin([&] { return ustDialog(k("cariYonetim")) == nullptr; }));
        dolas(50);
        EXPECT_EQ(server.count(kKaydet), 0);
    }

    server.clearRequests();
    auto a = ac(mevcut());
    tusaBas(gorunen<TextBoxWidget>(k("unvan"))->lineEdit(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); })) << "an unchanged form asks nothing";
}

}  // namespace
