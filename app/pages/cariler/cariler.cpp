/*
 * Shows the accounts a server search returns, either as a managed list with balances and action
 * buttons or as a picker that closes with one account. The constructor sets up the base list page
 * for its mode. A load goes through verileriGetir; in management mode a second request then fills
 * the balance map that the card builder reads. The buttons made in panel start coroutines that
 * open another page or dialog and have the list loaded again afterwards, so changes made there
 * show up in the cards.
 */
#include "pages/cariler/cariler.h"

#include "library/bicim/bakiye.gosterimi.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/yuzen.dugme.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.mahsup.h"
#include "pages/cariler/cari.yonetim.h"

#include <QLineEdit>
#include <QPushButton>

Cariler::Cariler(Mod mod, QWidget* parent)
    : ListeSayfasi<EntCari>(mod == Mod::Yonetim ? QStringLiteral("Cari Listesi") : QStringLiteral("Cari Seç"),
                            [](const EntCari& c) { return c.id.value_or(0); }, parent),
      mod_(mod)
{
    setObjectName(QStringLiteral("cariler"));
    // The builder holds its own shared pointer to the balance map, so the map lives as long as the
    // builder does. Balances must therefore be written into this map; pointing bakiyeler_ at a new
    // one would leave the cards reading the old values. An account with no entry, as before the
    // first answer, counts as 0.
    kartlar([this, b = bakiyeler_](const EntCari& c) { return kart(c, b->value(c.id.value_or(0), 0.0), yonetim()); });
    // From here on the local name hides the base's kartlar(), so the card builder has to be set
    // before this line.
    auto* kartlar = static_cast<ListeKartListesi*>(gorunum());
    kartlar->setObjectName(QStringLiteral("cariListesi"));
    kartlar->kartDelegate()->setGorunum(kartDuzeni(yonetim()));

    // Which accounts match is the server's business; each search shows the loading overlay, so
    // only Enter and the search icon send it, as typed.
    aramaKutusu()->setPlaceholderText(QStringLiteral("Aranacak kelimeyi giriniz.."));
    setEnterleAra(true);
    // The cards stay while a reload runs (after an editor or entry closed).
    setIcerikteYukle(true);
    // The text is read when a load runs, so a reload after an editor uses what the box holds then,
    // even if it was typed but not yet sent.
    yukleyici([this] { return verileriGetir(aramaKutusu()->text()); });
    // Balances follow the list, the latest load's only; the cards show the previous ones meanwhile.
    if (yonetim())
        takipYukleyici([](const QList<EntCari>&) { return KasaServis().cariBakiyeler(); },
                       [this](SayiHaritasi b) {
                           *bakiyeler_ = std::move(b);
                           // The accounts themselves have not changed, only the map behind the
                           // cards, so the view is refreshed without a new load.
                           model()->gorunumYenile();
                       });
    if (yonetim()) acilirKartlar([this](const EntCari& c, QWidget* ust) { return panel(c, ust); });
    else secici();

    // Without the write permission no button is made and yeni_ stays null.
    if (Yetkiler::yazar(u"cari")) {
        yeni_ = new YuzenDugme(QString(), QStringLiteral("add"), this);
        yeni_->setObjectName(QStringLiteral("yeniCari"));
        yeni_->setToolTip(QStringLiteral("Yeni Cari"));
        connect(yeni_, &QPushButton::clicked, this, [this] { _yeniCari(); });
    }
}

QListView* Cariler::liste() const
{
    return static_cast<QListView*>(gorunum());
}

QCoro::Task<std::optional<EntCari>> Cariler::sec()
{
    co_return co_await Kit::dialogAc<EntCari>(new Cariler(Mod::Secici));
}

KartGorunumu Cariler::kart(const EntCari& c, double bakiye, bool yonetim)
{
    // Made on the first call and reused for later cards.
    static const QIcon ikon = Ikon::icon(QStringLiteral("business"), Tema::Palet::birincil, 20);
    KartGorunumu g{.ikon = ikon, .baslik = c.unvan.value_or(QString()), .altYazi = {}, .sagOgeler = {}};
    if (!yonetim) {
        // The picker ignores the balance. sagOgeler stays unset, which is not the same as an empty
        // list: unset leaves the chevron in place.
        g.altYazi = listeAltYazi({c.telefon, c.vergiNo, c.adres});
        return g;
    }
    g.altYazi = listeAltYazi({BakiyeGosterimi::cariTipiMetni(c.cariTipi), c.telefon, c.vergiNo, c.adres});
    const BakiyeGosterimi::Durum d = BakiyeGosterimi::durum(bakiye);
    // A single item on the right carries both lines: the amount in the account's currency, and
    // below it the status text, coloured by that status.
    g.sagOgeler = QList<ListeKartSagOge>{{.ikon = {}, .metin = BakiyeGosterimi::tutar(bakiye, BakiyeGosterimi::sembol(c.dovizTuru)),
                                          .renk = d.renk, .ipucu = {}, .eylem = {}, .altMetin = d.metin}};
    return g;
}

ListeKartGorunum Cariler::kartDuzeni(bool yonetim)
{
    ListeKartGorunum g;
    g.listeUstBosluk = 6;
    g.listeAltBosluk = 90;
    if (yonetim) g.altYaziSatir = 1;
    return g;
}

// The text is taken by value so that the coroutine keeps its own copy while it waits for the
// server.
QCoro::Task<ListeYaniti<EntCari>> Cariler::verileriGetir(QString aranan)
{
    co_return co_await CariServis().veriListesi(aranan);
}

