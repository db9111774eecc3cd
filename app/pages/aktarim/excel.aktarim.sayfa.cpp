/*
 * Builds the import page once, then runs it as coroutines that change plain fields and call
 * yenile() to turn those fields into texts, button states, summary and preview. Data goes from the
 * file dialog through _oku(), which fills satirlar_ on a worker, to _aktar(), which sends the rows
 * in batches and writes the server's answers back into the same rows. The status kept in a row
 * decides whether it may be sent again. The flag aktariliyor_ is shared by these steps: it locks
 * the buttons and turns away a second start. The screen must be built before the first refresh.
 */
#include "pages/aktarim/excel.aktarim.sayfa.h"

#include "library/arkaplan/arka.plan.h"
#include "library/gezinme/dairesel.gosterge.h"
#include "library/belgeler/dosya.acma.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/istek/httpislemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/table.widget.h"
#include "library/widgets/tarih.secici.h"
#include "library/widgets/dolu.kutu.h"
#include "pages/aktarim/aktarim.onizleme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One setting for all pages, created at first use. It is returned by reference so that
// acmaDiyaloguAyarla() can replace it; while empty it tests as false and _dosyaSec() takes the
// real dialog.
ExcelAktarim::AcmaDiyalogu& diyalogAyari()
{
    static ExcelAktarim::AcmaDiyalogu d;
    return d;
}

// Shared maker of the page's labels. A size of 0 keeps the inherited size; with neither size nor
// bold no font is set, so the label goes on following its parent's font.
QLabel* etiket(const QString& metin, const QString& ad, QWidget* parent, int piksel = 0, bool kalin = false)
{
    auto* l = new QLabel(metin, parent);
    l->setObjectName(ad);
    // File names and workbook headings end up in these labels. Without this, QLabel would guess
    // the format and could render a heading such as "<b>Ad</b>" as markup instead of showing it as
    // typed.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = piksel ? Tema::yazi(l->font(), piksel) : l->font();
    f.setBold(kalin);
    if (piksel || kalin) l->setFont(f);
    return l;
}

// The step's number in a dark blue circle.
class AdimNumarasi : public QWidget {
public:
    AdimNumarasi(int no, QWidget* parent) : QWidget(parent), no_(no)
    {
        setObjectName(QStringLiteral("adimNo"));
        // The ellipse fills the whole rectangle, so the fixed square is what makes it a circle.
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // No pen while filling, or the circle would get an outline; the pen comes back in white
        // for the number.
        p.setPen(Qt::NoPen);
        p.setBrush(Tema::Palet::birincil);
        p.drawEllipse(rect());
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QString::number(no_));
    }

private:
    int no_;
};

// Maker of the outlined buttons. The send button is not built here, so it does not carry this
// role, and yenile() changes its icon itself.
QPushButton* buton(const QString& metin, const QString& ad, const QString& ikon, QWidget* parent)
{
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(ad);
    b->setCursor(Qt::PointingHandCursor);
    if (!ikon.isEmpty()) {
        b->setIcon(Ikon::icon(ikon, Tema::Palet::birincil, 18));
        b->setIconSize(QSize(18, 18));
    }
    b->setProperty("rol", QStringLiteral("outlined"));
    return b;
}

// A row the server added or updated: sending it again would create a second record for a
// row without a code, so it is never sent again from the same reading.
bool aktarildi(const AktarimSatiri& s)
{
    return s.durum == QStringLiteral("eklendi") || s.durum == QStringLiteral("guncellendi");
}

// Only a read error or an earlier success keeps a row back. A row that was skipped or failed stays
// sendable, so the user can tick the update option after a transfer and send the skipped rows
// again.
bool gonderilecek(const AktarimSatiri& s) { return !s.hata && !aktarildi(s); }

// A reply value as text; nothing when absent or null.
std::optional<QString> metinDegeri(const JsonEl& nesne, std::string_view anahtar)
{
    const std::optional<JsonEl> d = nesne.bul(anahtar);
    if (!d || d->isNull()) return std::nullopt;
    return d->metinBicimi();
}

}  // namespace

// Takes effect at the next file selection, on pages already open too, since the setting is read
// when the dialog is needed.
void ExcelAktarim::acmaDiyaloguAyarla(AcmaDiyalogu diyalog)
{
    diyalogAyari() = std::move(diyalog);
}

