// The editor form as a compact dialog: bound fields checked and written, Enter saves, one
// request however often it is pressed, nothing closes it while it saves, and the three-answer
// leave guard on Escape, a tap outside and the window's close. Settings forms bound to keys.
#include "kit_ortam.h"

#include "library/belgeler/dosya.acma.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/depo/localstorage.h"
#include "library/models/ent.kasa.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/widgets/anahtar.dugmesi.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace kitortam;

namespace {

// Replies are set and requests counted under this exact path, so it has to be the one kasaKaydet
// sends to. With another path, the checks for zero requests would pass without proving anything.
const std::string kKaydetYolu = "/api/Kasa/KasaEkleGuncelle";

struct Acilan {
    // Two levels: the outer optional is empty while the dialog is open, the inner one is empty
    // when it closed without a result. Escape on an unchanged form leaves the outer set and the
    // inner empty; a save that answered 5 leaves 5 inside both.
    std::optional<std::optional<qint64>> sonuc;  // set once the dialog closed
};

// A test opens the editor with ac(), drives it through its widgets' names and waits in kapandi()
// for the result. To open a second editor in one test, put a new Acilan in `acilan` first:
// kapandi() would otherwise see the previous result and return at once.
class KayitFormuTest : public KitOrtami {
protected:
    // A register editor over `kasa`; `gonderilen` gets the record the saver was given.
    KayitFormu<EntKasa>* ac(EntKasa kasa = {})
    {
        auto* s = new KayitFormu<EntKasa>(QStringLiteral("Yeni Kasa"), kasa);
        // The buttons are named by place, not by value: Nakit (1) becomes "tur0" and Banka (2)
        // becomes "tur1". A record with tur = 2 therefore opens with "tur1" checked.
        const QList<Kit::Secenek<std::optional<qint64>>> turler{{QStringLiteral("Nakit"), qint64(1), QStringLiteral("payments")},
                                                                {QStringLiteral("Banka"), qint64(2), {}}};
        s->ekle({s->segment<std::optional<qint64>>(QStringLiteral("tur"), QString(), &EntKasa::tur, turler),
                 s->metin(QStringLiteral("ad"), QStringLiteral("Kasa adı"), &EntKasa::ad, {.zorunlu = QStringLiteral("Kasa adını yazın.")}),
                 s->tutar(QStringLiteral("acilis"), QStringLiteral("Açılış bakiyesi"), &EntKasa::acilisBakiye, {.isaretli = true}),
                 s->anahtar(QStringLiteral("aktif"), QStringLiteral("Aktif"), &EntKasa::aktif)});
        // This default saver goes through the real service to the fake server. A test that wants
        // to hold or refuse the save replaces it with its own kaydedici() call after ac() returns.
        s->kaydedici([this](EntKasa k) -> QCoro::Task<KayitSonucu> {
            // Copied before the request is awaited, so a test can look at what the form handed
            // over whatever the answer turns out to be.
            gonderilen = k;
            const bool tamam = co_await KasaServis().kasaKaydet(k);
            // The service answers just yes or no, so a yes is turned into the fixed id 5, which
            // the tests look for as the dialog's result. A no becomes an empty id, which
            // kayitSonucu turns into a refusal with the given text.
            const std::optional<qint64> id = tamam ? std::optional<qint64>(5) : std::nullopt;
            co_return Kit::kayitSonucu(id, QStringLiteral("Kasa kaydedilemedi."));
        });
        // The form and the result holder are parameters, not captures. A coroutine copies its
        // parameters into its own frame, while captures live in the lambda object, which is gone
        // when ac() returns and the dialog is still open.
        auto sar = [](KayitFormu<EntKasa>* f, std::shared_ptr<Acilan> a) -> QCoro::Task<void> {
            Kit::DialogBoyutu b;
            b.genislik = 440;
            a->sonuc = co_await Kit::dialogAc<qint64>(f, b);
        };
        // Started and not awaited: it runs until dialogAc suspends, then ac() goes on with the
        // dialog open. The rest runs from the event loop once the dialog closes.
        sar(s, acilan);
        // Both conditions matter, because tests send keys to whatever has the focus. The segment
        // passes its focus to a proxy, so the proxy is what is compared. It is EXPECT, as ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(bekleyin([&] { return ustDialog() == s && QApplication::focusWidget() == s->girdi(QStringLiteral("tur")) ->focusProxy(); }))
            << "the first field has the keyboard";
        return s;
    }
    QLineEdit* kutu(const char* ad) { return bul<QLineEdit>(ad); }
    // The leave question is told from the editor by its object name "secim". Null means that
    // something else is on top or that no dialog is open at all, so a null here does not show that
    // the editor is still there.
    QWidget* soru() { return ustDialog() && ustDialog()->objectName() == QLatin1String("secim") ? ustDialog() : nullptr; }
    // A failed ASSERT leaves this helper and not the test that called it. A caller that has to
    // stop there checks HasFatalFailure() afterwards.
    void kapandi() { ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); })); }

    // Shared with the coroutine in ac(), so the result still has a valid place to go when a test
    // has already put another holder here.
    std::shared_ptr<Acilan> acilan = std::make_shared<Acilan>();
    std::optional<EntKasa> gonderilen;
};

