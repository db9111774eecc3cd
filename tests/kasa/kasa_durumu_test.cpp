// The status and movement pages as a user sees them: totals and colours, the empty state with
// and without write permission, rows of incoming, outgoing and transfer movements, the register
// filter, and the undo of a transfer against the sample books.
#include "kasa_ortam.h"

#include "library/theme/corporate.theme.h"
#include "library/kit/sayfa.tabani.h"
#include "pages/kasa/kasa.durumu.h"
#include "pages/kasa/kasa.hareketleri.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.tanimlari.h"
#include "pages/kasa/kasa.virmanlari.h"
#include "pages/kasa/tahsilat.odeme.h"
#include "sampledata.h"

#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

using namespace kasaortam;

namespace {


// Puts the cash pages on a navigator in front of a fake server and reads them back as a user
// would, through labels, cards, menus and questions found by object name. A test first sets the
// replies, then pushes a page, waits until the page's counter of finished loads moves, and only
// then looks at the widgets. Pages opened in one test share the server and its request log, so a
// request count covers the pages beneath as well as the one on top. What a page offers also
// depends on the permission in force, which some tests change halfway.
class KasaDurumuTest : public KasaOrtami {
protected:
    // The register reply must be set before the call, because the page loads once it is pushed. A
    // timeout is reported with EXPECT, since googletest's fatal assertions cannot stand in a
    // function that returns a value; the test then goes on with a page that has not loaded.
    KasaDurumu* acDurum()
    {
        auto* s = new KasaDurumu;
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() > 0; }));
        return s;
    }
    // An id of 0 asks for the movements of every register. The first load is already counted when
    // this returns, so later waits in a test start from 2.
    KasaHareketleri* acHareket(qint64 kasaId)
    {
        auto* s = new KasaHareketleri(kasaId);
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() > 0; }));
        return s;
    }
};

// Balances, colours and icons of the status cards, then the way into the movements and back. The
// third register has no id and no balance, which makes it the case for both defaults.
TEST_F(KasaDurumuTest, ToplamVeSatirRenkleri)
{
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez","tur":1,"bakiye":1500},
        {"id":2,"ad":"Kart","tur":3,"bakiye":-200},{"ad":"Kimliksiz","tur":2}])"));
    KasaDurumu* s = acDurum();
    EXPECT_NE(server.requests(kKasalar).front().field("tumu"), "1") << "only registers in use";
    // 1500 - 200 = 1300; the register without a balance adds nothing and shows 0,00 ₺ on its own
    // card.
    EXPECT_EQ(s->findChild<QLabel*>(k("toplam"))->text(), "1.300,00 ₺");
    ListeKartListesi* l = s->liste();
    ASSERT_EQ(l->model()->rowCount(), 3);
    EXPECT_EQ(satir(l, 0).sag, "1.500,00 ₺");
    EXPECT_EQ(satir(l, 0).sagRenk, Tema::Palet::birincil);
    EXPECT_EQ(satir(l, 1).sag, "-200,00 ₺");
    EXPECT_EQ(satir(l, 1).sagRenk, Tema::Palet::cikis);
    EXPECT_TRUE(ikonMu(satir(l, 1).ikon, "credit_card"));
    EXPECT_EQ(satir(l, 2).sag, "0,00 ₺");
    EXPECT_EQ(satir(l, 2).altYazi, "Hareketleri gör");
    EXPECT_NE(s->findChild<QPushButton*>(k("kasalarArasiAktar")), nullptr);
    resim(nav.get(), "kasa_durumu");

    // A register without an id opens the movements of every register; the balances stay.
    server.setReply(kHareketler, FakeApiServer::ok("[]"));
    // Read before the click, so the difference at the end covers opening the movements and coming
    // back. The movement page fetches the registers once for its filter; a reload of the status
    // page on return would make the difference two.
    const int once = server.count(kKasalar);
    satiraTikla(l, 2);
    ASSERT_TRUE(bekleyin([&] { return server.count(kHareketler) == 1; }));
    EXPECT_EQ(server.requests(kHareketler).front().field("kasaId"), "0");
    ASSERT_TRUE(bekleyin([&] { return bul<KasaHareketleri>(k("kasaHareketleri")) != nullptr; }));
    tikla(bul<QWidget>(k("geri")) ? bul<QWidget>(k("geri")) : nullptr);
    ASSERT_TRUE(bekleyin([&] { return bul<KasaHareketleri>(k("kasaHareketleri")) == nullptr; }));
    // The check below is that something did not happen, so an unwanted reload is given time to
    // reach the server first.
    dur();
    EXPECT_EQ(server.count(kKasalar), once + 1) << "only the movement page's own filter load";
}

