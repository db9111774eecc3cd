/*
 * Shows the stock cards in one of two modes: management, with balances and shortcuts on each card,
 * or a picker that returns the ticked cards. A load runs in two steps: getir fetches cards and
 * categories without touching the page, then the page applies them, and in management mode the
 * balances follow in a request of their own. Balances sit in a shared map that the card drawing
 * reads, so they can change without reloading cards. Actions that change card data therefore end
 * in yukle, while those that only move stock end in takipYenile.
 */
#include "pages/stoklar/stoklar.h"

#include "library/bicim/islemler.h"
#include "library/gezinme/navigator.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "pages/stoklar/stok.duzelt.h"
#include "pages/stoklar/stok.ekstre.h"
#include "pages/stoklar/stok.yonetim.h"
#include "library/istek/yetkiler.h"
#include "library/rapor/rapor.bicim.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/cip.satiri.h"
#include "library/widgets/liste.kart.h"

#include <QLineEdit>
#include <QPushButton>
#include <QMenu>

#include "library/gezinme/showdialogs.h"
#include <QToolButton>

namespace {

namespace P = Tema::Palet;
// References to the palette's colours, bound by address at compile time: no QColor is copied, and
// it does not matter which file's globals are initialised first.
constexpr const QColor& kEksi = P::tehlike;
constexpr const QColor& kSifir = P::soluk;
constexpr const QColor& kArti = P::metin;
constexpr const QColor& kTik = P::basari;
constexpr const QColor& kStokKartTeal = P::tahsilat;
constexpr const QColor& kStokKartKirmizi = P::tehlikeVurgu;
constexpr const QColor& kStokKartTuruncu = P::alis;

// Text made only of spaces counts as blank, so it leaves no gap between separators in a subtitle.
bool dolu(const std::optional<QString>& s) { return s && !s->trimmed().isEmpty(); }

}  // namespace

