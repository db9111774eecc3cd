// The login screen used as a user uses it: company codes, remember-me and the automatic sign-in
// across a restart, refused credentials, Enter while a sign-in runs, an answer after the screen
// went away, the layout by width.
#include "giris_ortam.h"

#include "library/depo/localstorage.h"
#include "library/istek/oturum.h"

using namespace girisortam;

namespace {

// Signs in against the fake server through the visible boxes and buttons, then checks what was
// sent, what was stored and which route is left. The fixture supplies working replies; a test that
// needs a refusal, a delay or other stored data sets it up before the step that reads it, mostly
// before opening the login screen. Sign-in runs asynchronously, so tests wait for the busy state,
// a recorded alert, a request count or the home shell before they compare. Local storage, the
// credential store and the recorded alerts are shared by all steps of a test, so loops reset what
// the previous round would leave behind.
JsonNesne kayitliAyarlar() { return LocalStorage::instance().getMap(k(Anahtar::ayarlar)).value_or(JsonNesne()); }

TEST_F(GirisTest, FirmaKoduKucukHarfeCevrilirAdresiEtkinOlurVeGirisDenenir)
{
    girisAc();
    yaz("firmaKodu", QStringLiteral("  ABC-Ltd "));
    yaz("kullaniciAdi", QStringLiteral("depo"));
    yaz("kullaniciSifre", QStringLiteral("depo123"));
    tikla(bul("girisYap"));

    // The company address does not resolve: the transport failure ends the attempt.
    ASSERT_TRUE(bekleyin([&] { return !giris()->yukleniyor() && !gozcu.uyarilar.empty() && !uyariMi(nav->top()); }));
    EXPECT_EQ(LocalStorage::instance().getString(k(Anahtar::firmaKodu)), QStringLiteral("abc-ltd"));
    // The new company address goes in front of the one that was stored before; the old entry stays
    // in the list but loses its active mark.
    const JsonDizi liste = kayitliAyarlar().value("SERVIS_ADRESLERI").toArray();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].value("ADI").toString(), QStringLiteral("abc-ltd"));
    EXPECT_EQ(liste[0].value("SERVIS_ADRESI").toString(), QStringLiteral("https://abc-ltd.invalid"));
    EXPECT_TRUE(liste[0].value("AKTIFLIK").toBool());
    EXPECT_FALSE(liste[1].value("AKTIFLIK").toBool()) << "the address chosen before gives way";
    // The fake server sits behind the earlier address, so a count of zero shows that the
    // credentials did not go there once a company code was typed.
    EXPECT_EQ(server.count(kGiris), 0);
    EXPECT_EQ(gozcu.uyarilar.back().baslik, QStringLiteral("Uyarı"));
    // Back to idle with what was typed.
    EXPECT_TRUE(bul("girisYap")->isEnabled());
    EXPECT_EQ(kutu("firmaKodu")->text(), QStringLiteral("  ABC-Ltd "));
    EXPECT_EQ(kutu("kullaniciSifre")->text(), QStringLiteral("depo123"));
}

// Accepted codes end in an alert too, because their address does not resolve. The message text is
// therefore what tells a refused code from a failed connection.
TEST_F(GirisTest, GecersizFirmaKodlariUyariylaReddedilirTekKarakterKabulEdilir)
{
    const QString uyari = QStringLiteral("Firma kodu yalnız küçük harf, rakam ve tire içerebilir (ör. abcltd).");
    struct Durum {
        QString kod;
        bool gecerli;
    };
    const Durum durumlar[] = {
        {QStringLiteral("-abc"), false}, {QStringLiteral("abc-"), false}, {QStringLiteral("a_b"), false},
        {QStringLiteral("a.b"), false},  {QStringLiteral("çay"), false},  {QStringLiteral("a"), true},
        {QStringLiteral("7"), true},     {QStringLiteral("a-1"), true},
    };
    girisAc();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kod.toStdString());
        // A code stored by an accepted round, or its alert, would otherwise be taken for the
        // result of the next one.
        LocalStorage::instance().remove(k(Anahtar::firmaKodu));
        gozcu.uyarilar.clear();
        yaz("firmaKodu", d.kod);
        QTest::keyClick(kutu("firmaKodu"), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return !giris()->yukleniyor() && !gozcu.uyarilar.empty() && !uyariMi(nav->top()); }));
        // Both sides are truth values: "a.b" must give exactly the refusal text, while "a" must
        // give some other message.
        EXPECT_EQ(gozcu.uyarilar.front().mesaj == uyari, !d.gecerli) << gozcu.uyarilar.front().mesaj.toStdString();
        EXPECT_EQ(LocalStorage::instance().getString(k(Anahtar::firmaKodu)).has_value(), d.gecerli);
    }
    EXPECT_EQ(server.count(kGiris), 0);
}

