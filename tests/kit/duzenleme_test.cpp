// The editor page: one request however often the busy save is pressed, inline errors, the
// leave guard, the first field's focus and the save button's look.
#include "kit_ortam.h"

#include "library/servisler/kasa/servis.kasa.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <vector>

using namespace kitortam;

namespace {

// The same path sets the stubbed reply and counts the requests, so the count for it is the number
// of saves that reached the server.
const std::string kYol = "/api/Kasa/KasaListesi";

// A save that asks the server and reads an empty answer as a refusal of the name.
QCoro::Task<KayitSonucu> kasaKaydi(QString ad)
{
    // The coroutine is suspended here until the reply comes, so a reply with a delay keeps the
    // page in its busy state for that long.
    const QList<EntKasa> l = co_await KasaServis().kasaListesi(false, false);
    if (l.isEmpty()) {
        // The key has to be the name given to `alan()` in the fixture, since that is how the
        // message finds its field; with another key the text would not land under the name box.
        QHash<QString, QString> alanlar;
        alanlar.insert(QStringLiteral("ad"), QStringLiteral("Bu adla bir kasa var."));
        co_return KayitSonucu::basarisiz(QStringLiteral("Kaydedilemedi."), alanlar);
    }
    // The saved value is the number of rows, so each test picks its result through the reply: two
    // rows close the page with 2. The cast fixes the variant's type to the `qint64` that
    // `sayfaAc<qint64>` asks for.
    co_return KayitSonucu::basarili(QVariant::fromValue(qint64(l.size())));
}

// Opens an editor page with one name field and keeps what it closed with. `ac()` can run more than
// once in a test; `sayfa` and `kutu` then point to the newest page only.
class DuzenlemeTest : public KitOrtami {
protected:
    // `ekle` adds more to the page before it opens.
    DuzenlemeSayfasi* ac(const std::function<void(DuzenlemeSayfasi*)>& ekle = {})
    {
        sayfa = new DuzenlemeSayfasi(QStringLiteral("Kasa"));
        kutu = new QLineEdit;
        kutu->setObjectName(QStringLiteral("adKutusu"));
        sayfa->bolumEkle({.baslik = QStringLiteral("Kasa Bilgileri")}, {sayfa->alan(QStringLiteral("ad"), kutu)});
        // The box is captured by pointer and read when the save runs, so text entered after
        // opening counts. Capturing the pointer rather than `this` ties the saver to its own page
        // even after a later `ac()` replaces `kutu`.
        sayfa->setKaydedici([k = kutu]() { return kasaKaydi(k->text()); });
        // Runs after the name section is added, so whatever a test adds comes below it and the
        // name box stays the first field.
        if (ekle) ekle(sayfa);
        // A coroutine lambda without captures: its arguments are copied into the coroutine's
        // frame, while captures would die with the closure when `ac()` returns and the page is
        // still open.
        auto sar = [](DuzenlemeSayfasi* s, std::shared_ptr<std::optional<std::optional<qint64>>> r) -> QCoro::Task<void> {
            *r = co_await Kit::sayfaAc<qint64>(s);
        };
        sar(sayfa, sonuc);
        return sayfa;
    }
    QPushButton* kaydet() const { return sayfa->kaydetButonu(); }