// The mode is fixed for the page's life, and the branches below install only what that mode needs.
// A card without an id goes by 0.
Stoklar::Stoklar(const QString& aranan, Mod mod, QWidget* parent)
    : ListeSayfasi<EntStok>(QStringLiteral("Stok Listesi"), [](const EntStok& s) { return s.id.value_or(0); }, parent),
      mod_(mod)
{
    setObjectName(QStringLiteral("stoklar"));
    // The categories' chips: a stock shows under the one its category names exactly.
    cipSuzgeci([](const EntStok& s) { return s.kategoriAdi.value_or(QString()); });
    cipSatiri()->setObjectName(QStringLiteral("kategoriCipleri"));
    const QIcon ikon = Ikon::icon(QStringLiteral("inventory_2"), Tema::Palet::birincil, 24);
    // The lambda holds its own shared pointer to the balance map, so new balances must be written
    // into that map; pointing bakiyeler_ at another one would leave the cards reading the old
    // figures.
    kartlar([this, ikon, b = bakiyeler_](const EntStok& s) {
        KartGorunumu g{.ikon = ikon, .baslik = s.stokAdi.value_or(QString()), .altYazi = yonetim() ? altYazi(s) : seciciAltYazi(s), .sagOgeler = {}};
        if (yonetim()) {
            // A card missing from the map reads as 0, which is also what shows until the first
            // balances arrive.
            const double m = b->value(s.id.value_or(0));
            // With the unit Adet, -3 shows "-3 Adet" in the danger colour over "Eksi stok"; 0 is
            // pale and 5 has the normal text colour, both over "Eldeki".
            const QColor r = m < 0 ? kEksi : (m == 0 ? kSifir : kArti);
            g.sagOgeler = QList<ListeKartSagOge>{{.ikon = {}, .metin = bakiyeMetni(m, s), .renk = r, .ipucu = {}, .eylem = {},
                                                  .altMetin = m < 0 ? QStringLiteral("Eksi stok") : QStringLiteral("Eldeki")}};
        } else {
            // Asked of the model each time the card is described, so the icon follows the tick
            // without a copy of that state here.
            const bool secili = model()->secili(s.id.value_or(0));
            g.sagOgeler = QList<ListeKartSagOge>{
                {.ikon = Ikon::icon(secili ? QStringLiteral("check_circle") : QStringLiteral("add_circle_outline"),
                                    secili ? kTik : kSifir, 22),
                 .metin = {}, .renk = {}, .ipucu = secili ? QStringLiteral("Seçildi") : QStringLiteral("Seç"), .eylem = {}}};
        }
        return g;
    });
    setAramaMetni([](const EntStok& s) {
        return s.stokAdi.value_or(QString()) + u' ' + s.stokKodu.value_or(QString()) + u' ' + s.stokMarka.value_or(QString());
    });
    // The server searches, on Enter or the search icon only (each load shows the overlay); ticks
    // stay, they go by id.
    setEnterleAra(true);
    // Set before the loader is installed, so the caller's text is in place before a load can use
    // it.
    aramaKutusu()->setText(aranan);
    yanliYukleyici([this] { return getir(arama()); },
                   [this](Yukleme y) {
                       // The chosen chip stays while its category does, else "Tümü".
                       if (!y.stoklar.basarisiz()) setCipSecenekleri(y.kategoriler);
                       // Only the first load shows the progress; later ones (after the editor
                       // closed) keep the cards, and the keyboard on the one it was on.
                       if (!y.stoklar.basarisiz()) setIcerikteYukle(true);
                       // Moved out last, because both checks above still read y.stoklar.
                       return std::move(y.stoklar);
                   });
    // Balances follow each load, latest load wins: an older load's balances never show.
    if (yonetim())
        takipYukleyici([](const QList<EntStok>&) { return StokHareketServis().bakiyelerVarsa(); },
                       [this](std::optional<SayiHaritasi> b) {
                           // A failed call: the balances shown stay.
                           if (!b) return;
                           *bakiyeler_ = std::move(*b);
                           // The cards have not changed, only the map they read their quantity
                           // from, so a redraw is enough.
                           model()->gorunumYenile();
                       });
    if (!yonetim()) {
        secici(SecimModu::Coklu);
        setBosSecim(true);
        isaretSirasiyla = true;
    }
    // Not tied to the mode: with the write right, a missing card can also be added from the
    // picker.
    if (Yetkiler::yazar(u"stok")) {
        auto* ekle = eylemEkle(QStringLiteral("add"), QStringLiteral("Yeni Stok"), QStringLiteral("yeniStok"));
        connect(ekle, &QToolButton::clicked, this, [this] { yonetimDialog(std::nullopt); });
    }
    // A tap opens the card into its shortcuts; the editor is one of them.
    if (yonetim()) acilirKartlar([this](const EntStok& s, QWidget* ust) { return kartEylemleri(s, ust); });
    if (yonetim() && Yetkiler::yazar(u"stok")) {
        auto* toplu = eylemEkle(QStringLiteral("more_vert"), QStringLiteral("Toplu İşlemler"), QStringLiteral("topluIslemler"));
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("topluMenu"));
        // The second argument is both the action's object name and the command _topluDoviz parses,
        // so renaming one changes the other.
        const auto ekle = [this, menu](const QString& metin, const QString& secim) {
            QAction* a = menu->addAction(metin);
            a->setObjectName(secim);
            connect(a, &QAction::triggered, this, [this, secim] { _topluDoviz(secim); });
        };
        ekle(QStringLiteral("Para birimi boş olanları → Dolar"), QStringLiteral("bos2"));
        ekle(QStringLiteral("Para birimi boş olanları → TL"), QStringLiteral("bos1"));
        menu->addSeparator();
        ekle(QStringLiteral("TÜM stokları → Dolar"), QStringLiteral("tum2"));
        ekle(QStringLiteral("TÜM stokları → TL"), QStringLiteral("tum1"));
        // popup, not exec: no nested event loop.
        connect(toplu, &QToolButton::clicked, this, [toplu, menu] { menu->popup(toplu->mapToGlobal(QPoint(0, toplu->height()))); });
    }
}