// The same empty answer is shown to a user with full rights and to one who may only read the cash
// module. The text, the zero total and the refresh button are there for both; the two buttons that
// lead to a write are not.
TEST_F(KasaDurumuTest, BosDurumYetkiyeGore)
{
    server.setReply(kKasalar, FakeApiServer::ok("[]"));
    struct Durum {
        const char* yetki;
        bool yazar;
    };
    // Level 1 on the cash module is the read-only case throughout these tests.
    const Durum durumlar[] = {{R"({"tamYetki":true})", true}, {R"({"moduller":{"kasa":1}})", false}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yetki);
        // Set before the page is built. The checks below ask whether the buttons exist at all, not
        // whether they are visible.
        yetki(d.yetki);
        KasaDurumu* s = acDurum();
        EXPECT_EQ(s->findChild<QLabel*>(k("toplam"))->text(), "0,00 ₺");
        EXPECT_EQ(s->findChild<QLabel*>(k("bosMetni"))->text(), "Henüz kasa tanımlı değil.");
        EXPECT_TRUE(s->findChild<QLabel*>(k("bosMetni"))->isVisible());
        EXPECT_EQ(s->findChild<QPushButton*>(k("kasaTanimla")) != nullptr, d.yazar);
        EXPECT_EQ(s->findChild<QPushButton*>(k("kasalarArasiAktar")) != nullptr, d.yazar);
        EXPECT_NE(s->findChild<QToolButton*>(k("yenile")), nullptr);
        if (d.yazar) resim(nav.get(), "kasa_durumu_bos");
        nav->closeRoute(s);
    }
}

// Coming back from the register definitions reloads the status page, unlike coming back from the
// movements, because the registers may have changed there.
TEST_F(KasaDurumuTest, TanimlardanDonunceYenilenir)
{
    server.setReply(kKasalar, FakeApiServer::ok("[]"));
    KasaDurumu* s = acDurum();
    tikla(s->findChild<QPushButton*>(k("kasaTanimla")));
    // Two register requests by now: the status page's own and the one of the definitions page,
    // which asks with "tumu" set to 1 to get the inactive registers too.
    ASSERT_TRUE(bekleyin([&] { return bul(k("kasaTanimlari")) != nullptr && server.count(kKasalar) == 2; }));
    EXPECT_EQ(server.requests(kKasalar).back().field("tumu"), "1");
    tikla(bul(k("geri")));
    // The third request is the status page's reload, and its counter at 2 shows that the answer
    // was also taken in.
    ASSERT_TRUE(bekleyin([&] { return server.count(kKasalar) == 3 && s->tamamlananYukleme() == 2; }));
}