TEST_F(KayitFormuTest, BagliAlanlarDenetlenirYazilirVeEnterKaydeder)
{
    server.setReply(kKaydetYolu, FakeApiServer::ok("true"));
    // The name is left empty on purpose, so that the required check has something to refuse in the
    // first attempt.
    EntKasa k;
    k.id = 3;
    k.tur = 2;
    k.acilisBakiye = 1250.5;
    k.aktif = true;
    KayitFormu<EntKasa>* s = ac(k);
    EXPECT_TRUE(bul<QPushButton>("tur1")->isChecked());
    EXPECT_EQ(kutu("acilis")->text(), "1250,50");
    EXPECT_TRUE(bul<AnahtarDugmesi>("aktif")->isChecked());
    EXPECT_TRUE(bul<QPushButton>("iptal")->isVisible());
    EXPECT_TRUE(bul<QPushButton>("kaydet")->isVisible());

    // Errors show under their fields and nothing is sent.
    yaz(kutu("acilis"), QStringLiteral("1,2,3"));
    // Enter is pressed in the second wrong field, so finding the focus on "ad" afterwards shows
    // that the form moved it there. "1,2,3" has two commas and cannot be read as an amount.
    tusaBas(kutu("acilis"), Qt::Key_Return);
    donder();
    EXPECT_EQ(s->alanHatasi(QStringLiteral("ad")), "Kasa adını yazın.");
    EXPECT_EQ(s->alanHatasi(QStringLiteral("acilis")), "Geçersiz tutar.");
    EXPECT_EQ(QApplication::focusWidget(), kutu("ad")) << "the first wrong field takes the keyboard";
    EXPECT_EQ(server.count(kKaydetYolu), 0);

    // The blanks around the name are expected to be cut: the saver must receive "Ziraat".
    yaz(kutu("ad"), QStringLiteral("  Ziraat  "));
    // Turkish writing: the point marks thousands and the comma the decimals, so this is expected
    // as -1500.75. It also needs the field to take a minus sign.
    yaz(kutu("acilis"), QStringLiteral("-1.500,75"));
    tikla(bul<QPushButton>("tur0"));
    tikla(bul<AnahtarDugmesi>("aktif"));
    tusaBas(kutu("ad"), Qt::Key_Return);
    kapandi();
    EXPECT_EQ(acilan->sonuc->value_or(0), 5);
    ASSERT_TRUE(gonderilen);
    // The id has no field in the form. It survives because the form writes its fields over the
    // record it was opened with instead of starting from an empty one.
    EXPECT_EQ(gonderilen->id, 3) << "what the form does not show is kept";
    EXPECT_EQ(gonderilen->ad, "Ziraat");
    EXPECT_EQ(gonderilen->tur, 1);
    EXPECT_EQ(gonderilen->acilisBakiye, -1500.75);
    EXPECT_FALSE(gonderilen->aktif);
    EXPECT_EQ(server.count(kKaydetYolu), 1);
}

