/*
 * Runs the quote list page. The constructor hands the list base class a loader, a card builder and
 * a panel builder, and the panel's buttons start the page's coroutines. Records come from the
 * quote service sorted by the static sirala, and kart turns each into a card. The actions work on
 * their own copy of the quote, since they may still be waiting on a dialog or a request when the
 * list changes. New, edit and copy meet in yonetimDialog, which reloads the list once the editor
 * closes. Printing, PDF and preview share yazdir and its busy flag.
 */
#include "pages/teklifler/teklifler.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/arkaplan/arka.plan.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/teklifler/teklif.ekle.guncelle.h"
#include "pages/teklifler/teklif.hesap.h"
#include "pages/teklifler/teklif.loglari.h"

#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

Teklifler::Teklifler(QWidget* parent)
    : ListeSayfasi<EntTeklif>(QStringLiteral("Teklif Listesi"), [](const EntTeklif& t) { return t.id.value_or(0); }, parent)
{
    setObjectName(QStringLiteral("teklifler"));
    kartlar(&Teklifler::kart);
    gorunum()->setObjectName(QStringLiteral("teklifListesi"));
    // Room below the last card for the add button.
    ListeKartGorunum g;
    g.listeUstBosluk = 6;
    g.listeAltBosluk = 90;
    // The cast is unchecked: gorunum() has to be a ListeKartListesi, otherwise the delegate call
    // is undefined behaviour.
    static_cast<ListeKartListesi*>(gorunum())->kartDelegate()->setGorunum(g);
    // A big company has tens of thousands of quotes: the first screen paints before the rest is laid out.
    buyukListeIcinKur(static_cast<QListView*>(gorunum()));
    aramaKutusu()->setPlaceholderText(QStringLiteral("Aranacak kelimeyi giriniz.."));
    // The search is the server's and shows the loading overlay: Enter or the search icon sends it.
    setEnterleAra(true);
    setBosGorunum(QStringLiteral("Kayıtlı teklif bulunmuyor."), QStringLiteral("description"));
    // The search text is read when the loader runs, not when it is set here, so each load sends
    // what the box holds at that moment.
    yukleyici([this] { return verileriGetir(aramaKutusu()->text()); });
    acilirKartlar([this](const EntTeklif& t, QWidget* ust) { return panel(t, ust); });

    QToolButton* excel = eylemEkle(QStringLiteral("table_view"), QStringLiteral("Listeyi Excel'e Aktar"), QStringLiteral("listeExcel"));
    connect(excel, &QToolButton::clicked, this, [this] { listeExcel(); });

    // Without the right to write quotes yeni_ stays null, so code that uses the button has to test
    // it first.
    if (Yetkiler::yazar(u"teklif")) {
        yeni_ = new QPushButton(Ikon::icon(QStringLiteral("add"), Qt::white, 22), QString(), this);
        yeni_->setObjectName(QStringLiteral("yeniTeklif"));
        yeni_->setProperty("rol", QStringLiteral("fab"));
        yeni_->setToolTip(QStringLiteral("Yeni Teklif"));
        yeni_->setIconSize(QSize(22, 22));
        yeni_->setFixedSize(56, 56);
        yeni_->setCursor(Qt::PointingHandCursor);
        Kit::sagAltta(yeni_, this);
        connect(yeni_, &QPushButton::clicked, this, [this] { yonetimDialog(std::nullopt); });
    }
}

// The text is taken by value because a coroutine keeps its parameters in its frame; a reference
// could outlive the caller's string during the wait.
QCoro::Task<ListeYaniti<EntTeklif>> Teklifler::verileriGetir(QString aranan)
{
    // Ordered on the worker that reads them: the page's thread only shows them.
    ListeYaniti<EntTeklif> l = co_await TeklifServis().veriListesi(aranan, &Teklifler::sirala);
    co_return l;
}

