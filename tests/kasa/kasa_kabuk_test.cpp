// The collection and payment entry of the drawer, in the program's shell against the sample
// books: its refresh stands in the shell's app bar, and a save leaves the page (and the shell)
// where they are for the next entry, with nothing left to ask about when the user goes elsewhere.
#include "kasa_ortam.h"
#include "sampledata.h"

#include "library/gezinme/const.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.tanimlari.h"
#include "library/widgets/textbox.widget.h"
#include "pages/anasayfa/anasayfa.h"
#include "pages/kasa/tahsilat.odeme.h"
#include "pages/sayfa.kayitlari.h"

using namespace kasaortam;

namespace {

class KasaKabukta : public KasaOrtami {
protected:
    void SetUp() override
    {
        KasaOrtami::SetUp();
        installSampleData(server);
        auto& ls = LocalStorage::instance();
        ls.setString(QString::fromLatin1(Anahtar::kullanici), QStringLiteral(R"({"id":1,"adiSoyadi":"Sistem Yöneticisi"})"));
        ls.setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"tamYetki":true})"));
    }
};

TEST_F(KasaKabukta, MenudenTahsilatKaydedinceKabukVeSayfaKalir)
{
    for (const SayfaId id : {SayfaId::Tahsilat, SayfaId::Odeme}) {
        const bool tahsilat = id == SayfaId::Tahsilat;
        SCOPED_TRACE(tahsilat ? "Tahsilat" : "Ödeme");
        const std::string yol = tahsilat ? kTahsilat : kOdeme;
        server.setReply(yol, FakeApiServer::ok(R"({"ok":true})"));
        nav->resize(1280, 800);
        nav->pushAndRemoveAll(anasayfaOlustur());
        ASSERT_TRUE(bekleyin([&] { return anasayfaKey().currentState() && anasayfaKey().currentState()->isVisible(); }));
        Anasayfa* a = anasayfaKey().currentState();
        a->sayfaSecId(int(id));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TahsilatOdeme* s = nullptr;
        ASSERT_TRUE(bekleyin([&] {
            s = qobject_cast<TahsilatOdeme*>(a->govdeSayfasi());
            return s && s->isVisible() && !s->yukleniyor() && !s->kurAliniyor();
        }, 15000));
        // One load: a second one's loading overlay could outlive the form it did not build.
        EXPECT_EQ(server.count(kKasalar), 1) << "the registers loaded more than once";
        QWidget* bar = a->findChild<QWidget*>(QStringLiteral("appBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isAncestorOf(s->yenileButonu())) << "the page's refresh in the shell's bar";

        if (!tahsilat) {
            // A payment goes to an account: one from the account pages' picker.
            const auto eski = SayfaBaglantilari::cariSec;
            SayfaBaglantilari::cariSec = []() -> QCoro::Task<std::optional<EntCari>> {
                EntCari c;
                c.id = 5;
                c.unvan = QStringLiteral("Kira Evi");
                c.dovizTuru = 1;
                co_return c;
            };
            tikla(s->findChild<QPushButton*>(k("cariAlani")));
            ASSERT_TRUE(bekleyin([&] { return s->cari().id == 5; }));
            SayfaBaglantilari::cariSec = eski;
        }
        QLineEdit* tutar = s->findChild<TextBoxWidget*>(k("tutar"))->lineEdit();
        yaz(tutar, "250");
        const int rotalar = nav->depth();
        tikla(s->findChild<QPushButton*>(k("kaydet")));
        ASSERT_TRUE(bekleyin([&] { return server.count(yol) == 1 && !s->mesgul(); }));
        dolas(100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(snackMetni(), s->_baslik() + " kaydedildi.");
        ASSERT_EQ(nav->depth(), rotalar) << "the save closed a route";
        ASSERT_EQ(icerik(nav->top()), a) << "the shell stays";
        EXPECT_EQ(a->govdeSayfasi(), s) << "the page stays for the next entry";
        EXPECT_EQ(tutar->text(), "") << "its amount emptied";
        // What was typed went with the save, the picked account too: another drawer entry
        // leaves the page without asking.
        a->sayfaSecId(int(SayfaId::KasaDurumu));
        ASSERT_TRUE(bekleyin([&] { return ustDialog(k("secim")) || a->govdeSayfasi() != s; }));
        EXPECT_EQ(ustDialog(k("secim")), nullptr) << "a saved entry counted as unsaved";
        if (ustDialog(k("secim"))) basDialogda(k("secim"), k("cik"));
        // Its registers are in before the next round counts them.
        ASSERT_TRUE(bekleyin([&] {
            auto* g = qobject_cast<SayfaTabani*>(a->govdeSayfasi());
            return g && g != s && g->isVisible() && !g->yukleniyor();
        }));
        server.clearRequests();
    }
}

}  // namespace