TEST_F(GirisTest, KodsuzVeAdressizGirisIstenir)
{
    // Has to happen before the screen opens, since the first focus depends on whether an address
    // is already active.
    LocalStorage::instance().remove(k(Anahtar::ayarlar));
    girisAc();
    EXPECT_TRUE(kutu("firmaKodu")->hasFocus()) << "nothing chosen yet: the company code comes first";
    yaz("kullaniciAdi", QStringLiteral("depo"));
    tikla(bul("girisYap"));
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, QStringLiteral("Firma kodunuzu girin (size iletilen giriş adresinin ilk kısmı, ör. abcltd)."));
    EXPECT_FALSE(giris()->yukleniyor());
    EXPECT_EQ(server.count(kGiris), 0);
}

TEST_F(GirisTest, EtkinAdresleEnterIleGirisAlanlarKayitlarVeTekRotaAnasayfa)
{
    girisAc();
    EXPECT_TRUE(kutu("firmaKodu")->text().isEmpty()) << "the active address is no company address";
    EXPECT_TRUE(bul<QCheckBox>("beniHatirla")->isChecked()) << "no stored choice: ticked";
    // The two boxes are treated differently: the user name is trimmed, while the password keeps
    // its spaces. The plus sign and the spaces also check the form encoding, where a bare plus
    // would be read back as a space.
    yaz("kullaniciAdi", QStringLiteral(" depo "));
    yaz("kullaniciSifre", QStringLiteral(" s3cr+t "));
    QTest::keyClick(kutu("kullaniciSifre"), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return anasayfadaMi(); }));
    EXPECT_EQ(girisUyarilari(), 0);

    ASSERT_EQ(server.count(kGiris), 1);
    const std::vector<std::pair<std::string, std::string>> alanlar{
        {"kullaniciAdi", "depo"}, {"kullaniciSifre", " s3cr+t "}, {"cihaz", "Windows uygulaması"}};
    // Comparing the whole list fixes the order of the fields as well, and fails on an additional
    // one.
    EXPECT_EQ(server.requests(kGiris)[0].form, alanlar);
    LocalStorage& ls = LocalStorage::instance();
    EXPECT_EQ(ls.getString(k(Anahtar::kullaniciAdi)), QStringLiteral("depo"));
    EXPECT_EQ(ls.getBool(k(Anahtar::beniHatirla)), true);
    EXPECT_EQ(ls.getString(k(Anahtar::yetkiJson)), QStringLiteral("{\"moduller\":{\"kasa\":1}}"));
    // The server's reply carries the password "gizli" inside the user object; it must be gone from
    // the copy that is stored.
    EXPECT_FALSE(ls.getString(k(Anahtar::kullanici)).value_or(QString()).contains(QStringLiteral("gizli")));
    EXPECT_FALSE(ls.getString(k(Anahtar::firmaKodu)).has_value()) << "no code typed, none stored";
    EXPECT_EQ(depo->deger(QStringLiteral("yenileme")), QStringLiteral("YENILEME-1"));
}