TEST_F(KayitFormuTest, KaydederkenTekIstekVeHicbirSeyKapatmaz)
{
    KayitFormu<EntKasa>* s = ac();
    // A save the test answers by hand (no loading overlay over the editor meanwhile).
    int cagri = 0;
    // The answer is held back until ver() is called, which keeps the form in its saving state for
    // as long as the test needs to press things.
    auto cevap = std::make_shared<ElleCevap>();
    // Takes the place of the saver set in ac(), so no request leaves here and `cagri` is what
    // counts the saves. `cagri` is captured by reference, and the wait for the dialog to close
    // lets the save finish before it goes out of scope.
    s->kaydedici([&cagri, cevap](EntKasa) -> QCoro::Task<KayitSonucu> {
        ++cagri;
        const QString v = co_await elleGorev(cevap);
        co_return KayitSonucu::basarili(QVariant::fromValue(v.toLongLong()));
    });
    yaz(kutu("ad"), QStringLiteral("Merkez"));
    auto* kaydet = s->kaydetButonu();
    // The double click and the two Enters below are all attempts to save while the first one is
    // unanswered; together they may start the saver once.
    QTest::mouseDClick(kaydet, Qt::LeftButton);
    tusaBas(kutu("ad"), Qt::Key_Return);
    tusaBas(kutu("ad"), Qt::Key_Return);
    EXPECT_TRUE(s->kaydediyor());
    EXPECT_FALSE(s->iptalButonu()->isEnabled());
    tusaBas(kutu("ad"), Qt::Key_Escape);
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(5, 5));  // the barrier
    // A close or a question could appear a little later than the key or the click, so the event
    // loop runs for a while before the test says that neither came.
    donder(60);
    EXPECT_EQ(ustDialog(), s) << "nothing closes a saving editor";
    EXPECT_EQ(soru(), nullptr);
    // The text "7" resumes the saver, becomes the number 7 in its result and comes out as what
    // dialogAc returns.
    cevap->ver(QStringLiteral("7"));
    kapandi();
    EXPECT_EQ(acilan->sonuc->value_or(0), 7);
    EXPECT_EQ(cagri, 1);
}