// Sorts through a list of (id, place) pairs. Ids 5, 9, none, 9 become (5,0), (9,1), (0,2), (9,3),
// which sort to (9,1), (9,3), (5,0), (0,2), so the records are taken from places 1, 3, 0, 2.
void Teklifler::sirala(QList<EntTeklif>& l)
{
    // The ids are sorted beside their places and each record is moved once, not at every step.
    std::vector<std::pair<qint64, qsizetype>> sira;
    sira.reserve(size_t(l.size()));
    for (qsizetype i = 0; i < l.size(); ++i) sira.emplace_back(l.at(i).id.value_or(0), i);
    // Equal ids keep their order (the place breaks the tie), as a stable sort would.
    std::sort(sira.begin(), sira.end(), [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    // When each pair still stands at its own place the list is already in order, and the function
    // returns before it moves a record. Empty and one-record lists end here too.
    bool yerinde = true;
    for (qsizetype i = 0; i < qsizetype(sira.size()) && yerinde; ++i) yerinde = sira[size_t(i)].second == i;
    if (yerinde) return;
    QList<EntTeklif> sirali;
    sirali.reserve(l.size());
    // Each place occurs once in sira, so no record is moved from twice. After the loop l holds
    // moved-from records until the assignment below replaces them.
    for (const auto& [id, i] : sira) sirali.append(std::move(l[i]));
    l = std::move(sirali);
}

KartGorunumu Teklifler::kart(const EntTeklif& t)
{
    // Both icons are made on the first call and kept; a card then takes a copy that shares their
    // data.
    static const QIcon onayli = Ikon::icon(QStringLiteral("check"), Tema::Palet::basari, 20);
    static const QIcon kisi = Ikon::icon(QStringLiteral("person"), Tema::Palet::birincil, 20);
    const bool onay = t.onayliMi();
    const QString tutar = Islemler::fiyatFormat(t.genelToplam.value_or(0)) + QLatin1Char(' ') + TeklifHesap::paraSembolu(TeklifHesap::paraBirimi(t));
    // The text stays empty when the date is missing or invalid; the optional is tested before it
    // is read.
    const QString tarih = t.eklemeTarihi && t.eklemeTarihi->isValid() ? Islemler::tarihFormat(t.eklemeTarihi->zaman) : QString();
    KartGorunumu g{.ikon = onay ? onayli : kisi, .baslik = t.musteriAdi.value_or(QString()), .altYazi = {}, .sagOgeler = {},
                   .ikonRengi = onay ? Tema::Palet::basari : Tema::Palet::birincil};
    g.sagOgeler = QList<ListeKartSagOge>{
        {.ikon = {}, .metin = tutar, .renk = Tema::Palet::metin, .ipucu = {}, .eylem = {}, .altMetin = tarih, .altRenk = Tema::Palet::ikincil}};
    return g;
}

// Builds the action buttons of an opened card. The lambdas capture the quote by value, since the
// reference t need not live until a button is clicked. Rights are read while the panel is built,
// not at the click.
QWidget* Teklifler::panel(const EntTeklif& t, QWidget* ust)
{
    auto* p = new KartPaneli(ust);
    p->setObjectName(QStringLiteral("teklifKart_%1").arg(t.id.value_or(0)));
    const bool teklifYazar = Yetkiler::yazar(u"teklif");
    // The page is the context object, so Qt drops these connections when the page or the button is
    // destroyed.
    const auto bagla = [this](QPushButton* b, auto f) { connect(b, &QPushButton::clicked, this, f); };

    ButonGrubu* teklif = p->grup(QStringLiteral("Teklif"));
    // Readers too: the editor opens read-only for them.
    bagla(teklif->ekle(QStringLiteral("edit"), QStringLiteral("Düzenle"), QStringLiteral("duzenle")), [this, t] { yonetimDialog(t); });
    // Turning a quote into an invoice writes an invoice: it needs both rights, and the editor.
    if (teklifYazar && Yetkiler::yazar(u"fatura") && SayfaBaglantilari::faturaOlustur)
        bagla(teklif->ekle(QStringLiteral("receipt_long"), QStringLiteral("Faturaya Dönüştür"), QStringLiteral("faturayaDonustur"), Tema::Palet::basari),
              [this, t] { faturayaDonustur(t); });
    if (teklifYazar) bagla(teklif->ekle(QStringLiteral("content_copy"), QStringLiteral("Kopyala"), QStringLiteral("kopyala")), [this, t] { kopyala(t); });
    bagla(teklif->ekle(QStringLiteral("history"), QStringLiteral("Geçmiş"), QStringLiteral("gecmis")), [this, t] { logGoster(t); });

    ButonGrubu* belge = p->grup(QStringLiteral("Belge"));
    bagla(belge->ekle(QStringLiteral("table_view"), QStringLiteral("Excel"), QStringLiteral("excel")), [this, t] { excelAktar(t); });
    // This button and the next two differ only in the flags of yazdir: both false prints,
    // pdfKaydet alone saves a PDF, onizleme alone previews.
    bagla(belge->ekle(QStringLiteral("print"), QStringLiteral("Yazdır"), QStringLiteral("yazdir")), [this, t] { yazdir(t); });
    bagla(belge->ekle(QStringLiteral("picture_as_pdf"), QStringLiteral("PDF Kaydet"), QStringLiteral("pdfKaydet")),
          [this, t] { yazdir(t, false, true); });
    bagla(belge->ekle(QStringLiteral("visibility"), QStringLiteral("Önizle"), QStringLiteral("onizle")), [this, t] { yazdir(t, true); });
    return p;
}

// std::nullopt opens the editor for a new quote, and teklifKopyalama opens the given one as a
// copy. The dialog's result is not looked at, so the list reloads even after a close without
// saving.
Kit::Gorev Teklifler::yonetimDialog(std::optional<EntTeklif> teklif, bool teklifKopyalama)
{
    const Kit::DialogBoyutu tam{.full = true, .appBar = true, .tamForm = true};
    co_await Kit::dialogAc<bool>(new TeklifEkleGuncelle(std::move(teklif), teklifKopyalama), tam);
    co_await yerindeYukle();
}

Kit::Gorev Teklifler::kopyala(EntTeklif teklif)
{
    const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(
        teklif.musteriAdi.value_or(QString()) + QStringLiteral(" adlı kişiye ait teklif kopyalanacaktır. Onaylıyor musunuz?"),
        QStringLiteral("Uyarı"), true);
    // An empty optional also compares unequal to true, so a dialog that gives no answer stops the
    // copy just like a refusal.
    if (evet != true) co_return;
    // The editor's task is not awaited: kopyala ends here, and yonetimDialog itself reloads the
    // list.
    yonetimDialog(std::move(teklif), true);
}

// Fills a sales invoice from a quote and opens it. The steps wait for one another: confirmation,
// quote, lines, customer, then the rate for a dollar quote. Currency and rate come from taze, the
// quote read afresh, because the card's copy may be older.
Kit::Gorev Teklifler::faturayaDonustur(EntTeklif teklif)
{
    const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(
        teklif.musteriAdi.value_or(QString()) +
            QStringLiteral(" teklifi satış faturasına kopyalanacak. Kalemler ve KDV'yi kontrol edip kaydedebilirsin."),
        QStringLiteral("Faturaya Dönüştür"), true);
    if (evet != true) co_return;

    const qint64 id = teklif.id.value_or(0);
    TeklifServis servis;
    const EntTeklif taze = co_await servis.getirID(id);
    // Without the quote there is nothing to convert: an empty invoice would pass for one.
    if (!taze.id) {
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Teklif yüklenemedi; faturaya dönüştürülmedi."), QStringLiteral("Uyarı"));
        co_return;
    }
    const ListeYaniti<EntTeklifDetay> detaylar = co_await servis.detaylariGetir(id);
    // Lines that cannot be read would make an invoice without them.
    if (detaylar.basarisiz()) {
        co_await ShowDialogs::instance().showAlert(detaylar.hata() + QStringLiteral("\nFaturaya dönüştürülmedi."), QStringLiteral("Uyarı"));
        co_return;
    }
    const EntCari cari = co_await CariServis().cariGetirID(teklif.musteriId.value_or(0));

    // Stays 1 for a quote that is not in dollars, so the line conversion gets a neutral factor.
    double kur = 1;
    const bool dolar = taze.dovizTuru == 2;
    if (dolar) {
        const std::optional<double> bugun = co_await KurServis::usdKur();
        // Cancel takes index 0, so the rate buttons start at 1 and must be appended in the order
        // of secenekler.
        QList<SecimButonu> butonlar{{QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), SecimButonu::Tur::Metin}};
        const QList<TeklifHesap::KurSecenegi> secenekler = TeklifHesap::kurSecenekleri(taze.dovizKuru, bugun);
        for (const TeklifHesap::KurSecenegi& s : secenekler)
            butonlar.append({s.metin, s.dolu ? QStringLiteral("bugunkuKur") : QStringLiteral("teklifKuru"),
                             s.dolu ? SecimButonu::Tur::Dolu : SecimButonu::Tur::Metin});
        const std::optional<int> secim = co_await ShowDialogs::instance().showSecim(
            QStringLiteral("Dolar teklif → TL fatura"), QStringLiteral("Fiyatlar hangi kurla TL'ye çevrilsin?"), butonlar);
        // An empty answer, 0 for Cancel and an index out of range all end the conversion. The
        // second rate button gives 2, which reads secenekler.at(1).
        if (!secim || *secim < 1 || *secim > secenekler.size()) co_return;
        kur = secenekler.at(*secim - 1).kur;
    }

    // panel tested this hook when it made the button; it is tested again because the call below
    // needs it and several waits lie between.
    if (!SayfaBaglantilari::faturaOlustur) co_return;
    SayfaBaglantilari::FaturaAcilisi a;
    a.cari = cari;
    a.detaylar = TeklifHesap::faturaSatirlari(taze, detaylar, kur);
    a.alis = false;
    a.teklifId = id;
    // Set only for a dollar quote; otherwise the field keeps its default.
    if (dolar) a.kur = kur;
    SayfaTabani* fatura = SayfaBaglantilari::faturaOlustur(std::move(a));
    if (!fatura) co_return;
    // The invoice of a quote opens as a full-screen dialog page.
    co_await Kit::dialogAc<qint64>(fatura, {.full = true, .appBar = true, .tamForm = true}, Kit::Yenile::kapaninca(this));
}

// Unlike yonetimDialog, this does not reload the list after the dialog closes.
Kit::Gorev Teklifler::logGoster(EntTeklif teklif)
{
    const Kit::DialogBoyutu boyut{.genislik = 600};
    co_await Kit::dialogAc<bool>(new TeklifLoglari(teklif.id.value_or(0), teklif.musteriAdi), boyut);
}

Kit::Gorev Teklifler::excelAktar(EntTeklif teklif)
{
    co_await TeklifServis().excelAktar(std::move(teklif));
}

// Exports the records the model holds at this moment, so after a search the sheet has only what
// that search returned.
Kit::Gorev Teklifler::listeExcel()
{
    const QList<EntTeklif>& l = model()->kayitlar();
    if (l.isEmpty()) {
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Aktarılacak teklif yok."), QStringLiteral("Uyarı"));
        co_return;
    }
    co_await ExcelIslemleri::listeyiAktar(l);
}

Kit::Gorev Teklifler::yazdir(EntTeklif teklif, bool onizleme, bool pdfKaydet)
{
    // One document at a time: the list gives way to the progress circle until it is done.
    if (mesgul_) co_return;
    // Set before the first wait, so a second click that arrives while the document is being made
    // returns at the test above.
    mesgul_ = true;
    durumGoster(Durum::Yukleniyor);
    co_await TeklifServis().yazdir(std::move(teklif), onizleme, pdfKaydet);
    mesgul_ = false;
    // The row count decides which view comes back, so a list without rows returns to the empty
    // view and not to a blank one.
    durumGoster(model()->rowCount() == 0 ? Durum::Bos : Durum::Icerik);
}