// Each handler captures its own copy of the card, because the reference is only good during this
// call and the click comes later. Adjusting and editing need the stock write right; the statement
// is offered without it.
QWidget* Stoklar::kartEylemleri(const EntStok& stok, QWidget* ust)
{
    auto* p = new KartPaneli(ust);
    p->setObjectName(QStringLiteral("stokKart_%1").arg(stok.id.value_or(0)));
    const bool stokYazar = Yetkiler::yazar(u"stok");
    ButonGrubu* g = p->grup(QStringLiteral("Stok"));
    g->setObjectName(QStringLiteral("stokGrubu"));
    if (stokYazar) {
        const auto duzelt = [this, g, stok](const QString& ikon, const QString& metin, const QString& ad, const QColor& renk, StokDuzeltDialog::Islem islem) {
            connect(g->ekle(ikon, metin, ad, renk), &QPushButton::clicked, this, [this, stok, islem] { _duzelt(stok, islem); });
        };
        duzelt(QStringLiteral("fact_check"), QStringLiteral("Sayım"), QStringLiteral("sayim"), kStokKartTeal, StokDuzeltDialog::Islem::Sayim);
        duzelt(QStringLiteral("add_circle_outline"), QStringLiteral("Giriş"), QStringLiteral("giris"), kStokKartTeal, StokDuzeltDialog::Islem::Giris);
        duzelt(QStringLiteral("remove_circle_outline"), QStringLiteral("Çıkış"), QStringLiteral("cikis"), kStokKartKirmizi, StokDuzeltDialog::Islem::Cikis);
    }
    connect(g->ekle(QStringLiteral("receipt_long"), QStringLiteral("Ekstre"), QStringLiteral("ekstre")), &QPushButton::clicked, this,
            [this, stok] { ekstre(stok); });
    // Invoices belong to the invoice area, reached through its entry point once it is registered.
    if (Yetkiler::yazar(u"fatura") && SayfaBaglantilari::faturaOlustur) {
        ButonGrubu* f = p->grup(QStringLiteral("Fatura"));
        f->setObjectName(QStringLiteral("faturaGrubu"));
        connect(f->ekle(QStringLiteral("point_of_sale"), QStringLiteral("Satış Faturası"), QStringLiteral("satisFaturasi")),
                &QPushButton::clicked, this, [this, stok] { fatura(stok, false); });
        connect(f->ekle(QStringLiteral("shopping_cart"), QStringLiteral("Alış Faturası"), QStringLiteral("alisFaturasi"), kStokKartTuruncu),
                &QPushButton::clicked, this, [this, stok] { fatura(stok, true); });
    }
    if (stokYazar)
        connect(p->metinButonu(QStringLiteral("edit"), QStringLiteral("Stok Bilgilerini Düzenle"), QStringLiteral("duzenle")),
                &QPushButton::clicked, this, [this, stok] { yonetimDialog(stok); });
    return p;
}

// secim holds scope and currency in one word: "bos2" means only cards without a currency, to
// Dolar; "tum1" means every card, to TL. It is taken by value so that it outlives the awaits.
Kit::Gorev Stoklar::_topluDoviz(QString secim)
{
    // Anything not ending in 2 means TL, so a new currency needs a case here as well as a menu
    // entry.
    const qint64 doviz = secim.endsWith(u'2') ? 2 : 1;
    const QString ad = doviz == 2 ? QStringLiteral("Dolar") : QStringLiteral("TL");
    const bool bos = secim.startsWith(QStringLiteral("bos"));
    QString soru;
    if (bos) {
        // The request changes every card of the company without a currency, whatever is
        // loaded: count those, not the cards of the current search.
        const ListeYaniti<EntStok> hepsi = co_await StokServis().veriListesi(QString());
        // A count of an unread list would be a wrong figure in the question.
        if (hepsi.basarisiz()) {
            co_await ShowDialogs::instance().showAlert(QStringLiteral("Stok listesi alınamadı; işlem yapılmadı.\n") + hepsi.hata(),
                                                       QStringLiteral("Uyarı"));
            co_return;
        }
        // Only for the question: with 12 cards, 5 of them without a currency, it says 5. The
        // closing message uses the number the service returns, which can differ if cards changed
        // in between.
        const auto n = std::count_if(hepsi.begin(), hepsi.end(), [](const EntStok& s) { return !s.dovizId.has_value(); });
        soru = QStringLiteral("Para birimi seçilmemiş stokların (") + QString::number(n) + QStringLiteral(" adet) fiyat para birimi '") + ad +
               QStringLiteral("' yapılacak. Fiyat rakamları değişmez.");
    } else {
        soru = QStringLiteral("TÜM stokların fiyat para birimi '") + ad +
               QStringLiteral("' yapılacak. Fiyat rakamları değişmez; sadece hangi para biriminde olduğu işaretlenir.");
    }
    const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(soru, QStringLiteral("Fiyat para birimi"), true);
    // Closing the question without an answer counts as no.
    if (!evet.value_or(false)) co_return;
    const std::optional<qint64> adet = co_await StokServis().dovizToplu(doviz, bos);
    // Only a missing value is a failure; 0 is a success that changed no card.
    if (!adet) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("İşlem yapılamadı."));
        co_return;
    }
    bildir(Tema::Palet::basariZemin, QString::number(*adet) + QStringLiteral(" stokun para birimi '") + ad + QStringLiteral("' yapıldı."));
    // The currency sign is part of each card's subtitle, so the cards themselves have to be
    // fetched again, not just the balances.
    co_await yukle();
}