// One page goes through four loads here: the opening, a filter change, a reload as a reader and a
// reload with no rows. The counter is checked against 2, 3 and 4 in that order, so a load added in
// between shifts every later wait.
TEST_F(KasaDurumuTest, HareketSatirlariVeFiltre)
{
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez","tur":1},{"id":2,"ad":"Banka","tur":2}])"));
    server.setReply(kHareketler, FakeApiServer::ok(R"([
        {"tur":1,"tutar":250,"tarih":"2026-02-05T10:00:00","aciklama":"Tahsilat","belgeTur":2,"belgeId":4,"kasaAdi":"Merkez","cariUnvan":"Acme"},
        {"tur":2,"tutar":75.5,"tarih":"2026-02-06T10:00:00","aciklama":"Kira","belgeTur":4,"kasaAdi":"Merkez"},
        {"tur":1,"tutar":300,"tarih":"2026-02-07T10:00:00","aciklama":"ATM","belgeTur":5,"belgeId":17,"kasaAdi":"Merkez"}])"));
    // The reply is fixed and not filtered, so rows of "Merkez" stand under the filter "Banka".
    // What counts is the id that was sent and the filter's own text.
    KasaHareketleri* s = acHareket(2);
    EXPECT_EQ(server.requests(kHareketler).back().field("kasaId"), "2");
    QComboBox* f = s->filtre();
    // "Tüm Kasalar" plus the two registers of the reply.
    ASSERT_EQ(f->count(), 3);
    EXPECT_EQ(f->itemText(0), "Tüm Kasalar");
    EXPECT_EQ(f->currentText(), "Banka");

    ListeKartListesi* l = s->liste();
    ASSERT_EQ(l->model()->rowCount(), 3);
    EXPECT_EQ(satir(l, 0).baslik, "Acme");
    EXPECT_EQ(satir(l, 0).sag, "+250,00 ₺");
    EXPECT_TRUE(ikonMu(satir(l, 0).ikon, "south_west"));
    // Outgoing amounts are written with the minus sign U+2212, not with the hyphen that the
    // balances on the status page use, so the expected text is built from the code point.
    EXPECT_EQ(satir(l, 1).sag, QString(QChar(0x2212)) + "75,50 ₺");
    EXPECT_EQ(satir(l, 1).sagRenk, Tema::Palet::cikis);
    EXPECT_TRUE(ikonMu(satir(l, 1).ikon, "north_east"));
    // A transfer (belgeTur 5) gets its own icon and circle colour, but the colour of its amount
    // still follows the direction: tur 1 is incoming, so it is shown as an entry.
    EXPECT_TRUE(ikonMu(satir(l, 2).ikon, "swap_horiz"));
    EXPECT_EQ(satir(l, 2).daire, Tema::Palet::transfer);
    EXPECT_EQ(satir(l, 2).sagRenk, Tema::Palet::giris);
    EXPECT_EQ(satir(l, 2).altYazi, "Merkez • 07.02.2026 • Aktarım (geri almak için basılı tutun)");
    resim(nav.get(), "kasa_hareketleri");

    // Choosing "Tüm Kasalar" reloads the movements only.
    const int kasaYuklemesi = server.count(kKasalar);
    f->setFocus();
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the signal is emitted by hand. The index goes first, so that a slot reading the
    // current entry finds "Tüm Kasalar".
    f->setCurrentIndex(0);
    emit f->activated(0);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(server.requests(kHareketler).back().field("kasaId"), "0");
    EXPECT_EQ(server.count(kKasalar), kasaYuklemesi);

    // Only transfers offer a menu; without write permission nothing does.
    EXPECT_FALSE(menuAcilir(l, 0));
    EXPECT_TRUE(menuAcilir(l, 2));
    // The permission changes while the page is open. The rows built by the next reload lose the
    // hint about undoing, and the same kind of row that opened a menu above no longer does.
    yetki(R"({"moduller":{"kasa":1}})");
    server.setReply(kHareketler, FakeApiServer::ok(R"([{"tur":2,"tutar":300,"belgeTur":5,"belgeId":17,"kasaAdi":"Banka"}])"));
    f5(l);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 3; }));
    ASSERT_EQ(l->model()->rowCount(), 1);
    EXPECT_TRUE(satir(l, 0).altYazi.endsWith(" • Aktarım"));
    EXPECT_FALSE(menuAcilir(l, 0));

    server.setReply(kHareketler, FakeApiServer::ok("[]"));
    f5(l);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 4; }));
    EXPECT_TRUE(s->findChild<QLabel*>(k("bosMetni"))->isVisible());
    EXPECT_EQ(s->findChild<QLabel*>(k("bosMetni"))->text(), "Hareket yok.");
}