TEST_F(KayitFormuTest, AyrilmaKorumasiHerCikista)
{
    server.setReply(kKaydetYolu, FakeApiServer::ok("true"));
    // Each way out: Escape, a tap outside, the window's close.
    const std::vector<std::pair<const char*, std::function<void(Navigator*)>>> yollar{
        {"Escape", [](Navigator*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"dışarı dokunma", [](Navigator* n) { QTest::mouseClick(n->top(), Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"pencereyi kapatma", [](Navigator* n) { n->window()->close(); }},
    };
    for (const auto& [ad, cik] : yollar) {
        SCOPED_TRACE(ad);
        // Each round needs its own empty holder; the one from the round before is already set and
        // would satisfy kapandi() before this editor had closed.
        acilan = std::make_shared<Acilan>();
        gonderilen.reset();
        // The server's count runs on through all the rounds, so a round compares with the count at
        // its own start: one more after "kaydetVeCik", whatever the earlier rounds sent.
        const int once = server.count(kKaydetYolu);
        ac();
        // Unchanged, it goes without asking (the window's close is left out: it would end the test's window).
        if (std::string(ad) != "pencereyi kapatma") {
            cik(nav.get());
            kapandi();
            EXPECT_FALSE(acilan->sonuc->has_value());
            acilan = std::make_shared<Acilan>();
            ac();
        }
        yaz(kutu("ad"), QStringLiteral("Yeni"));
        cik(nav.get());
        ASSERT_TRUE(bekleyin([&] { return soru() != nullptr; }));
        EXPECT_NE(soru()->findChild<QPushButton*>(k("cik")), nullptr);
        butonaBas("vazgec");
        ASSERT_TRUE(bekleyin([&] { return soru() == nullptr; }));
        // The question is gone before its answer reaches the editor. Without this turn of the
        // loop, the editor would look open even if "vazgec" were about to close it.
        donder();
        EXPECT_FALSE(acilan->sonuc.has_value()) << "Vazgeç keeps the editor and what was typed";
        EXPECT_EQ(kutu("ad")->text(), "Yeni");
        EXPECT_TRUE(nav->window()->isVisible());

        // The same editor is left a second time, which also shows that a withdrawn attempt does
        // not stop the question from being asked again.
        cik(nav.get());
        ASSERT_TRUE(bekleyin([&] { return soru() != nullptr; }));
        butonaBas("kaydetVeCik");
        kapandi();
        EXPECT_EQ(acilan->sonuc->value_or(0), 5) << "Kaydet ve Çık saves first";
        EXPECT_EQ(server.count(kKaydetYolu), once + 1);
        if (std::string(ad) == "pencereyi kapatma") {
            ASSERT_TRUE(bekleyin([&] { return !nav->window()->isVisible(); })) << "then the window closes";
            // The close that was held up by the question goes through after the save. The window
            // is shown again because the last part of the test opens another editor in it.
            nav->show();
        }
    }
    // "Kaydetmeden Çık" drops the edits and sends nothing.
    acilan = std::make_shared<Acilan>();
    const int once = server.count(kKaydetYolu);
    ac();
    yaz(kutu("ad"), QStringLiteral("Yeni"));
    tusaBas(kutu("ad"), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return soru() != nullptr; }));
    butonaBas("cik");
    kapandi();
    EXPECT_FALSE(acilan->sonuc->has_value());
    EXPECT_EQ(server.count(kKaydetYolu), once);
}

// A load that finishes without waiting. The value is ignored by the page, which shows its content
// for any answer.
QCoro::Task<int> hemen()
{
    co_return 1;
}

// A page with a load and two boxes, for what lies under a dialog.
class AltSayfa : public SayfaTabani {
public:
    AltSayfa() : SayfaTabani(QStringLiteral("Alt"))
    {
        auto* g = new QWidget(this);
        auto* l = new QVBoxLayout(g);
        kutu = new QLineEdit(g);
        kutu->setObjectName(QStringLiteral("sayfaKutusu"));
        // Created after `kutu`, and Qt's Tab order follows creation by default, so Tab from the
        // first box is expected to land here.
        ikinci = new QLineEdit(g);
        ikinci->setObjectName(QStringLiteral("ikinciKutu"));
        l->addWidget(kutu);
        l->addWidget(ikinci);
        setIcerik(g);
        yukleyici([] { return hemen(); }, [](int) { return Durum::Icerik; });
    }
    QLineEdit* kutu = nullptr;
    QLineEdit* ikinci = nullptr;
};

// Finds the file dialog through the application's top-level widgets, since the code that opens it
// gives no pointer back. Null means none is visible yet, which is what callers poll on.
QFileDialog* acikDosyaDiyalogu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Whatever closes a dialog or a question, the keyboard is back on the page's box that had it
// before, not on the closed dialog's hidden field nor nowhere, and Tab, typing and F5 work at
// once. A question over the dialog gives it back to the dialog's widget that had it, as does a
// file dialog opened from the dialog.
TEST_F(KayitFormuTest, KapaninciKlavyeSayfayaDoner)
{
    server.setReply(kKaydetYolu, FakeApiServer::ok("true"));
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString resim = klasor.filePath(QStringLiteral("logo.png"));
    // The file to be picked has to exist on disk, or the open dialog would not accept the choice.
    QFile f(resim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    auto* sayfa = new AltSayfa;
    nav->pushRoute(sayfa);
    // The first load must be over before the table starts; a late one could be taken for the
    // reload that F5 is supposed to cause.
    ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() == 1; }));
    donder();

    // The question on top closes with `cevap`; the keyboard is back where it was in the dialog.
    const auto soruKapanir = [&](const char* cevap) {
        // Remembered before Escape, as the question takes the focus when it opens. It is compared
        // only for the two answers that keep the editor, Escape (a null `cevap`) and "vazgec"; the
        // other answers close it.
        QWidget* once = QApplication::focusWidget();
        tusaBas(once, Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return soru() != nullptr; }));
        if (cevap) butonaBas(cevap);
        else tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return soru() == nullptr; }));
        donder();  // the answer reaches the dialog on the next turn
        if (!cevap || QByteArray(cevap) == "vazgec") {
            EXPECT_EQ(QApplication::focusWidget(), once) << "back in the dialog";
        }
    };
    // A file dialog opened from the dialog's field, answered; the keyboard is back in the field.
    const auto dosyaDiyalogu = [&](bool acma, bool sec) {
        donder();
        QWidget* once = kutu("ad");
        tikla(once);
        // `acma` is passed as a parameter for the same reason as in ac(): the lambda object ends
        // with this statement while the coroutine is still waiting for the file dialog. `bitti`
        // serves just to tell when it has finished.
        Sonuc<bool> bitti = baslat([](bool acma) -> QCoro::Task<void> {
            if (acma) co_await DosyaAcma::ac(QStringLiteral("Logo seç"), QStringLiteral("Görseller (*.png)"));
            else co_await ExcelIslemleri::kayitYeriSor(QStringLiteral("Excel olarak kaydet"), QStringLiteral("rapor"), QStringLiteral("xlsx"));
        }(acma));
        ASSERT_TRUE(bekleyin([&] { return acikDosyaDiyalogu() != nullptr; }));
        QFileDialog* d = acikDosyaDiyalogu();
        d->activateWindow();
        if (sec) {
            // For saving, rapor.xlsx is not there yet, so Qt has no reason to ask about
            // overwriting and accept() can finish directly.
            d->selectFile(acma ? resim : klasor.filePath(QStringLiteral("rapor.xlsx")));
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();
        } else {
            d->reject();
        }
        ASSERT_TRUE(bekleyin([&] { return bitti.hazir(); }));
        EXPECT_EQ(QApplication::focusWidget(), once) << "back in the dialog's field";
        // Nothing was typed in these rows, so this Escape closes the editor without a question,
        // and the outer loop can then check the page.
        tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    };
    // Each row is one way to close what the loop opened. `kapat` starts the closing, and the loop
    // waits for the result, so a new row needs no waiting of its own at the end.
    const struct {
        const char* ad;
        bool form;  // the editor dialog, else a question of the page
        std::function<void()> kapat;
    } tablo[] = {
        {"unchanged, Escape at once", true, [&] { tusaBas(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"unchanged, Escape once shown", true, [&] {
             // Unlike the row above, the dialog settles first and a field is clicked, so the focus
             // has moved inside the dialog before it closes.
             donder();
             tikla(kutu("ad"));
             tusaBas(kutu("ad"), Qt::Key_Escape);
         }},
        {"unchanged, İptal", true, [&] {
             donder();
             tikla(bul<QPushButton>("iptal"));
         }},
        {"typed, the question's Escape, then Kaydetmeden Çık", true, [&] {
             yaz(kutu("ad"), QStringLiteral("Yeni"));
             // The first two answers leave the editor open with its typed text, so the next Escape
             // asks again; the third closes it without saving.
             soruKapanir(nullptr);
             soruKapanir("vazgec");
             soruKapanir("cik");
         }},
        {"typed, Kaydet ve Çık", true, [&] {
             yaz(kutu("ad"), QStringLiteral("Yeni"));
             soruKapanir("kaydetVeCik");
         }},
        {"saved with Enter", true, [&] {
             yaz(kutu("ad"), QStringLiteral("Yeni"));
             tusaBas(kutu("ad"), Qt::Key_Return);
         }},
        {"saved with Kaydet", true, [&] {
             yaz(kutu("ad"), QStringLiteral("Yeni"));
             tikla(bul<QPushButton>("kaydet"));
         }},
        {"a file opened, then Escape", true, [&] { dosyaDiyalogu(true, true); }},
        {"opening a file cancelled, then Escape", true, [&] { dosyaDiyalogu(true, false); }},
        {"a file saved, then Escape", true, [&] { dosyaDiyalogu(false, true); }},
        {"saving a file cancelled, then Escape", true, [&] { dosyaDiyalogu(false, false); }},
        {"the page's question, Escape", false, [&] { tusaBas(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"the page's question, Vazgeç", false, [&] { butonaBas("vazgec"); }},
        {"the page's question, confirmed", false, [&] { butonaBas("onayla"); }},
    };
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.ad);
        // Every row starts with the keyboard in the page's first box, the place it must come back
        // to.
        tikla(sayfa->kutu);
        ASSERT_EQ(QApplication::focusWidget(), sayfa->kutu);
        acilan = std::make_shared<Acilan>();
        // Stays empty in the editor rows, which are waited for through `acilan` instead.
        Sonuc<std::optional<bool>> onay;
        if (satir.form) {
            ac();
            ASSERT_FALSE(HasFatalFailure());
        } else {
            onay = baslat(Kit::bekle(sayfa->onaylaVeYap({.baslik = QStringLiteral("Silinsin mi?"), .mesaj = QStringLiteral("Merkez"),
                                              .islem = []() -> QCoro::Task<bool> { co_return true; }})));
            // Waits for the focus to be inside the question and not just for the question to be on
            // top: the Escape row sends its key to the focused widget.
            ASSERT_TRUE(bekleyin([&] { return ustDialog("onay") && ustDialog("onay")->isAncestorOf(QApplication::focusWidget()); }));
        }
        satir.kapat();
        // An ASSERT that fails inside `kapat` returns from that lambda alone, so the failure is
        // looked up here to stop the test.
        ASSERT_FALSE(HasFatalFailure());
        if (satir.form) kapandi();
        else ASSERT_TRUE(bekleyin([&] { return onay.hazir(); }));
        ASSERT_FALSE(HasFatalFailure());
        // The result can be ready before the focus has been handed back, so the loop gets a turn
        // before the focus is checked.
        donder();
        ASSERT_EQ(ustDialog(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), sayfa->kutu) << (QApplication::focusWidget() ? adi(QApplication::focusWidget()) : std::string("nowhere"));
        sayfa->kutu->clear();
        // Typed into whatever has the focus, not into the box directly, so the text arrives only
        // if the keyboard really is there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        EXPECT_EQ(sayfa->kutu->text(), QStringLiteral("ab"));
        tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), sayfa->ikinci);
        // Loads add up over the rows, so F5 is proved by a count higher than the one taken just
        // before it.
        const int yuklenen = sayfa->tamamlananYukleme();
        tusaBas(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() > yuklenen; }));
        EXPECT_EQ(QApplication::focusWidget(), sayfa->ikinci) << "F5 reloaded the page and kept the keyboard";
    }
}