ExcelAktarim::ExcelAktarim(bool stokMu, QWidget* parent)
    : SayfaTabani(stokMu ? QStringLiteral("Excel'den Stok Aktar") : QStringLiteral("Excel'den Cari Aktar"), parent),
      stokMu_(stokMu), tarih_(QDate::currentDate())
{
    setObjectName(QStringLiteral("excelAktarim"));
    // Must exist before ekraniKur(), which hands it to the table. The sheet's row number is given
    // as the key of a row.
    model_ = new OnizlemeModeli([](const AktarimSatiri& s) { return qint64(s.satirNo); }, this);
    ekraniKur();
    // The widgets are built without their changing texts and visibility; this first refresh
    // supplies them, and with no rows yet it hides step 3, the summary and the preview.
    yenile();
}

ExcelAktarim::~ExcelAktarim() = default;

// Counts rows without a read error, including those already transferred; gonderilecekSayisi()
// leaves the latter out.
int ExcelAktarim::gecerliSayisi() const
{
    return int(std::count_if(satirlar_.cbegin(), satirlar_.cend(), [](const AktarimSatiri& s) { return !s.hata; }));
}

// Read errors only. A row the server refused is still valid here, though the summary in yenile()
// counts it among the failed ones.
int ExcelAktarim::hataliSayisi() const
{
    return int(satirlar_.size()) - gecerliSayisi();
}

int ExcelAktarim::gonderilecekSayisi() const
{
    return int(std::count_if(satirlar_.cbegin(), satirlar_.cend(), gonderilecek));
}

QWidget* ExcelAktarim::ilkOdak() const
{
    return sablonButonu_;
}

// The text label is made here and handed back through the reference, so the caller can fill it at
// once or keep it for yenile(). The given button is moved into the card's row, whatever parent it
// was made with.
QWidget* ExcelAktarim::_adim(int no, const QString& baslik, QLabel*& metin, QPushButton* sagButon, QVBoxLayout** orta)
{
    auto* satir = new QWidget;
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(2, 0, 2, 0);  // 16 at the sides and 14 above and below, with the card's own 14
    l->setSpacing(14);
    l->addWidget(new AdimNumarasi(no, satir), 0, Qt::AlignTop);
    auto* o = new QVBoxLayout;
    o->setSpacing(4);
    o->addWidget(etiket(baslik, QStringLiteral("adimBasligi"), satir, 0, true));
    metin = etiket(QString(), QStringLiteral("adimMetni"), satir);
    Tema::rolVer(metin, QStringLiteral("etiket"));
    o->addWidget(metin);
    l->addLayout(o, 1);
    if (sagButon) {
        sagButon->setParent(satir);
        l->addWidget(sagButon, 0, Qt::AlignVCenter);
    }
    if (orta) *orta = o;
    return new FormBolum({.icBosluk = 14, .altBosluk = 0}, {satir}, this);
}

QWidget* ExcelAktarim::_ozet()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("ozet"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    // The order is a contract with yenile(): box i shows n[i] there, so 0 is added, 1 updated, 2
    // skipped and 3 failed. Reordering one side alone would put counts under the wrong captions.
    const struct {
        const char* ad;
        const char* etiket;
        QColor renk;
    } kutular[] = {{"ozetEklendi", "eklendi", AktarimRenk::yesil},
                   {"ozetGuncellendi", "güncellendi", AktarimRenk::mavi},
                   {"ozetAtlandi", "atlandı", AktarimRenk::turuncu},
                   {"ozetHatali", "hatalı", AktarimRenk::kirmizi}};
    for (int i = 0; i < 4; ++i) {
        auto* kutu = new DoluKutu(Tema::alfa(kutular[i].renk, 0.10), 10, w);  // tinted in its meaning's colour
        kutu->setObjectName(QString::fromLatin1(kutular[i].ad));
        auto* kl = new QVBoxLayout(kutu);
        kl->setContentsMargins(12, 10, 12, 10);
        ozetSayilari_[i] = etiket(QStringLiteral("0"), QStringLiteral("sayi"), kutu, 26, true);
        ozetSayilari_[i]->setAlignment(Qt::AlignCenter);
        Tema::renkVer(ozetSayilari_[i], kutular[i].renk);
        // The captions hold Turkish letters and are decoded as UTF-8; Latin-1 is enough for the
        // plain object names above.
        auto* e = etiket(QString::fromUtf8(kutular[i].etiket), QStringLiteral("etiket"), kutu);
        e->setAlignment(Qt::AlignCenter);
        Tema::renkVer(e, kutular[i].renk);
        kl->addWidget(ozetSayilari_[i]);
        kl->addWidget(e);
        l->addWidget(kutu, 1);
    }
    return w;
}