// Builds the buttons under an opened card; which groups appear depends on the user's permissions
// and on the entry points registered so far. Each click handler holds a copy of the account,
// because it runs long after the reference passed in here may have gone.
QWidget* Cariler::panel(const EntCari& cari, QWidget* ust)
{
    auto* p = new KartPaneli(ust);
    // Account 42 gets the object name "cariKart_42"; one without an id gets "cariKart_0".
    p->setObjectName(QStringLiteral("cariKart_%1").arg(cari.id.value_or(0)));
    const bool cariYazar = Yetkiler::yazar(u"cari");

    ButonGrubu* hesap = p->grup(QStringLiteral("Hesap"));
    connect(hesap->ekle(QStringLiteral("receipt_long"), QStringLiteral("Ekstre"), QStringLiteral("ekstre")), &QPushButton::clicked,
            this, [this, cari] { _git(new CariEkstre(cari)); });
    if (cariYazar)
        connect(hesap->ekle(QStringLiteral("compare_arrows"), QStringLiteral("Cari Mahsup"), QStringLiteral("cariMahsup"), Tema::Palet::mahsup),
                &QPushButton::clicked, this, [this, cari] { _popup(new CariMahsup(cari, true)); });

    // Collections and payments belong to the cash pages, reached through their entry point.
    if (Yetkiler::yazar(u"kasa") && SayfaBaglantilari::tahsilatOdeme) {
        ButonGrubu* kasa = p->grup(QStringLiteral("Kasa"));
        connect(kasa->ekle(QStringLiteral("call_received"), QStringLiteral("Tahsilat"), QStringLiteral("tahsilat"), Tema::Palet::tahsilat),
                &QPushButton::clicked, this, [this, cari] { tahsilatOdeme(true, cari); });
        connect(kasa->ekle(QStringLiteral("call_made"), QStringLiteral("Ödeme"), QStringLiteral("odeme"), Tema::Palet::tehlikeVurgu),
                &QPushButton::clicked, this, [this, cari] { tahsilatOdeme(false, cari); });
    }
    // The invoice editor, once its area registered it.
    if (Yetkiler::yazar(u"fatura") && SayfaBaglantilari::faturaOlustur) {
        ButonGrubu* fatura = p->grup(QStringLiteral("Fatura"));
        // Both invoice buttons share this helper and differ only in the purchase flag. The entry
        // point is tested again on the click, since the test above only holds for the moment the
        // panel was built.
        const auto ac = [this, cari](bool alis) {
            SayfaBaglantilari::FaturaAcilisi a;
            a.cari = cari;
            a.alis = alis;
            if (SayfaBaglantilari::faturaOlustur) _git(SayfaBaglantilari::faturaOlustur(std::move(a)));
        };
        connect(fatura->ekle(QStringLiteral("receipt"), QStringLiteral("Satış Faturası"), QStringLiteral("satisFaturasi")),
                &QPushButton::clicked, this, [ac] { ac(false); });
        connect(fatura->ekle(QStringLiteral("shopping_cart"), QStringLiteral("Alış Faturası"), QStringLiteral("alisFaturasi"),
                             Tema::Palet::uyari),
                &QPushButton::clicked, this, [ac] { ac(true); });
    }
    if (cariYazar)
        connect(p->metinButonu(QStringLiteral("edit"), QStringLiteral("Cari Bilgilerini Düzenle"), QStringLiteral("duzenle"), Tema::Palet::koyuGri),
                &QPushButton::clicked, this, [this, cari] { yonetimDialog(cari); });
    return p;
}

Kit::Gorev Cariler::yonetimDialog(std::optional<EntCari> cari)
{
    // The picker opens no editor here: a given account becomes the choice, and a call with none
    // does nothing.
    if (!yonetim()) {
        if (cari) kapat(*cari);
        co_return;
    }
    co_await Kit::dialogAc<EntCari>(new CariYonetim(std::move(cari)), {.tamForm = true}, Kit::Yenile::kapaninca(this));
}

Kit::Gorev Cariler::_yeniCari()
{
    if (yonetim()) {
        // Started without being awaited; yonetimDialog takes care of the reload itself.
        yonetimDialog(std::nullopt);
        co_return;
    }
    // The new account is the choice; the picker closes without reloading.
    const std::optional<EntCari> yeni = co_await Kit::dialogAc<EntCari>(new CariYonetim(std::nullopt), {.tamForm = true});
    // If the form was closed without saving, the picker stays open with its list as it was.
    if (yeni) kapat(*yeni);
}

Kit::Gorev Cariler::_git(SayfaTabani* sayfa)
{
    // The page may come from a registered factory, so a null one is accepted and nothing is opened
    // or reloaded.
    if (!sayfa) co_return;
    co_await Kit::sayfaAc(sayfa);
    co_await yukle();
}

// Unlike _git, this does not call yukle() itself: the reload is handed to dialogAc as its last
// argument.
Kit::Gorev Cariler::_popup(SayfaTabani* sayfa)
{
    co_await Kit::dialogAc<bool>(sayfa, {.tamForm = true}, Kit::Yenile::kapaninca(this));
}

Kit::Gorev Cariler::tahsilatOdeme(bool tahsilat, EntCari cari)
{
    // The button was made while the entry point was set; it is checked again because the call
    // comes later.
    if (!SayfaBaglantilari::tahsilatOdeme) co_return;
    co_await SayfaBaglantilari::tahsilatOdeme(tahsilat, std::move(cari));
    // The reload waits for the entry point to finish, so that the balances include what was
    // entered there.
    co_await yukle();
}