// A movement the server dates in UTC shows that day whatever the local zone, as the statement
// does; one without a zone shows as written.
TEST_F(KasaDurumuTest, UtcTarihliHareketUtcGunuyleGorunur)
{
    const QByteArray eskiTz = qgetenv("TZ");
    // qgetenv returns the same empty array for an unset and for an empty variable. This flag
    // decides at the end whether TZ is written back or removed.
    const bool tzVardi = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Istanbul");  // UTC+3: converted, 23:30 UTC would be the next day
    // The C library takes over a changed TZ when tzset() runs. It is called again after TZ is put
    // back, because the zone belongs to the whole process and not to this test.
    tzset();
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez","tur":1}])"));
    // The two rows differ in the trailing "Z". Converted to local time the first would be 02:30 on
    // 06.03.2024; both must show 05.03.2024.
    server.setReply(kHareketler, FakeApiServer::ok(R"([
        {"tur":2,"tutar":10,"tarih":"2024-03-05T23:30:00Z","aciklama":"Kira","belgeTur":4,"kasaAdi":"Merkez"},
        {"tur":2,"tutar":10,"tarih":"2024-03-05T23:30:00","aciklama":"Su","belgeTur":4,"kasaAdi":"Merkez"}])"));
    KasaHareketleri* s = acHareket(1);
    ListeKartListesi* l = s->liste();
    ASSERT_EQ(l->model()->rowCount(), 2);
    EXPECT_EQ(satir(l, 0).altYazi, "Merkez • 05.03.2024 • Kira");
    EXPECT_EQ(satir(l, 1).altYazi, "Merkez • 05.03.2024 • Su");
    if (tzVardi) qputenv("TZ", eskiTz);
    else qunsetenv("TZ");
    tzset();
}

// Against the sample books: a saved transfer shows two halves, undone from the movement list
// after the confirmation, and both halves are gone after the reload.
TEST_F(KasaDurumuTest, AktarimGeriAlinirIkiYarisiDeGider)
{
    installSampleData(server);
    auto* durum = new KasaDurumu;
    nav->pushRoute(durum);
    ASSERT_TRUE(bekleyin([&] { return durum->tamamlananYukleme() > 0; }));
    tikla(durum->findChild<QPushButton*>(k("kasalarArasiAktar")));
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaVirmanDialog") != nullptr; }));
    QWidget* d = acikIcerik("kasaVirmanDialog");
    yaz(d->findChild<QLineEdit*>(k("tutar")), "12,34");
    yaz(d->findChild<QLineEdit*>(k("aciklama")), "Geri alınacak");
    tikla(d->findChild<QPushButton*>(k("kaydet")));
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaVirmanDialog") == nullptr && server.count("/api/Kasa/VirmanKaydet") == 1; }));
    ASSERT_TRUE(snackMetni().startsWith("Aktarım #")) << snackMetni().toStdString();
    // "Aktarım #" is nine characters long, so the number starts at index 9 and ends before the
    // colon. In "Aktarım #17: ..." the colon is at 11, and 11 - 9 = 2 characters give "17".
    const QString no = snackMetni().mid(9, snackMetni().indexOf(':') - 9);

    auto* h = acHareket(0);
    // Counts the rows that carry this transfer's number, reading the page's list anew on each
    // call, so it serves before and after the reload. A movement without a document id counts as 0
    // and does not match.
    const auto yarilar = [&] {
        int n = 0;
        for (const EntKasaHareket& x : h->hareketler()) n += x.virmanMi() && QString::number(x.belgeId.value_or(0)) == no;
        return n;
    };
    // The halves belong to two different registers, which is why the page was opened for every
    // register.
    ASSERT_EQ(yarilar(), 2);
    // Either half will do, since the undo is sent with the number both share. The index is used as
    // a card row below, which relies on the list and the cards having the same order.
    int satirNo = -1;
    for (int i = 0; i < h->hareketler().size(); ++i)
        if (h->hareketler()[i].virmanMi() && QString::number(h->hareketler()[i].belgeId.value_or(0)) == no) satirNo = i;
    const int once = h->tamamlananYukleme();
    satiraSagTikla(h->liste(), satirNo);
    // A fatal failure inside a helper only leaves the helper. This wrapper ends the test too,
    // instead of waiting for a question that will not come.
    ASSERT_NO_FATAL_FAILURE(menudenSec(k("Aktarımı geri al")));
    const auto [baslik, metin] = onayla();
    EXPECT_EQ(baslik, "Aktarım #" + no + " geri alınsın mı?");
    EXPECT_EQ(metin, "Geri alınacak\n\nİki kasadaki hareket de silinir.");
    ASSERT_TRUE(bekleyin([&] { return h->tamamlananYukleme() > once; }));
    EXPECT_EQ(server.requests("/api/Kasa/VirmanSil").back().field("virmanNo"), no.toStdString());
    EXPECT_EQ(yarilar(), 0);
}