// A short question's form: its own button names and texts, and its errors as red snack bars over
// it rather than a line that pushes the form about; a refusal before sending and one from the
// server alike.
TEST_F(KayitFormuTest, SegmentAdlariDugmeMetinleriVeBildirimleHata)
{
    server.setReply(kKaydetYolu, FakeApiServer::ok("true"));
    auto* s = new KayitFormu<EntKasa>(QStringLiteral("Tür"), EntKasa{});
    // The fourth member names a button. Nakit is "turNakit"; Banka leaves it empty and falls back
    // to the field's name and place, "tur1".
    const QList<Kit::Secenek<std::optional<qint64>>> turler{{QStringLiteral("Nakit"), qint64(1), {}, QStringLiteral("turNakit")},
                                                            {QStringLiteral("Banka"), qint64(2), {}, {}}};
    // The name has no required text here, so an empty one passes the form's own check and the
    // refusal comes from the saver.
    s->ekle({s->segment<std::optional<qint64>>(QStringLiteral("tur"), QString(), &EntKasa::tur, turler),
             s->metin(QStringLiteral("ad"), QStringLiteral("Kasa adı"), &EntKasa::ad)});
    s->kaydetButonunuKur(QStringLiteral("Uygula"), QStringLiteral("check"));
    s->setHataBildirimle(true);
    s->kaydedici([this](EntKasa k) -> QCoro::Task<KayitSonucu> {
        gonderilen = k;
        // The refusal before sending: the record is already in `gonderilen`, while the request
        // count stays 0.
        if (k.ad.value_or(QString()).isEmpty()) co_return KayitSonucu::basarisiz(QStringLiteral("Kasa adını yazın."));
        // Sent, and read as refused: the form's plain "Kaydedilemedi.".
        co_await KasaServis().kasaKaydet(k);
        // The fake server said yes; the saver answers no by itself, and as no text is given the
        // default one is shown.
        co_return Kit::kayitSonucu(false);
    });
    [](KayitFormu<EntKasa>* f, std::shared_ptr<Acilan> a) -> QCoro::Task<void> { a->sonuc = co_await Kit::dialogAc<qint64>(f); }(s, acilan);
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == s; }));
    EXPECT_NE(bul<QPushButton>("turNakit"), nullptr) << "a named segment";
    EXPECT_NE(bul<QPushButton>("tur1"), nullptr) << "an unnamed one keeps the field's name and its place";
    EXPECT_EQ(s->kaydetButonu()->text(), "Uygula");
    EXPECT_FALSE(s->kaydetButonu()->icon().isNull());
    EXPECT_TRUE(s->kaydetButonu()->styleSheet().isEmpty()) << "the theme's own look";
    auto* formHatasi = s->findChild<QLabel*>(k("formHatasi"));
    // Gives the text of the current snack bar only when the bar lies inside this form. One shown
    // elsewhere, or none, reads as empty.
    const auto bar = [&]() -> QString {
        SnackBar* b = ShowDialogs::instance().currentSnackBar();
        return b && s->isAncestorOf(b) ? b->mesaj() : QString();
    };

    tikla(bul<QPushButton>("turNakit"));
    tusaBas(kutu("ad"), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return !bar().isEmpty(); }));
    EXPECT_EQ(bar(), "Kasa adını yazın.");
    EXPECT_TRUE(formHatasi->isHidden());
    ASSERT_TRUE(gonderilen.has_value());
    EXPECT_EQ(gonderilen->tur, qint64(1));
    EXPECT_EQ(server.count(kKaydetYolu), 0);

    yaz(kutu("ad"), QStringLiteral("Merkez"));
    tikla(s->kaydetButonu());
    // The bar may still show the first refusal, so waiting for any text would not do; the new text
    // and the request are awaited together.
    ASSERT_TRUE(bekleyin([&] { return server.count(kKaydetYolu) == 1 && bar() == "Kaydedilemedi."; }));
    EXPECT_TRUE(formHatasi->isHidden());
    EXPECT_TRUE(s->kaydetButonu()->isEnabled());
    EXPECT_FALSE(acilan->sonuc.has_value()) << "a refusal keeps the form";
}