void ExcelAktarim::ekraniKur()
{
    auto* kaydirma = new QScrollArea(this);
    kaydirma->setObjectName(QStringLiteral("kaydirma"));
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    setIcerik(kaydirma);
    // There is nothing to load first, so the content is shown straight away.
    durumGoster(Durum::Icerik);
    auto* icerik = new QWidget(kaydirma);
    kaydirma->setWidget(icerik);
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(24, 20, 24, 24);
    l->setSpacing(14);

    l->addWidget(etiket(QStringLiteral("Excel'den ") + tur() + QStringLiteral(" Aktar"), QStringLiteral("baslik"), icerik, 22, true));
    l->addWidget(etiket(stokMu_ ? QStringLiteral("Ürün listenizi Excel'den tek seferde aktarın. Stok kodu boş bırakılırsa otomatik "
                                                 "verilir (STK-0001…). Açılış miktarı yalnız yeni eklenen ürünlere stok girişi "
                                                 "olarak işlenir.")
                                : QStringLiteral("Müşteri / tedarikçi listenizi Excel'den tek seferde aktarın. Cari kodu boş "
                                                 "bırakılırsa otomatik verilir (C-0001…). Açılış bakiyesi (+ bize borçlu, − bizim "
                                                 "borcumuz) yalnız yeni eklenen carilere devir olarak işlenir."),
                        QStringLiteral("giris"), icerik));

    sablonButonu_ = buton(QStringLiteral("Şablonu indir"), QStringLiteral("sablonIndir"), QStringLiteral("download"), icerik);
    QLabel* sablonMetni = nullptr;
    l->addWidget(_adim(1, QStringLiteral("Şablonu indirin ve doldurun"), sablonMetni, sablonButonu_));
    // The same column list makes the template's heading row in _sablon(), so the text here and the
    // downloaded sheet name the same columns.
    QStringList etiketler;
    for (const AktarimSutunu& c : aktarimSutunlari(stokMu_)) etiketler.append(c.baslik);
    sablonMetni->setText(QStringLiteral("Sütunlar: ") + etiketler.join(QStringLiteral(", ")) + QStringLiteral(".\nYalnız '") +
                         aktarimAdSutunu(stokMu_).baslik +
                         QStringLiteral("' zorunlu. Kendi Excel'iniz de olur; başlıklar otomatik tanınır."));
    connect(sablonButonu_, &QPushButton::clicked, this, [this] { _sablon(); });

    dosyaButonu_ = buton(QStringLiteral("Dosya seç"), QStringLiteral("dosyaSec"), QStringLiteral("folder_open"), icerik);
    l->addWidget(_adim(2, QStringLiteral("Dosyayı seçin"), dosyaMetni_, dosyaButonu_));
    // _adim() gives every step's text the same object name; this one gets its own because it
    // changes with the file and must be found apart from the others.
    dosyaMetni_->setObjectName(QStringLiteral("dosyaMetni"));
    connect(dosyaButonu_, &QPushButton::clicked, this, [this] { _dosyaSec(); });

    // Step 3: options and the transfer.
    QLabel* adim3Metni = nullptr;
    QVBoxLayout* adim3Ortasi = nullptr;
    adim3_ = _adim(3, QStringLiteral("Seçenekler ve aktarım"), adim3Metni, nullptr, &adim3Ortasi);
    adim3_->setObjectName(QStringLiteral("adim3"));
    // This step has controls in place of a description; the label exists only because _adim()
    // makes one for every card.
    adim3Metni->hide();
    auto* secenekler = new QVBoxLayout;
    secenekler->setSpacing(10);
    guncelleKutusu_ = new QCheckBox(QStringLiteral("Aynı kodlu kayıtları güncelle"), adim3_);
    guncelleKutusu_->setObjectName(QStringLiteral("guncelle"));
    guncelleKutusu_->setCursor(Qt::PointingHandCursor);
    // No refresh is needed: nothing yenile() draws depends on this option. _aktar() reads it for
    // the question and again when it sends.
    connect(guncelleKutusu_, &QCheckBox::toggled, this, [this](bool acik) { guncelle_ = acik; });
    secenekler->addWidget(guncelleKutusu_);
    auto* altMetin = etiket(QStringLiteral("Kapalıysa sistemde zaten olan kodlar atlanır."), QStringLiteral("guncelleAciklama"), adim3_);
    Tema::rolVer(altMetin, QStringLiteral("etiket"));
    secenekler->addWidget(altMetin);
    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(10);
    tarihButonu_ = buton(QString(), QStringLiteral("tarih"), QStringLiteral("calendar_today"), adim3_);
    connect(tarihButonu_, &QPushButton::clicked, this, [this] { _tarihSec(); });
    butonlar->addWidget(tarihButonu_);
    aktarButonu_ = new QPushButton(adim3_);
    aktarButonu_->setObjectName(QStringLiteral("aktar"));
    aktarButonu_->setCursor(Qt::PointingHandCursor);
    aktarButonu_->setIconSize(QSize(18, 18));
    connect(aktarButonu_, &QPushButton::clicked, this, [this] { _aktar(); });
    butonlar->addWidget(aktarButonu_);
    aktarGostergesi_ = new DaireselGosterge(adim3_, 18);
    aktarGostergesi_->setObjectName(QStringLiteral("aktarGostergesi"));
    butonlar->addWidget(aktarGostergesi_);
    butonlar->addStretch(1);
    secenekler->addLayout(butonlar);
    ilerleme_ = new QProgressBar(adim3_);
    ilerleme_->setObjectName(QStringLiteral("ilerleme"));
    // The send button already shows the running count, so the bar carries no text.
    ilerleme_->setTextVisible(false);
    ilerleme_->setFixedHeight(6);
    secenekler->addWidget(ilerleme_);
    adim3Ortasi->addLayout(secenekler);
    l->addWidget(adim3_);

    ozet_ = _ozet();
    l->addWidget(ozet_);
    onizlemeBasligi_ = etiket(QString(), QStringLiteral("onizlemeBasligi"), icerik, 16, true);
    l->addWidget(onizlemeBasligi_);
    taninanlar_ = etiket(QString(), QStringLiteral("taninanSutunlar"), icerik);
    l->addWidget(taninanlar_);

    TabloGorunum g;
    // With a font height of 16 this gives 2 * 16 + 12 = 44 pixels.
    g.satirYuksekligi = 2 * fontMetrics().height() + 12;  // the status text takes two lines at most
    g.kolonAraligi = 28;
    tablo_ = new TableWidget(model_, {}, icerik, g);
    tablo_->setObjectName(QStringLiteral("onizleme"));
    tablo_->setWordWrap(true);
    tablo_->setTextElideMode(Qt::ElideRight);
    tablo_->setMinimumHeight(380);
    // The results are read with the keyboard too: Tab reaches the preview, the arrows and Page
    // Down scroll it (Tab leaves it), and the keyboard comes here when a transfer turns the
    // buttons off.
    tablo_->setFocusPolicy(Qt::StrongFocus);
    tablo_->setTabKeyNavigation(false);
    // Against the stretch of 1 below, a visible table gets about 100 of 101 parts of the spare
    // height; while it is hidden, all of it goes to the stretch.
    l->addWidget(tablo_, 100);
    l->addStretch(1);  // before a file the steps stay at the top
}