// The keyboard on the status page: the cards do not take it when the page opens, Tab runs through
// the refresh button and "Kasalar arası aktar" to the cards, and Enter on a card opens its movements.
TEST_F(KasaDurumuTest, KlavyeSirasi)
{
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez","tur":1},{"id":2,"ad":"Banka","tur":2}])"));
    server.setReply(kHareketler, FakeApiServer::ok("[]"));
    KasaDurumu* s = acDurum();
    dur(200);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), s->liste()) << "the cards do not take the keyboard first";
    // Sends Tab to whichever widget has the keyboard and returns the one that has it afterwards,
    // so consecutive calls walk along the real focus chain.
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab()->objectName(), "yenile");
    EXPECT_EQ(tab()->objectName(), "kasalarArasiAktar");
    ASSERT_EQ(tab(), s->liste());
    // No arrow key was pressed, so Enter acts on the first card, and the request below carries its
    // id 1.
    QTest::keyClick(s->liste(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return server.count(kHareketler) == 1; }));
    EXPECT_EQ(server.requests(kHareketler).front().field("kasaId"), "1");
}

// The total comes with its list: a refresh answered before the slow first load shows its own
// total, and the late answer changes neither the total nor the cards.
TEST_F(KasaDurumuTest, ToplamSonYuklemeninkidir)
{
    auto yavas = FakeApiServer::ok(R"([{"id":1,"ad":"Eski","tur":1,"bakiye":10}])");
    yavas.delayMs = 600;
    server.setReply(kKasalar, yavas);
    auto* s = new KasaDurumu;
    nav->pushRoute(s);
    // The slow request must have reached the server before the reply is exchanged; otherwise both
    // loads would get the quick answer and nothing would arrive late.
    ASSERT_TRUE(bekleyin([&] { return server.count(kKasalar) == 1; }));
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":1,"ad":"Yeni","tur":1,"bakiye":2500.75}])"));
    tikla(s->findChild<QToolButton*>(k("yenile")));
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1; }));
    dur(900);  // the first answer has come and gone
    // The wait of 900 ms outlasts the delay of 600 ms. The counter stays at 1 because the
    // overtaken load does not count as finished.
    EXPECT_EQ(s->tamamlananYukleme(), 1);
    EXPECT_EQ(s->findChild<QLabel*>(k("toplam"))->text(), "2.500,75 ₺");
    ASSERT_EQ(s->liste()->model()->rowCount(), 1);
    EXPECT_EQ(satir(s->liste(), 0).baslik, "Yeni");
}