TEST_F(KayitFormuTest, AyarFormuAnahtarlaraYazar)
{
    // One key is written before the form is built and the other two are left alone, so the form
    // has to show a stored value for "firma" and the bindings' defaults, on and 18,00, for the
    // rest.
    LocalStorage::instance().setString(QStringLiteral("test.firma"), QStringLiteral("Eski"));
    // doc:begin ayar-formu
    auto* s = new DuzenlemeSayfasi(QStringLiteral("Ayarlar"));
    s->ekle({s->metinAlani(QStringLiteral("firma"), QStringLiteral("Firma"), Kit::ayarBagi<QString>(QStringLiteral("test.firma"), QString())),
             s->anahtarAlani(QStringLiteral("ses"), QStringLiteral("Ses"), Kit::ayarBagi<bool>(QStringLiteral("test.ses"), true)),
             s->tutarAlani(QStringLiteral("oran"), QStringLiteral("Oran"), Kit::ayarBagi<std::optional<double>>(QStringLiteral("test.oran"), 18.0),
                           {.birim = QStringLiteral("%")})});
    // doc:end ayar-formu
    auto sonuc = std::make_shared<std::optional<std::optional<bool>>>();
    [](DuzenlemeSayfasi* f, std::shared_ptr<std::optional<std::optional<bool>>> r) -> QCoro::Task<void> {
        Kit::DialogBoyutu b;
        b.genislik = 400;
        *r = co_await Kit::dialogAc<bool>(f, b);
    }(s, sonuc);
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == s; }));
    EXPECT_EQ(kutu("firma")->text(), "Eski");
    EXPECT_TRUE(bul<AnahtarDugmesi>("ses")->isChecked()) << "the default of a key never written";
    EXPECT_EQ(kutu("oran")->text(), "18,00");
    EXPECT_EQ(s->girdi(QStringLiteral("oran")), kutu("oran")) << "an amount's input is its line edit, not the box with its unit";
    yaz(kutu("firma"), QStringLiteral("Yeni"));
    tikla(bul<AnahtarDugmesi>("ses"));
    yaz(kutu("oran"), QStringLiteral("20"));
    // No saver was given to this form: saving writes the bound keys and closes the dialog with
    // true.
    tikla(s->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(sonuc->value(), true);
    EXPECT_EQ(LocalStorage::instance().getString(QStringLiteral("test.firma")), "Yeni");
    EXPECT_EQ(LocalStorage::instance().getBool(QStringLiteral("test.ses")), false);
    // The amount is stored as plain text without the two decimals the field shows, "20" and not
    // "20,00".
    EXPECT_EQ(LocalStorage::instance().getString(QStringLiteral("test.oran")), "20");
}