// Redraws everything from the fields and keeps no state of its own, so it can be called after any
// change. Code that alters the rows, the date or the transfer's progress must call it, or the
// screen stays behind.
void ExcelAktarim::yenile()
{
    const int hatali = hataliSayisi();
    const int gonderilecekler = gonderilecekSayisi();
    const bool dolu = !satirlar_.isEmpty();

    if (!dosyaAdi_) {
        dosyaMetni_->setText(QStringLiteral("Excel (.xlsx) dosyası"));
    } else {
        // For 120 rows with 3 read errors this gives "liste.xlsx — 120 satır, 3 hatalı"; the error
        // part is left out at zero, and unknown headings follow on a second line.
        QString m = *dosyaAdi_ + QStringLiteral(" — ") + QString::number(satirlar_.size()) + QStringLiteral(" satır");
        if (hatali > 0) m += QStringLiteral(", ") + QString::number(hatali) + QStringLiteral(" hatalı");
        if (!taninmayanBasliklar_.isEmpty())
            m += QStringLiteral("\nTanınmayan sütunlar (alınmayacak): ") + taninmayanBasliklar_.join(QStringLiteral(", "));
        dosyaMetni_->setText(m);
    }

    sablonButonu_->setEnabled(!aktariliyor_);
    dosyaButonu_->setEnabled(!aktariliyor_);
    guncelleKutusu_->setEnabled(!aktariliyor_);
    tarihButonu_->setEnabled(!aktariliyor_);
    tarihButonu_->setText((stokMu_ ? QStringLiteral("Açılış") : QStringLiteral("Devir")) + QStringLiteral(" tarihi: ") +
                          tarih_.toString(QStringLiteral("dd.MM.yyyy")));
    // Once every valid row has been added or updated the count is 0 and the button stays off until
    // another file is read.
    aktarButonu_->setEnabled(!aktariliyor_ && gonderilecekler > 0);
    if (aktariliyor_) {
        aktarButonu_->setText(QStringLiteral("Aktarılıyor… ") + QString::number(gonderilen_) + QStringLiteral(" / ") +
                              QString::number(aktarimToplami_));
        aktarButonu_->setIcon(QIcon());
    } else {
        aktarButonu_->setText(QString::number(gonderilecekler) + QStringLiteral(" satırı aktar"));
        aktarButonu_->setIcon(Ikon::icon(QStringLiteral("upload"), Qt::white, 18));
    }
    aktarGostergesi_->setVisible(aktariliyor_);
    ilerleme_->setVisible(aktariliyor_);
    // At least 1, because a range of 0 to 0 turns a QProgressBar into a busy indicator; before the
    // first transfer the total is 0.
    ilerleme_->setRange(0, std::max(aktarimToplami_, 1));
    ilerleme_->setValue(std::min(gonderilen_, std::max(aktarimToplami_, 1)));
    adim3_->setVisible(dolu);

    // Reading a file clears bitti_, but starting a transfer does not. During a second transfer of
    // the same rows the summary therefore stays up and is recounted after each batch.
    ozet_->setVisible(dolu && bitti_);
    if (bitti_) {
        int n[4] = {0, 0, 0, 0};
        for (const AktarimSatiri& s : satirlar_) {
            const QString d = s.durum.value_or(QString());
            // The read error is tested first, so such a row counts as failed whatever its status.
            // With 3 read errors, 100 added and 17 skipped the boxes show 100, 0, 17 and 3. A row
            // without a status counts in none of them.
            if (s.hata || d == QStringLiteral("hata")) ++n[3];
            else if (d == QStringLiteral("eklendi")) ++n[0];
            else if (d == QStringLiteral("guncellendi")) ++n[1];
            else if (d == QStringLiteral("atlandi")) ++n[2];
        }
        for (int i = 0; i < 4; ++i) ozetSayilari_[i]->setText(QString::number(n[i]));
    }

    onizlemeBasligi_->setVisible(dolu);
    // Exactly 300 rows still fit and get the short title; 301 get the long one. The 300 in the
    // text is written out, so it has to follow a change of onizlemeSiniri.
    onizlemeBasligi_->setText(satirlar_.size() > onizlemeSiniri
                                  ? QStringLiteral("Önizleme (ilk 300 satır; hatalı / sonuçlu satırlar önce)")
                                  : QStringLiteral("Önizleme"));
    taninanlar_->setVisible(dolu && !taninanSutunlar_.isEmpty());
    taninanlar_->setText(QStringLiteral("Tanınan sütunlar: ") + taninanSutunlar_.join(QStringLiteral(", ")));
    tablo_->setVisible(dolu);
    // Columns and rows are both rebuilt at each refresh, because the recognised headings change
    // with the file and the order of the rows with their results.
    model_->setKolonlar(onizlemeKolonlari(stokMu_, taninanSutunlar_));
    model_->setKayitlar(onizlemeSatirlari(satirlar_, onizlemeSiniri));
    kolonlariSigdir();
    // Measured again once laid out: a table shown just now has no rows on screen to measure.
    QTimer::singleShot(0, this, [this] { kolonlariSigdir(); });
}