// The row menus: a register without movements offers "Düzenle" and "Sil", one with movements
// "Düzenle" only; the Delete key asks the delete question; a transfer's menu undoes it; a
// reader gets no menu.
TEST_F(KasaDurumuTest, TanimVeAktarimMenuleri)
{
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":1,"ad":"Merkez","tur":1,"hareketAdet":3},
        {"id":2,"ad":"Yedek","tur":1,"hareketAdet":0}])"));
    server.setReply(kVirmanlar, FakeApiServer::ok(R"([{"virmanNo":17,"kaynak":"Banka","hedef":"Nakit","tutar":1500}])"));
    // Right-clicks a card and returns the texts of the menu it opens, or an empty list when none
    // opens. The menu is closed again, since an open popup would take the next input.
    const auto girisler = [&](ListeKartListesi* l, int i) {
        QStringList metinler;
        satiraSagTikla(l, i);
        if (QMenu* m = acikMenu()) {
            for (QAction* a : m->actions()) metinler << a->text();
            m->close();
        }
        return metinler;
    };
    auto* t = new KasaTanimlari;
    nav->pushRoute(t);
    ASSERT_TRUE(bekleyin([&] { return t->tamamlananYukleme() == 1; }));
    EXPECT_EQ(girisler(t->liste(), 0), QStringList{"Düzenle"});
    // The extra parentheses keep the preprocessor from reading the comma inside the braces as a
    // separator of macro arguments.
    EXPECT_EQ(girisler(t->liste(), 1), (QStringList{"Düzenle", "Sil"}));
    t->liste()->setFocus();
    // The Delete key works on the current card, so "Yedek", the one without movements, is made
    // current first.
    t->liste()->setCurrentIndex(t->liste()->model()->index(1, 0));
    QTest::keyClick(t->liste(), Qt::Key_Delete);
    const auto [baslik, metin] = onayla("vazgec");
    EXPECT_EQ(baslik, "'Yedek' silinsin mi?");
    nav->closeRoute(t);

    auto* v = new KasaVirmanlari;
    nav->pushRoute(v);
    ASSERT_TRUE(bekleyin([&] { return v->tamamlananYukleme() == 1; }));
    EXPECT_EQ(girisler(v->liste(), 0), QStringList{"Geri al"});
    satiraSagTikla(v->liste(), 0);
    ASSERT_NO_FATAL_FAILURE(menudenSec(k("Geri al")));
    EXPECT_EQ(onayla("vazgec").first, "Aktarım #17 geri alınsın mı?");
    nav->closeRoute(v);

    yetki(R"({"moduller":{"kasa":1}})");
    t = new KasaTanimlari;
    nav->pushRoute(t);
    ASSERT_TRUE(bekleyin([&] { return t->tamamlananYukleme() == 1; }));
    // Row 1 is the card that offered both entries to a user with write permission.
    EXPECT_FALSE(menuAcilir(t->liste(), 1));
    EXPECT_FALSE(t->findChild<QWidget*>(k("ozet"))->isHidden());
}

// The floating button of the register and transfer lists leaves the last card's amount in sight
// once the list is scrolled to its end, in a wide and in a narrow window; amounts read the
// Turkish way.
TEST_F(KasaDurumuTest, YuzenDugmeSonKartinTutariniOrtmez)
{
    QString kasalar, virmanlar;
    for (int i = 1; i <= 14; ++i) {
        // %1 is the comma before every object but the first. The second arg() fills both places of
        // %2, so id and name carry the same number. Fourteen cards are more than a window 600 high
        // can show, which the scroll check below depends on.
        kasalar += QStringLiteral(R"(%1{"id":%2,"ad":"Kasa %2","tur":1,"bakiye":1234567.5,"hareketAdet":1})").arg(i > 1 ? "," : "").arg(i);
        virmanlar += QStringLiteral(R"(%1{"virmanNo":%2,"kaynak":"Banka","hedef":"Nakit","tarih":"2026-03-04T09:05:00","tutar":1234567.5})")
                         .arg(i > 1 ? "," : "")
                         .arg(i);
    }
    server.setReply(kKasalar, FakeApiServer::ok(("[" + kasalar + "]").toStdString()));
    server.setReply(kVirmanlar, FakeApiServer::ok(("[" + virmanlar + "]").toStdString()));
    struct Sayfa {
        const char* ad;
        std::function<ListeSayfasiTabani*()> yap;
        const char* dugme;
    };
    const Sayfa sayfalar[] = {{"tanımlar", [] { return new KasaTanimlari; }, "yeniKasa"},
                              {"aktarımlar", [] { return new KasaVirmanlari; }, "yeniAktarim"}};
    for (int genislik : {1280, 700})
        for (const Sayfa& p : sayfalar) {
            SCOPED_TRACE(std::string(p.ad) + " " + std::to_string(genislik));
            nav->resize(genislik, 600);
            ListeSayfasiTabani* s = p.yap();
            nav->pushRoute(s);
            ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1; }));
            auto* l = static_cast<ListeKartListesi*>(s->gorunum());
            const int son = l->model()->rowCount() - 1;
            ASSERT_EQ(son, 13);
            EXPECT_EQ(satir(l, son).sag, "1.234.567,50 ₺");
            // The scroll range can still grow while the cards are laid out, so the list is
            // scrolled again on each try until it rests at its end. A maximum above 0 shows that
            // there was something to scroll.
            ASSERT_TRUE(bekleyin([&] {
                l->scrollToBottom();
                return l->verticalScrollBar()->maximum() > 0 && l->verticalScrollBar()->value() == l->verticalScrollBar()->maximum();
            }));
            const QModelIndex x = l->model()->index(son, 0);
            // The delegate's layout gives the place of the amount in viewport coordinates. Without
            // an item on the right, value(0) is a null rectangle, which contains() rejects, so the
            // next check fails instead of passing on nothing.
            const QRect tutar = l->kartDelegate()->yerlesim(l->visualRect(x), x, l).sagOgeler.value(0).toRect();
            ASSERT_TRUE(l->viewport()->rect().contains(tutar)) << "the last amount is in sight";
            QWidget* dugme = s->findChild<QPushButton*>(k(p.dugme));
            ASSERT_NE(dugme, nullptr);
            // The amount is mapped to the page because the button's geometry is relative to its
            // parent; the two can be compared as long as the button is a direct child of the page.
            const QRect sayfada(l->viewport()->mapTo(s, tutar.topLeft()), tutar.size());
            EXPECT_FALSE(sayfada.intersects(dugme->geometry())) << "the floating button covers the last amount";
            resim(nav.get(), QStringLiteral("kasa_son_kart_%1_%2").arg(p.dugme).arg(genislik));
            nav->closeRoute(s);
        }
}

}  // namespace