    DuzenlemeSayfasi* sayfa = nullptr;
    QLineEdit* kutu = nullptr;
    // Three states: outer empty while the page is open, outer set with an empty inner value when
    // it closed without saving, and both set when it closed with a saved value. Shared with the
    // waiting coroutine, which writes it.
    std::shared_ptr<std::optional<std::optional<qint64>>> sonuc = std::make_shared<std::optional<std::optional<qint64>>>();
};

TEST_F(DuzenlemeTest, MesgulKaydetIkiTiklamaVeIkiEnterdaTekIstekGonderir)
{
    auto cevap = FakeApiServer::ok(R"([{"id":1,"ad":"Merkez"},{"id":2,"ad":"Banka"}])");
    // Keeps the first request pending while the further clicks and keys below arrive.
    cevap.delayMs = 300;
    server.setReply(kYol, cevap);
    ac();
    EXPECT_EQ(kaydet()->objectName(), k("kaydet"));
    EXPECT_TRUE(kaydet()->isDefault());

    // A double click already holds two presses and releases, so together with the next click the
    // button is hit three times.
    QTest::mouseDClick(kaydet(), Qt::LeftButton, {}, kaydet()->rect().center());
    tikla(kaydet());
    EXPECT_FALSE(kaydet()->isEnabled()) << "disabled from the first click";
    EXPECT_TRUE(sayfa->findChild<QWidget*>(k("kaydetGostergesi"))->isVisible()) << "a progress circle while it works";
    QTest::keyClick(kaydet(), Qt::Key_Return);
    QTest::keyClick(kutu, Qt::Key_Return);
    // Calls the save directly, past the disabled button, so the page itself has to refuse a second
    // run.
    sayfa->kaydet();
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(server.count(kYol), 1);
    EXPECT_EQ(**sonuc, std::optional<qint64>(2)) << "the page closes with the saved value";
}

TEST_F(DuzenlemeTest, RetEdilenKayitHatalariAlanlarinAltindaGosterir)
{
    // An empty list makes `kasaKaydi` answer with a refusal.
    server.setReply(kYol, FakeApiServer::ok("[]"));
    ac();
    kutu->setText(QStringLiteral("Merkez"));
    tikla(kaydet());
    // A refused save leaves `sonuc` empty, so the button becoming enabled again is the sign that
    // the answer was handled.
    ASSERT_TRUE(bekleyin([&] { return kaydet()->isEnabled(); }));
    EXPECT_FALSE(sayfa->findChild<QWidget*>(k("kaydetGostergesi"))->isVisible());
    auto* alanHatasi = sayfa->findChild<QLabel*>(k("adHata"));
    ASSERT_NE(alanHatasi, nullptr);
    EXPECT_TRUE(alanHatasi->isVisible());
    EXPECT_EQ(alanHatasi->text(), QStringLiteral("Bu adla bir kasa var."));
    EXPECT_EQ(sayfa->findChild<QLabel*>(k("formHatasi"))->text(), QStringLiteral("Kaydedilemedi."));
    EXPECT_FALSE(sonuc->has_value()) << "the page stays open";

    // The next try clears the old errors as it starts.
    server.setReply(kYol, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez"}])"));
    tikla(kaydet());
    // Checked before any waiting, so it is the start of the save that hides the label, not its
    // successful answer.
    EXPECT_FALSE(alanHatasi->isVisible());
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(**sonuc, std::optional<qint64>(1));
}