void ExcelAktarim::kolonlariSigdir()
{
    // isVisibleTo() also holds while the page itself is not on screen yet, so widths are set then
    // too; only a table that is hidden within the page is left alone.
    if (!tablo_->isVisible() && !tablo_->isVisibleTo(this)) return;
    // Widths first follow the content, then the limits below cut the wide ones. In the reverse
    // order this call would undo the limits.
    tablo_->resizeColumnsToContents();
    // The name and the other texts on one line at most 260 wide; the status as wide as two lines
    // need. A cut text shows whole on hover.
    for (int i = 3; i < model_->columnCount(); ++i)
        if (tablo_->columnWidth(i) > 260) tablo_->setColumnWidth(i, 260);
    if (tablo_->columnWidth(1) > 320) tablo_->setColumnWidth(1, 320);
}

// Writes a workbook whose only row is the headings. Headings and widths are gathered in one loop,
// so the same index means the same column in both lists.
Kit::Gorev ExcelAktarim::_sablon()
{
    QVariantList baslik;
    QList<double> genislikler;
    for (const AktarimSutunu& c : aktarimSutunlari(stokMu_)) {
        baslik.append(c.baslik);
        genislikler.append(c.genislik);
    }
    QList<QVariantList> satirlar{baslik};
    const QString ad = tur() + QStringLiteral("_Aktarim_Sablonu");
    const QString sayfaAdi = stokMu_ ? QStringLiteral("Stoklar") : QStringLiteral("Cariler");
    co_await ExcelIslemleri::raporExcel(ad, satirlar, genislikler, sayfaAdi);
}