namespace {

// Pictures of every cash screen at three widths for a person to look at (VELOR_EKRAN_DIR).
TEST_F(KasaDurumuTest, EkranGoruntuleri)
{
    if (qEnvironmentVariable("VELOR_EKRAN_DIR").isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to take pictures";
    installSampleData(server);
    EntCari dolar;
    dolar.id = 7;
    dolar.unvan = QStringLiteral("Dolar A.Ş.");
    dolar.dovizTuru = 2;
    // Functions that build the pages, not the pages themselves, because each width needs a new one
    // after closeRoute has ended the last.
    const std::vector<std::pair<QString, std::function<SayfaTabani*()>>> sayfalar = {
        {"durum", [] { return new KasaDurumu; }},
        {"hareketler", [] { return new KasaHareketleri(0); }},
        {"tanimlar", [] { return new KasaTanimlari; }},
        {"virmanlar", [] { return new KasaVirmanlari; }},
        {"tahsilat", [dolar] { return new TahsilatOdeme(true, dolar); }},
    };
    for (int genislik : {1280, 1000, 700}) {
        nav->resize(genislik, 760);
        for (const auto& [ad, yap] : sayfalar) {
            SayfaTabani* s = yap();
            nav->pushRoute(s);
            // The result is not checked: a page that does not finish loading is pictured in the
            // state it reached.
            bekleyin([&] { return s->durum() != SayfaTabani::Durum::Yukleniyor && s->tamamlananYukleme() + 1 > 0; });
            dur(600);
            resim(nav.get(), QStringLiteral("kasa_%1_%2").arg(ad).arg(genislik));
            if (ad == "tanimlar") {
                tikla(s->findChild<QPushButton*>(k("yeniKasa")));
                dur(300);
                resim(nav.get(), QStringLiteral("kasa_dialog_%1").arg(genislik));
                // The dialog lies on top of the page and is closed first; the page follows at the
                // end of the round.
                nav->closeRoute(nav->top());
            }
            if (ad == "virmanlar") {
                tikla(s->findChild<QPushButton*>(k("yeniAktarim")));
                bekleyin([&] { return acikIcerik("kasaVirmanDialog") != nullptr; });
                yaz(acikIcerik("kasaVirmanDialog")->findChild<QLineEdit*>(k("tutar")), "100000");
                dur(300);
                resim(nav.get(), QStringLiteral("kasa_virman_dialog_%1").arg(genislik));
                nav->closeRoute(nav->top());
            }
            nav->closeRoute(s);
            dur(100);
        }
    }
}

}  // namespace