TEST_F(DuzenlemeTest, IlkAlanOdaktaKaydetButonuRenklenir)
{
    auto cevap = FakeApiServer::ok(R"([{"id":1,"ad":"Merkez"}])");
    cevap.delayMs = 300;
    server.setReply(kYol, cevap);
    // A second section: Tab goes through the fields in their order and ends on the button.
    auto* ikinci = new QLineEdit;
    auto* ucuncu = new QLineEdit;
    // The third box is added bare, without `alan()`, so the Tab order is checked for both kinds of
    // row.
    ac([&](DuzenlemeSayfasi* s) { s->bolumEkle({.baslik = QStringLiteral("Diğer")}, {s->alan(QStringLiteral("kod"), ikinci), ucuncu}); });
    ASSERT_TRUE(bekleyin([&] { return kutu->hasFocus(); })) << "the first field takes the keyboard";
    for (QWidget* sonraki : {static_cast<QWidget*>(ikinci), static_cast<QWidget*>(ucuncu), static_cast<QWidget*>(kaydet())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), sonraki) << sonraki->metaObject()->className();
    }

    const QColor kirmizi(0xF4, 0x43, 0x36);
    sayfa->kaydetButonunuKur(QStringLiteral("Mahsup Kaydet"), QStringLiteral("save"), kirmizi);
    EXPECT_EQ(kaydet()->text(), QStringLiteral("Mahsup Kaydet"));
    // `QColor::name()` gives the lower-case form `#f44336`, and the style sheet must hold the
    // colour written that way.
    EXPECT_TRUE(kaydet()->styleSheet().contains(kirmizi.name()));
    // Taken before the click as the picture to compare with; the images are compared by their
    // pixels.
    const QImage ikon = kaydet()->icon().pixmap(20, 20).toImage();
    EXPECT_FALSE(ikon.isNull());
    // While saving the icon's place is empty and the circle sits there; the icon comes back.
    tikla(kaydet());
    EXPECT_NE(kaydet()->icon().pixmap(20, 20).toImage(), ikon);
    auto* gosterge = sayfa->findChild<QWidget*>(k("kaydetGostergesi"));
    EXPECT_TRUE(gosterge->isVisible());
    EXPECT_LT(gosterge->geometry().right(), kaydet()->width() / 2) << "left of the text";
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
}

TEST_F(DuzenlemeTest, AyrilmaKorumasiDegisiklikVarkenSorar)
{
    ac();
    sayfa->setAyrilmaKorumasi(true);
    // `textEdited` fires for typing but not for `setText()`, which is why the text is entered with
    // key clicks here.
    QObject::connect(kutu, &QLineEdit::textEdited, sayfa, [s = sayfa] { s->degisti(); });
    QTest::keyClicks(kutu, QStringLiteral("Yeni"));
    // Looks at the top route anew on every call, so it can be polled both for the question
    // appearing and for it going away.
    auto onay = [&]() -> QWidget* {
        QWidget* c = icerik(nav->top());
        return c && c->objectName() == QLatin1String("secim") ? c : nullptr;
    };
    tikla(sayfa->findChild<QToolButton*>(k("geri")));
    ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
    tikla(onay()->findChild<QPushButton*>(k("vazgec")));
    ASSERT_TRUE(bekleyin([&] { return onay() == nullptr; }));
    donder();
    EXPECT_FALSE(sonuc->has_value()) << "Vazgeç keeps the page";
    EXPECT_EQ(icerik(nav->top()), sayfa);

    tikla(sayfa->findChild<QToolButton*>(k("geri")));
    ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
    tikla(onay()->findChild<QPushButton*>(k("cik")));  // "Kaydetmeden Çık"
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    // Closed, but with no value: the outer optional is set and the inner one is empty.
    EXPECT_FALSE(sonuc->value().has_value());
}