Kit::Gorev ExcelAktarim::_dosyaSec()
{
    if (aktariliyor_) co_return;
    const QString baslik = tur() + QStringLiteral(" listesi (Excel .xlsx)");
    std::optional<SecilenDosya> secilen;
    // A set replacement answers instead of the real dialog; both ways end in the same optional,
    // empty when nothing was chosen.
    if (diyalogAyari())
        secilen = co_await diyalogAyari()(baslik);
    else if (const std::optional<AcilanDosya> a = co_await DosyaAcma::ac(baslik, QStringLiteral("xlsx (*.xlsx)")))
        secilen = SecilenDosya{a->ad, a->icerik};
    // Cancelling leaves the file read earlier, its rows and their results as they were.
    if (!secilen) co_return;
    _oku(secilen->ad, secilen->icerik);
}

// The arguments are taken by value because the coroutine goes on after its caller: _dosyaSec() may
// have ended, and its locals with it, while the worker still reads.
Kit::Gorev ExcelAktarim::_oku(QString ad, QByteArray icerik)
{
    // A workbook at the reader's cell limit takes seconds to read: the worker reads it.
    // (Built outside the co_await: g++ 12 destroys a lambda made inside it twice.)
    auto oku = [icerik = std::move(icerik), stok = stokMu_] { return excelAktarimOku(icerik, stok); };
    // The worker gets the bytes and the stock flag, not the page. The page's fields are written
    // only after this await, and only on success, so a failed reading keeps the earlier file on
    // screen.
    AktarimOkumasi o = co_await arkaPlanda(std::move(oku));
    // Two kinds of failure: an error that brings its own title and message, and below, a missing
    // result, which means the workbook could not be opened and shows the reader's text after a
    // general hint.
    if (o.hata) {
        const AktarimHatasi h = *o.hata;
        co_await ShowDialogs::instance().showAlert(h.mesaj, h.baslik);
        co_return;
    }
    if (!o.sonuc) {
        const QString mesaj = QStringLiteral("Excel dosyası açılamadı. Dosyanın .xlsx biçiminde olduğundan emin olun (eski .xls "
                                             "dosyalarını Excel'de 'Farklı Kaydet → .xlsx' ile çevirin).\n\n") +
                              o.okumaHatasi;
        co_await ShowDialogs::instance().showAlert(mesaj, QStringLiteral("Dosya okunamadı"));
        co_return;
    }
    dosyaAdi_ = ad;
    satirlar_ = std::move(o.sonuc->satirlar);
    taninanSutunlar_ = o.sonuc->taninanSutunlar;
    taninmayanBasliklar_ = o.sonuc->taninmayanBasliklar;
    // The old summary and progress belong to the replaced rows, so they are cleared together with
    // them before the refresh.
    bitti_ = false;
    gonderilen_ = 0;
    aktarimToplami_ = 0;
    yenile();
}