// The dialog's result is not looked at. A full load is needed because name, price or category may
// have changed, and the category chips with them.
Kit::Gorev Stoklar::yonetimDialog(std::optional<EntStok> stok)
{
    auto* sayfa = new StokYonetim(std::move(stok));
    const Kit::DialogBoyutu boyut{.full = false, .height = 6.0, .width = 3.0};
    co_await Kit::dialogAc<bool>(sayfa, boyut);
    co_await yukle();
}

Kit::Gorev Stoklar::_duzelt(EntStok stok, StokDuzeltDialog::Islem islem)
{
    // Read before the next line moves stok away; as an argument of the same call it could be
    // evaluated after the move.
    const double miktar = bakiye(stok.id.value_or(0));
    const bool kaydedildi = co_await StokDuzeltDialog::ac(std::move(stok), miktar, islem);
    if (!kaydedildi) co_return;
    // An adjustment changes quantities, not card data, so the cards stay and only the balances are
    // fetched.
    takipYenile();
}

// Touches nothing of the page: the page may be gone when an answer comes.
QCoro::Task<Stoklar::Yukleme> Stoklar::getir(QString aranan)
{
    // Search text and result both live in the coroutine's frame, so the request can finish without
    // the page.
    Yukleme y;
    y.stoklar = co_await StokServis().veriListesi(aranan);
    // One failure is one alert: nothing more is asked once the cards could not be had.
    if (y.stoklar.basarisiz()) co_return y;
    y.kategoriler = co_await StokServis().stokKategoriListesi();
    co_return y;
}

void Stoklar::ekstre(EntStok stok)
{
    _git(new StokEkstreSayfasi(std::move(stok)));
}

void Stoklar::fatura(EntStok stok, bool alis)
{
    // The shortcut is only built when the hook is set, but this method is public and can be called
    // without it; calling an empty std::function would throw.
    if (!SayfaBaglantilari::faturaOlustur) return;
    SayfaBaglantilari::FaturaAcilisi acilis;
    acilis.alis = alis;
    acilis.stoklar = {std::move(stok)};
    _git(SayfaBaglantilari::faturaOlustur(std::move(acilis)));
}

Kit::Gorev Stoklar::_git(SayfaTabani* sayfa)
{
    // Covers an invoice hook that returns no page: nothing is opened and no balances are fetched.
    if (!sayfa) co_return;
    co_await Kit::sayfaAc(sayfa);
    takipYenile();
}

// Callers must tell nullopt, a closed picker, from an empty list, which is a confirmed choice of
// no cards.
QCoro::Task<std::optional<QList<EntStok>>> Stoklar::sec(QString aranan)
{
    auto* s = new Stoklar(aranan, Mod::Secici);
    co_return co_await Kit::dialogAc<QList<EntStok>>(s);
}

// A missing price is written as 0. Without a currency the sign is left out, so 1234.5 per Adet
// reads "1.234,50 / Adet", and without a unit the slash goes too.
QString Stoklar::fiyatMetni(const EntStok& s)
{
    QString t = Islemler::fiyatFormat(s.tanimliFiyat.value_or(0));
    if (s.dovizId == 2) t += QStringLiteral(" $");
    else if (s.dovizId == 1) t += QStringLiteral(" ₺");
    if (dolu(s.birimAdi)) t += QStringLiteral(" / ") + *s.birimAdi;
    return t;
}

// Price and VAT are always present, so the line is never empty. A card with no code, rate or
// brand, in category Boya at 1234.5 dollars per Adet, reads "1.234,50 $ / Adet  ·  Boya  ·  KDV
// %20".
QString Stoklar::altYazi(const EntStok& s)
{
    QStringList parcalar;
    if (dolu(s.stokKodu)) parcalar << *s.stokKodu;
    parcalar << fiyatMetni(s);
    if (dolu(s.kategoriAdi)) parcalar << *s.kategoriAdi;
    parcalar << QStringLiteral("KDV %") + QString::number(s.kdvOrani.value_or(20));
    if (dolu(s.stokMarka)) parcalar << *s.stokMarka;
    return parcalar.join(QStringLiteral("  ·  "));
}

// Code and brand are passed on as optionals, unchecked, since joining is left to listeAltYazi.
QString Stoklar::seciciAltYazi(const EntStok& s)
{
    return listeAltYazi({s.stokKodu, fiyatMetni(s), s.stokMarka});
}

// Trimming removes the space left over when the card has no unit: 5 then reads "5".
QString Stoklar::bakiyeMetni(double miktar, const EntStok& s)
{
    return (duzMiktar(miktar) + u' ' + s.birimAdi.value_or(QString())).trimmed();
}