TEST_F(GirisTest, BeniHatirlaYenidenBaslatmadaKendiligindenGirerOlmadanFormBekler)
{
    for (const bool hatirla : {false, true}) {
        SCOPED_TRACE(hatirla ? "remember-me on" : "remember-me off");
        depo->temizle();
        girisAc();
        auto* kutucuk = bul<QCheckBox>("beniHatirla");
        // The box opens with the stored choice, ticked when there is none, so a click is made only
        // if the state differs from what the round needs.
        if (kutucuk->isChecked() != hatirla) kutusunaTikla(kutucuk);
        ASSERT_EQ(kutucuk->isChecked(), hatirla);
        yaz("kullaniciAdi", QStringLiteral("depo"));
        yaz("kullaniciSifre", QStringLiteral("depo123"));
        tikla(bul("girisYap"));
        ASSERT_TRUE(bekleyin([&] { return anasayfadaMi(); }));

        yenidenBaslat();
        // Drops the requests of the sign-in above, so the counts below belong to the restarted
        // program alone.
        server.clearRequests();
        GirisSayfasi* g = girisAc();
        EXPECT_EQ(g->yukleniyor(), hatirla) << "busy from the start only when it may sign in by itself";
        if (hatirla) {
            ASSERT_TRUE(bekleyin([&] { return anasayfadaMi(); }));
            ASSERT_EQ(server.count(kYenile), 1);
            // The token sent must be the one handed out by the form sign-in before the restart,
            // which shows that it was kept across it.
            EXPECT_EQ(server.requests(kYenile)[0].field("yenileme"), "YENILEME-1");
            EXPECT_EQ(server.count(kGiris), 0);
        } else {
            // Something that must not happen cannot be waited for, so a stray automatic sign-in
            // gets 200 ms to show itself.
            QTest::qWait(200);
            EXPECT_FALSE(anasayfadaMi());
            EXPECT_EQ(server.count(kYenile), 0);
            EXPECT_TRUE(kutu("kullaniciAdi")->text().isEmpty());
            EXPECT_FALSE(bul<QCheckBox>("beniHatirla")->isChecked());
        }
    }
}

TEST_F(GirisTest, BasarisizOtomatikGirisFormuHazirBirakir)
{
    LocalStorage::instance().setBool(k(Anahtar::beniHatirla), true);
    LocalStorage::instance().setString(k(Anahtar::kullaniciAdi), QStringLiteral("depo"));
    LocalStorage::instance().setString(k(Anahtar::firmaKodu), QStringLiteral("abcltd"));
    // Together with the three settings above this builds the state an earlier run with remember-me
    // leaves, without signing in first.
    ASSERT_TRUE(kos(depo->yaz(QStringLiteral("yenileme"), QStringLiteral("ESKI"))).value_or(false));
    server.setReply(kYenile, FakeApiServer::http(401));
    girisAc();
    // The request count belongs to the wait: an idle form alone would also be seen if no automatic
    // sign-in had been tried.
    ASSERT_TRUE(bekleyin([&] { return server.count(kYenile) == 1 && giris() && !giris()->yukleniyor(); }));
    EXPECT_EQ(girisUyarilari(), 0) << "a failed automatic sign-in says nothing of its own";
    EXPECT_EQ(kutu("kullaniciAdi")->text(), QStringLiteral("depo"));
    EXPECT_EQ(kutu("firmaKodu")->text(), QStringLiteral("abcltd"));
    EXPECT_TRUE(kutu("kullaniciSifre")->text().isEmpty());
    EXPECT_TRUE(bul("girisYap")->isEnabled());
}