Kit::Gorev ExcelAktarim::_tarihSec()
{
    if (aktariliyor_) co_return;
    TarihSeciciAyarlari a;
    a.baslangic = tarih_;
    a.ilk = QDate(2000, 1, 1);
    // The choice runs from the start of 2000 to 365 days after today, so a future opening date
    // within that span is allowed.
    a.son = QDate::currentDate().addDays(365);
    a.yardim = stokMu_ ? QStringLiteral("Açılış stoğu tarihi") : QStringLiteral("Devir bakiyesi tarihi");
    const std::optional<QDate> d = co_await tarihSec(a);
    // A cancelled choice gives no date, and the former one is kept.
    if (d && d->isValid()) {
        tarih_ = *d;
        yenile();
    }
}

Kit::Gorev ExcelAktarim::_aktar()
{
    if (aktariliyor_) co_return;
    // Holds positions in satirlar_ rather than copies, so the answers are written into the very
    // rows the preview shows.
    QList<int> gecerli;
    for (int i = 0; i < satirlar_.size(); ++i) {
        if (gonderilecek(satirlar_[i])) gecerli.append(i);
    }
    if (gecerli.isEmpty()) co_return;
    // Valid rows that are not being sent are those already transferred. Of 10 rows with 2 read
    // errors and 3 added earlier, 8 are valid, 5 are sent and 3 are reported here.
    const int aktarilmis = gecerliSayisi() - int(gecerli.size());
    const QString acilisAlani = stokMu_ ? QStringLiteral("miktar") : QStringLiteral("bakiye");
    // Tested against zero, not for being positive: an opening balance of -250 is a debt of ours
    // and needs the dated note as well. The date is sent in any case; this only decides whether
    // the question mentions it.
    const bool acilisVar = std::any_of(gecerli.cbegin(), gecerli.cend(), [&](int i) {
        return satirlar_[i].degerler.value(acilisAlani).toDouble() != 0;
    });
    QStringList paragraflar;
    paragraflar.append(guncelle_ ? QStringLiteral("Sistemde aynı kodla kayıt varsa bilgileri Excel'deki ile güncellenecek.")
                                 : QStringLiteral("Sistemde aynı kodla kayıt varsa o satır atlanacak."));
    const QString tarihMetni = tarih_.toString(QStringLiteral("dd.MM.yyyy"));
    if (acilisVar) {
        paragraflar.append(stokMu_ ? QStringLiteral("Açılış miktarları yeni ürünlere ") + tarihMetni +
                                         QStringLiteral(" tarihli stok girişi olarak işlenecek.")
                                   : QStringLiteral("Açılış bakiyeleri yeni carilere ") + tarihMetni +
                                         QStringLiteral(" tarihli devir kaydı olarak işlenecek."));
    }
    const int hatali = hataliSayisi();
    if (hatali > 0) paragraflar.append(QString::number(hatali) + QStringLiteral(" hatalı satır gönderilmeyecek."));
    if (aktarilmis > 0)
        paragraflar.append(QString::number(aktarilmis) + QStringLiteral(" satır daha önce aktarıldı; yeniden gönderilmeyecek."));

    const QString baslik = QString::number(gecerli.size()) + u' ' + tur().toLower() + QStringLiteral(" aktarılsın mı?");
    // Arguments built first: a temporary inside the awaited call breaks the frame under g++ 12.
    const QString metin = paragraflar.join(QStringLiteral("\n\n"));
    const QString onayMetni = QStringLiteral("Aktar");
    const bool evet = co_await ShowDialogs::instance().showOnay(baslik, metin, onayMetni);
    // Tested again because the page stays alive while the question is open, and another call may
    // have started a transfer meanwhile.
    if (!evet || aktariliyor_) co_return;

    // Set before the first request, so that the refresh below turns the buttons off and a further
    // call returns at its first line.
    aktariliyor_ = true;
    gonderilen_ = 0;
    aktarimToplami_ = int(gecerli.size());
    // Results of an earlier attempt are wiped from the rows being sent, so an old failure is not
    // taken for the new answer. Other rows keep theirs.
    for (const int i : gecerli) {
        AktarimSatiri& s = satirlar_[i];
        s.durum.reset();
        s.mesaj.reset();
        s.kod.reset();
    }
    yenile();

    const QString yol = stokMu_ ? QStringLiteral("/TopluAktarim/StokTopluAktar") : QStringLiteral("/TopluAktarim/CariTopluAktar");
    // The rows and options as they are now; the page may change under a later batch only by closing.
    const QString guncelle = guncelle_ ? QStringLiteral("1") : QStringLiteral("0");
    const QString tarih = tarih_.toString(QStringLiteral("yyyy-MM-dd"));
    // 250 rows go out as 0–99, 100–199 and 200–249. Each batch waits for the answer to the one
    // before it, so a failure stops the rest.
    for (qsizetype bas = 0; bas < gecerli.size(); bas += partiBoyutu) {
        const qsizetype son = std::min<qsizetype>(bas + partiBoyutu, gecerli.size());
        JsonDizi dizi;
        for (qsizetype j = bas; j < son; ++j) {
            const AktarimSatiri& s = satirlar_[gecerli[j]];
            JsonNesne n;
            // The sheet's row number travels with the values, as the answer is matched by it and
            // not by position.
            n.insert("satir", s.satirNo);
            for (const JsonNesne::Uye& u : s.degerler) n.insert(u.first, u.second);
            dizi.push_back(std::move(n));
        }
        FormAlanlari form;
        form.ekle(QStringLiteral("satirlar"), QString::fromUtf8(JsonDeger(std::move(dizi)).yaz()));
        form.ekle(QStringLiteral("guncelle"), guncelle);
        form.ekle(QStringLiteral("tarih"), tarih);
        // A closed page ends here (owner-guarded): nothing more is sent or marked.
        const HttpSonuc cevap = co_await HttpIslemler::instance().httpMtd(yol, form);
        // A failed request, an empty body and a body that is not an array are treated alike: there
        // are no results per row to read.
        if (!cevap.basarili() || !cevap.sonuc || !cevap.sonuc->isArray()) {
            // Runs to the end of the list, not of the batch, since later batches will not go out
            // either. If the second of three batches fails, rows 100–249 are marked and the first
            // 100 keep their results. Marked rows remain sendable.
            for (qsizetype j = bas; j < gecerli.size(); ++j) {
                AktarimSatiri& s = satirlar_[gecerli[j]];
                s.durum = QStringLiteral("hata");
                s.mesaj = QStringLiteral("Gönderilemedi");
            }
            break;
        }
        // Holds this batch alone, so an answer naming a row outside it is ignored below.
        QHash<int, int> partidekiler;  // row number → index in satirlar_
        for (qsizetype j = bas; j < son; ++j) partidekiler.insert(satirlar_[gecerli[j]].satirNo, gecerli[j]);
        for (const JsonEl& o : cevap.sonuc->elemanlar()) {
            if (!o.isObject()) continue;
            const std::optional<QString> no = metinDegeri(o, "satir");
            if (!no) continue;
            bool ok = false;
            const double d = no->toDouble(&ok);
            // The number must be whole and within a range that fits an int before it is cast: "12"
            // and "12.0" give 12, while "12.5", text and infinite values are passed over.
            if (!ok || d != std::floor(d) || std::fabs(d) > 1e9) continue;
            const auto it = partidekiler.constFind(int(d));
            if (it == partidekiler.constEnd()) continue;
            AktarimSatiri& s = satirlar_[*it];
            s.durum = metinDegeri(o, "durum");
            s.mesaj = metinDegeri(o, "mesaj");
            s.kod = metinDegeri(o, "kod");
        }
        // The end of the batch, not a multiple of 100: after the last of 250 rows this is 250. The
        // refresh then shows the progress and the new results before the next request.
        gonderilen_ = int(son);
        yenile();
    }
    // Reached after a broken-off transfer too, so the buttons come back and the summary shows what
    // was done. Both flags must be set before the refresh, which reads them.
    aktariliyor_ = false;
    bitti_ = true;
    ++bitenAktarim_;
    yenile();
}