// A screen that asks on every way out: its own yes/no question, changed or not, starting on
// "Hayır"; only "Evet" leaves (and says so), a save closes without asking.
TEST_F(DuzenlemeTest, KendiAyrilmaSorusuHerCikistaHayirdanBaslar)
{
    server.setReply(kYol, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez"}])"));
    ac([](DuzenlemeSayfasi* s) { s->setAyrilmaSorusu(QStringLiteral("Fişi kaydetmediniz. Çıkış yapmak istiyor musunuz?")); });
    int cikildi = 0;
    QObject::connect(sayfa, &DuzenlemeSayfasi::kaydetmedenCikildi, [&] { ++cikildi; });
    // The question is told from the page by its "evet" button; null means nothing is being asked.
    auto uyari = [&]() -> QWidget* {
        QWidget* c = icerik(nav->top());
        return c && c != sayfa && c->findChild<QPushButton*>(k("evet")) ? c : nullptr;
    };
    ASSERT_TRUE(bekleyin([&] { return kutu->hasFocus(); }));
    EXPECT_TRUE(sayfa->sorulmali()) << "nothing changed, and still it asks";
    const std::vector<std::pair<const char*, std::function<void()>>> yollar{
        {"geri", [&] { tikla(sayfa->findChild<QToolButton*>(k("geri"))); }},
        {"Escape", [&] { QTest::keyClick(kutu, Qt::Key_Escape); }},
    };
    // Both ways out run on the same page, which works because "Hayır" leaves it open each time.
    for (const auto& [ad, cik] : yollar) {
        SCOPED_TRACE(ad);
        cik();
        ASSERT_TRUE(bekleyin([&] { return uyari() != nullptr; }));
        EXPECT_TRUE(sayfa->ayrilmaSoruluyor());
        ASSERT_TRUE(bekleyin([] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == k("hayir"); }))
            << "the keyboard starts on staying";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return uyari() == nullptr; }));
        donder();
        EXPECT_FALSE(sayfa->ayrilmaSoruluyor());
        EXPECT_FALSE(sonuc->has_value()) << "Hayır keeps the page";
        EXPECT_EQ(cikildi, 0);
    }
    tikla(sayfa->findChild<QToolButton*>(k("geri")));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_FALSE(sonuc->value().has_value());
    EXPECT_EQ(cikildi, 1);

    // A successful save closes it without the question.
    *sonuc = std::nullopt;
    // The result was emptied first; otherwise the wait below would end at once on the previous
    // page's outcome.
    ac([](DuzenlemeSayfasi* s) { s->setAyrilmaSorusu(QStringLiteral("Çıkılsın mı?")); });
    kutu->setText(QStringLiteral("Merkez"));
    tikla(kaydet());
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(**sonuc, std::optional<qint64>(1));
    EXPECT_EQ(uyari(), nullptr);

    // A read-only page never asks.
    *sonuc = std::nullopt;
    // The question is set as well, so the page has to let read-only win over it.
    ac([](DuzenlemeSayfasi* s) {
        s->setAyrilmaSorusu(QStringLiteral("Çıkılsın mı?"));
        s->setSaltOkunur(true);
    });
    tikla(sayfa->findChild<QToolButton*>(k("geri")));
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(uyari(), nullptr);
}

// The floating save: the page's own child at its bottom right, no default button, and Enter in a
// field (a search, a picker box) does not save.
TEST_F(DuzenlemeTest, YuzenKaydetEnterlaKaydetmez)
{
    server.setReply(kYol, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez"}])"));
    ac([](DuzenlemeSayfasi* s) { s->setYuzenKaydet(QStringLiteral("Kaydet"), QStringLiteral("check")); });
    ASSERT_TRUE(bekleyin([&] { return kutu->hasFocus(); }));
    donder();
    EXPECT_EQ(kaydet()->parentWidget(), sayfa);
    EXPECT_EQ(kaydet()->property("rol").toString(), k("fab"));
    EXPECT_FALSE(kaydet()->isDefault());
    EXPECT_TRUE(kaydet()->isVisible());
    const QRect r(kaydet()->pos(), kaydet()->size());
    // `QRect::right()` is left + width - 1, hence the extra 1: a button 100 wide at x = 284 on a
    // page 400 wide has right 383, and 400 - 383 - 1 = 16.
    EXPECT_EQ(sayfa->width() - r.right() - 1, 16);
    EXPECT_EQ(sayfa->height() - r.bottom() - 1, 16);
    kutu->setText(QStringLiteral("Merkez"));
    QTest::keyClick(kutu, Qt::Key_Return);
    // Gives a save started by Enter time to show up before the count is read as zero.
    donder(50);
    EXPECT_EQ(server.count(kYol), 0);
    EXPECT_FALSE(sonuc->has_value());
    // The button saves, busy as the row's button is.
    tikla(kaydet());
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    // The count covers the whole test, so 1 also confirms that the earlier Enter sent nothing
    // late.
    EXPECT_EQ(server.count(kYol), 1);
}

}  // namespace