TEST_F(GirisTest, YanlisSifreUyariGosterirFormKalir)
{
    // The transport succeeds with 200 and the refusal is in the body's "sonucDurum", so the login
    // has to judge the body and not just the HTTP status.
    server.setReply(kGiris, FakeApiServer::http(200, "{\"sonucDurum\":401,\"sonuc\":null,\"sonucHata\":null}"));
    girisAc();
    yaz("kullaniciAdi", QStringLiteral("depo"));
    yaz("kullaniciSifre", QStringLiteral("yanlis"));
    tikla(bul("girisYap"));
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && !giris()->yukleniyor(); }));
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, QStringLiteral("Kullanıcı adı veya şifre hatalı!"));
    EXPECT_EQ(kutu("kullaniciSifre")->text(), QStringLiteral("yanlis"));
    EXPECT_FALSE(Oturum::token().has_value());
    EXPECT_EQ(nav->depth(), 1);
}

TEST_F(GirisTest, CalisanGiristeEnterVeTiklamaIkinciIstekBaslatmaz)
{
    auto yavas = FakeApiServer::ok(girisCevabi("ERISIM-1", "YENILEME-1"));
    // Long enough to keep the first sign-in running through the three rounds of key presses below,
    // which pause for about 90 ms in total.
    yavas.delayMs = 700;
    server.setReply(kGiris, yavas);
    girisAc();
    yaz("kullaniciAdi", QStringLiteral("depo"));
    yaz("kullaniciSifre", QStringLiteral("depo123"));
    QLineEdit* sifre = kutu("kullaniciSifre");
    QTest::keyClick(sifre, Qt::Key_Return);
    ASSERT_TRUE(giris()->yukleniyor());
    EXPECT_FALSE(bul("girisYap")->isEnabled());
    // The loading overlay takes the keyboard; a user who clicks back into the field and
    // presses Enter again still starts nothing.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(sifre, Qt::Key_Return);
        // Return and the keypad's Enter are separate key codes in Qt, so both are tried, each in a
        // different box.
        QTest::keyClick(kutu("kullaniciAdi"), Qt::Key_Enter);
        QTest::qWait(30);
    }
    ASSERT_TRUE(bekleyin([&] { return anasayfadaMi(); }));
    EXPECT_EQ(server.count(kGiris), 1);
}

// An answer that comes after the login screen went away (the session's end put another route in
// its place) opens nothing and touches nothing of the old screen.
TEST_F(GirisTest, GidenEkranaGelenGirisCevabiBirSeyAcmaz)
{
    auto yavas = FakeApiServer::ok(girisCevabi("ERISIM-1", "YENILEME-1"));
    // The answer has to arrive after the route has been replaced; the steps in between pause for
    // only about 20 ms.
    yavas.delayMs = 300;
    server.setReply(kGiris, yavas);
    girisAc();
    yaz("kullaniciAdi", QStringLiteral("depo"));
    yaz("kullaniciSifre", QStringLiteral("depo123"));
    tikla(bul("girisYap"));
    ASSERT_TRUE(giris()->yukleniyor());
    QPointer<GirisSayfasi> eski = giris();
    auto* yerine = new QWidget;
    nav->pushAndRemoveAll(yerine);
    QTest::qWait(20);
    // The guarded pointer turns null when the page is destroyed, so this proves that the old
    // screen is really gone before the answer comes.
    ASSERT_FALSE(eski);
    // The token arrives although the screen does not exist any more: the sign-in must not depend
    // on the page, and only the steps after it are dropped.
    ASSERT_TRUE(bekleyin([&] { return Oturum::token().has_value(); })) << "the sign-in itself goes through";
    QTest::qWait(200);
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(icerik(nav->top()), yerine);
}