TEST(KayitSonucuTest, YazmaSonuclari)
{
    // This local type hides the page state of the same name used by AltSayfa, inside this test
    // only.
    struct Durum {
        const char* ad;
        KayitSonucu s;
        bool tamam;
        QVariant deger;
        QString hata;
    };
    // A success carries its value and no error text; a failure carries an invalid value and a
    // text. The pair (true, 4) gives 4, while (false, 4) drops the 4. A message of one blank
    // counts as empty, so it gives way to the default text.
    const Durum durumlar[] = {
        {"bool ok", Kit::kayitSonucu(true), true, true, {}},
        {"bool no", Kit::kayitSonucu(false), false, {}, QStringLiteral("Kaydedilemedi.")},
        {"bool no, own text", Kit::kayitSonucu(false, QStringLiteral("Kasa kaydedilemedi.")), false, {}, QStringLiteral("Kasa kaydedilemedi.")},
        {"pair message", Kit::kayitSonucu(std::pair<bool, QString>(false, QStringLiteral("Bu kod var."))), false, {}, QStringLiteral("Bu kod var.")},
        {"pair empty message", Kit::kayitSonucu(std::pair<bool, QString>(false, QStringLiteral(" "))), false, {}, QStringLiteral("Kaydedilemedi.")},
        {"pair count", Kit::kayitSonucu(std::pair<bool, qint64>(true, 4)), true, QVariant::fromValue(qint64(4)), {}},
        {"pair count failed", Kit::kayitSonucu(std::pair<bool, qint64>(false, 4)), false, {}, QStringLiteral("Kaydedilemedi.")},
        {"id", Kit::kayitSonucu(std::optional<qint64>(9)), true, QVariant::fromValue(qint64(9)), {}},
        {"no id", Kit::kayitSonucu(std::optional<qint64>()), false, {}, QStringLiteral("Kaydedilemedi.")},
        {"record", Kit::kayitSonucu(std::optional<QString>(QStringLiteral("x"))), true, QStringLiteral("x"), {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(d.s.tamam, d.tamam);
        EXPECT_EQ(d.s.deger, d.deger);
        EXPECT_EQ(d.s.hata, d.hata);
    }
}

}  // namespace