TEST_F(GirisTest, TabSirasiVeGenisligeGoreBilgiPaneli)
{
    girisAc();
    // A ring: after "Sunucu Ayarları" the first box again, with no stop between that shows nothing
    // (the scroll area around the card), and back the same way.
    tabSirasi({kutu("firmaKodu"), kutu("kullaniciAdi"), kutu("kullaniciSifre"), bul("beniHatirla"), bul("girisYap"),
               bul("sunucuAyarlari"), kutu("firmaKodu")});

    struct Boyut {
        int genislik;
        bool panel;
    };
    // The pair 1201 and 1200 pins the exact width at which the panel disappears.
    for (const Boyut& b : {Boyut{1280, true}, Boyut{1201, true}, Boyut{1200, false}, Boyut{1000, false}, Boyut{700, false}}) {
        SCOPED_TRACE(b.genislik);
        nav->resize(b.genislik, 720);
        QTest::qWait(20);
        QWidget* kart = bul("girisKarti");
        EXPECT_EQ(bul("bilgiPaneli")->isVisible(), b.panel);
        // The card's visible edge: 450 wide beside the panel, the window less 48 alone.
        const int gorunen = kart->width() - 12;
        if (b.panel) {
            EXPECT_EQ(gorunen, 450);
        } else {
            auto* alan = bul<QScrollArea>("girisKaydirma");
            EXPECT_EQ(gorunen, alan->viewport()->width() - 48);
        }
    }
}

// Without a credential store remember-me cannot be kept: the user is told once per run, in
// Turkish, and not when remember-me is off or the store kept it.
TEST_F(GirisTest, BeniHatirlaSaklanamazsaBirKezSoylenir)
{
    const auto mesaj = [] {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->mesaj() : QString();
    };
    const QString beklenen = QStringLiteral("Bu bilgisayarda parola deposu kullanılamadı; \"Beni Hatırla\" saklanamadı. "
                                            "Bir sonraki açılışta yeniden giriş yapmanız gerekecek.");
    struct Durum {
        bool hatirla;
        bool depoYok;
        bool soylenir;
    };
    for (const Durum d : {Durum{true, false, false}, Durum{false, true, false}, Durum{true, true, true}}) {
        SCOPED_TRACE(std::string(d.hatirla ? "remember-me on" : "remember-me off") + (d.depoYok ? ", no store" : ", store"));
        // Each round counts as a new run, so a notice limited to once per run is judged without
        // regard to the rounds before.
        yenidenBaslat();
        depo->temizle();
        depo->setKullanilamaz(d.depoYok);
        girisAc();
        auto* kutucuk = bul<QCheckBox>("beniHatirla");
        // Clicks near the left edge, on the box itself; a QCheckBox ignores clicks beyond its box
        // and label, and the centre of a stretched one may lie there.
        if (kutucuk->isChecked() != d.hatirla) QTest::mouseClick(kutucuk, Qt::LeftButton, {}, QPoint(8, kutucuk->height() / 2));
        yaz("kullaniciAdi", QStringLiteral("depo"));
        yaz("kullaniciSifre", QStringLiteral("depo123"));
        tikla(bul("girisYap"));
        ASSERT_TRUE(bekleyin([&] { return anasayfadaMi(); }));
        EXPECT_EQ(mesaj() == beklenen, d.soylenir) << mesaj().toStdString();
        if (!d.soylenir) continue;
        EXPECT_FALSE(depo->deger(QStringLiteral("yenileme")).has_value());

        // Signed out and in again in the same run: not told a second time.
        QPointer<SnackBar> ilk = ShowDialogs::instance().currentSnackBar();
        // Taken before signing out, so that the wait below ends only after a second sign-in
        // request has reached the server.
        const int girisler = server.count(kGiris);
        ASSERT_TRUE(kosVoid(Oturum::cikis(), gozcu));
        girisAc();
        yaz("kullaniciAdi", QStringLiteral("depo"));
        yaz("kullaniciSifre", QStringLiteral("depo123"));
        tikla(bul("girisYap"));
        ASSERT_TRUE(bekleyin([&] { return anasayfadaMi() && server.count(kGiris) == girisler + 1; }));
        SnackBar* simdiki = ShowDialogs::instance().currentSnackBar();
        // The first bar may still be showing and no bar at all is fine too; only a new bar with
        // the same text counts as a second notice.
        EXPECT_TRUE(!simdiki || simdiki == ilk || simdiki->mesaj() != beklenen);
    }
}

}  // namespace
