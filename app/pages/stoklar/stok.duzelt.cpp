#include "pages/stoklar/stok.duzelt.h"

#include "library/gezinme/showdialogs.h"
#include "library/bicim/tutar.okuma.h"
#include "library/rapor/rapor.bicim.h"
#include "library/servisler/stok/servis.stok.hareket.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/segmentli.secim.h"
#include "library/widgets/tarih.secici.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The preview: its text colour (gain or loss) shows faintly behind it too.
class OnizlemeKutusu : public QLabel {
public:
    OnizlemeKutusu() { setContentsMargins(Tema::Aralik::s, Tema::Aralik::s, Tema::Aralik::s, Tema::Aralik::s); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Tema::alfa(palette().color(QPalette::WindowText), 20 / 255.0));
            p.drawRoundedRect(QRectF(rect()), Tema::Aralik::s, Tema::Aralik::s);
        }
        QLabel::paintEvent(e);
    }
};

QString stokBasligi(const EntStok& s)
{
    const QString ad = s.stokAdi.value_or(QString()).trimmed();
    const QString t = ad.isEmpty() ? QStringLiteral("Stok") : ad;
    return QFontMetrics(QFont()).elidedText(t, Qt::ElideRight, 360);
}

// Digits, "." and "," only: no sign, no letters.
QLineEdit* sayiKutusu(const QString& ad, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
    e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return e;
}

QWidget* etiketli(const QString& etiket, QWidget* alan, const QString& sonEk, QLabel** etiketCiktisi = nullptr)
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(4);
    auto* l = new QLabel(etiket);
    Tema::uygula(l, Tema::MetinRolu::Ikincil);
    d->addWidget(l);
    auto* satir = new QHBoxLayout;
    satir->addWidget(alan, 1);
    if (!sonEk.isEmpty()) satir->addWidget(new QLabel(sonEk));
    d->addLayout(satir);
    if (etiketCiktisi) *etiketCiktisi = l;
    return w;
}

// As tall as its content, so the centred dialog grows with the preview and the error line and
// scrolls only when the window is too short.
class UzayanKaydirma : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        if (!widget()) return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return widget()->sizeHint() + QSize(f, f);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
};

}  // namespace

QStringList StokDuzeltDialog::nedenler(Islem islem)
{
    switch (islem) {
    case Islem::Giris:
        return {QStringLiteral("Açılış stoku"), QStringLiteral("Müşteri iadesi"), QStringLiteral("Üretim"),
                QStringLiteral("Hediye / numune girişi"), QStringLiteral("Diğer")};
    case Islem::Cikis:
        return {QStringLiteral("Fire / hasar"), QStringLiteral("Kayıp"), QStringLiteral("Numune / promosyon"),
                QStringLiteral("Tedarikçiye iade"), QStringLiteral("İç kullanım"), QStringLiteral("Diğer")};
    case Islem::Sayim:
        break;
    }
    return {};
}

QString StokDuzeltDialog::varsayilanNeden(Islem islem)
{
    const QStringList l = nedenler(islem);
    return l.isEmpty() ? QString() : l.first();
}

StokDuzeltDialog::StokDuzeltDialog(EntStok stok, double miktar, Islem islem, QWidget* parent)
    : SayfaTabani(stokBasligi(stok), parent),
      stok_(std::move(stok)),
      miktar_(miktar),
      islem_(islem),
      neden_(varsayilanNeden(islem_))
{
    setObjectName(QStringLiteral("stokDuzelt"));
    const QString birim = stok_.birimAdi.value_or(QString());

    auto* kaydirma = new UzayanKaydirma;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setProperty("rol", QStringLiteral("saydam"));
    kaydirma->viewport()->setAutoFillBackground(false);
    auto* govde = new QWidget;
    auto* d = new QVBoxLayout(govde);
    d->setSpacing(10);

    // The route's header carries the card's name.
    auto* kayittaki = new QLabel(QStringLiteral("Kayıttaki miktar: ") + miktarFormat(miktar_) + u' ' + birim);
    kayittaki->setObjectName(QStringLiteral("kayittaki"));
    kayittaki->setTextFormat(Qt::PlainText);
    Tema::renkVer(kayittaki, miktar_ < 0 ? Tema::Palet::tehlike : Tema::Palet::ikincil);
    d->addWidget(kayittaki);

    // The chosen mode must show: the tonal fill of a chosen segment, no check mark. Segment i is
    // Islem i.
    segmentler_ = new SegmentliSecim({}, govde);
    segmentler_->setAdlar({QStringLiteral("islem_sayim"), QStringLiteral("islem_giris"), QStringLiteral("islem_cikis")});
    segmentler_->setSecenekler({QStringLiteral("Sayım"), QStringLiteral("Giriş"), QStringLiteral("Çıkış")},
                               {QStringLiteral("checklist"), QStringLiteral("add"), QStringLiteral("remove")});
    connect(segmentler_, &SegmentliSecim::secildi, this, [this](int i) { islemSec(static_cast<Islem>(i)); });
    d->addWidget(segmentler_);

    yardim_ = new QLabel;
    yardim_->setObjectName(QStringLiteral("yardim"));
    yardim_->setWordWrap(true);
    Tema::uygula(yardim_, Tema::MetinRolu::Ikincil);
    d->addWidget(yardim_);

    miktarKutusu_ = sayiKutusu(QStringLiteral("miktar"), govde);
    d->addWidget(etiketli(QString(), miktarKutusu_, birim, &miktarEtiketi_));
    miktarEtiketi_->setObjectName(QStringLiteral("miktarEtiketi"));
    connect(miktarKutusu_, &QLineEdit::textChanged, this, [this] { guncelle(); });

    maliyetKutusu_ = sayiKutusu(QStringLiteral("maliyet"), govde);
    maliyetAlani_ = etiketli(QStringLiteral("Birim maliyet (isteğe bağlı)"), maliyetKutusu_, QStringLiteral("₺"));
    auto* maliyetNotu = new QLabel(QStringLiteral("Yazarsanız ortalama maliyete katılır; boşsa mevcut ortalama kullanılır."));
    maliyetNotu->setWordWrap(true);
    Tema::uygula(maliyetNotu, Tema::MetinRolu::Ikincil);
    maliyetAlani_->layout()->addWidget(maliyetNotu);
    d->addWidget(maliyetAlani_);

    nedenKutusu_ = new QComboBox;
    nedenKutusu_->setObjectName(QStringLiteral("neden"));
    nedenAlani_ = etiketli(QStringLiteral("Neden"), nedenKutusu_, QString());
    connect(nedenKutusu_, &QComboBox::activated, this, [this](int i) { neden_ = nedenKutusu_->itemText(i); });
    d->addWidget(nedenAlani_);

    auto* notSatiri = new QHBoxLayout;
    aciklama_ = new QLineEdit;
    aciklama_->setObjectName(QStringLiteral("aciklama"));
    notSatiri->addWidget(etiketli(QStringLiteral("Açıklama (isteğe bağlı)"), aciklama_, QString()), 1);
    tarihButonu_ = new QPushButton(Ikon::icon(QStringLiteral("calendar_today"), Tema::Palet::birincil, 18), QString());
    tarihButonu_->setObjectName(QStringLiteral("tarih"));
    tarihButonu_->setAutoDefault(false);
    connect(tarihButonu_, &QPushButton::clicked, this, [this] { tarihSecimi(); });
    notSatiri->addWidget(tarihButonu_, 0, Qt::AlignBottom);
    d->addLayout(notSatiri);

    onizleme_ = new OnizlemeKutusu;
    onizleme_->setObjectName(QStringLiteral("onizleme"));
    onizleme_->setTextFormat(Qt::PlainText);
    onizleme_->setWordWrap(true);
    d->addWidget(onizleme_);

    hata_ = new QLabel;
    hata_->setObjectName(QStringLiteral("duzeltHata"));
    hata_->setTextFormat(Qt::PlainText);
    hata_->setWordWrap(true);
    Tema::renkVer(hata_, Tema::Palet::tehlike);
    hata_->hide();
    d->addWidget(hata_);

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch(1);
    vazgec_ = new QPushButton(QStringLiteral("Vazgeç"));
    vazgec_->setObjectName(QStringLiteral("vazgec"));
    vazgec_->setAutoDefault(false);
    vazgec_->setProperty("rol", QStringLiteral("text"));
    connect(vazgec_, &QPushButton::clicked, this, [this] { kapat(false); });
    kaydet_ = new QPushButton(Ikon::icon(QStringLiteral("check"), Qt::white, 18), QStringLiteral("Kaydet"));
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    kaydet_->setDefault(true);
    connect(kaydet_, &QPushButton::clicked, this, [this] { _kaydet(); });
    butonlar->addWidget(vazgec_);
    butonlar->addWidget(kaydet_);
    d->addLayout(butonlar);
    d->addStretch(1);

    kaydirma->setWidget(govde);
    setIcerik(kaydirma);
    islemSec(islem_);
}

QCoro::Task<bool> StokDuzeltDialog::ac(EntStok stok, double miktar, Islem islem)
{
    auto* d = new StokDuzeltDialog(std::move(stok), miktar, islem);
    const Kit::DialogBoyutu boyut{.genislik = 440};
    const std::optional<bool> sonuc = co_await Kit::dialogAc<bool>(d, boyut);
    co_return sonuc.value_or(false);
}

QWidget* StokDuzeltDialog::ilkOdak() const { return miktarKutusu_; }

void StokDuzeltDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (vazgec_->isEnabled()) vazgec_->click();
        return;
    }
    SayfaTabani::keyPressEvent(event);
}

std::optional<double> StokDuzeltDialog::girilen() const { return Tutar::oku(miktarKutusu_->text()); }

std::optional<double> StokDuzeltDialog::yeniMiktar() const
{
    const std::optional<double> g = girilen();
    if (!g) return std::nullopt;
    switch (islem_) {
    case Islem::Giris:
        return miktar_ + *g;
    case Islem::Cikis:
        return miktar_ - *g;
    case Islem::Sayim:
        break;
    }
    return *g;
}

void StokDuzeltDialog::islemSec(Islem islem)
{
    islem_ = islem;
    neden_ = varsayilanNeden(islem);
    segmentler_->setSecili(static_cast<int>(islem));
    nedenKutusu_->clear();
    nedenKutusu_->addItems(nedenler(islem));
    nedenKutusu_->setCurrentIndex(std::max<qsizetype>(0, nedenler(islem).indexOf(neden_)));
    switch (islem) {
    case Islem::Sayim:
        yardim_->setText(QStringLiteral("Elinizde sayılan miktarı yazın; fark otomatik giriş/çıkış olarak işlenir."));
        break;
    case Islem::Giris:
        yardim_->setText(QStringLiteral("Fatura dışı stok girişi (açılış stoku, iade vb.)."));
        break;
    case Islem::Cikis:
        yardim_->setText(QStringLiteral("Fatura dışı stok çıkışı (fire, kayıp, numune vb.)."));
        break;
    }
    miktarEtiketi_->setText(islem == Islem::Sayim ? QStringLiteral("Sayılan miktar") : QStringLiteral("Miktar"));
    maliyetAlani_->setVisible(islem == Islem::Giris);
    nedenAlani_->setVisible(islem != Islem::Sayim);
    guncelle();
}

void StokDuzeltDialog::guncelle()
{
    tarihButonu_->setText(tarih_.toString(QStringLiteral("dd.MM.yyyy")));
    const std::optional<double> yeni = yeniMiktar();
    onizleme_->setVisible(yeni.has_value());
    if (!yeni) return;
    const double fark = *yeni - miktar_;
    QString t = miktarFormat(miktar_) + QStringLiteral(" → ") + miktarFormat(*yeni) + u' ' +
                stok_.birimAdi.value_or(QString()) + QStringLiteral("   (") +
                (fark >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + miktarFormat(std::abs(fark)) + u')';
    if (*yeni < 0) t += QStringLiteral("\nDikkat: stok eksiye düşecek.");
    onizleme_->setText(t);
    onizleme_->setProperty("artis", fark >= 0);
    Tema::renkVer(onizleme_, fark >= 0 ? Tema::Palet::basari : Tema::Palet::tehlike);
}

void StokDuzeltDialog::kilitle(bool kilit)
{
    kaydediliyor_ = kilit;
    for (QWidget* w : std::initializer_list<QWidget*>{vazgec_, kaydet_, miktarKutusu_, maliyetKutusu_, aciklama_,
                                                      nedenKutusu_, tarihButonu_})
        w->setEnabled(!kilit);
    segmentler_->setEnabled(!kilit);
    kaydet_->setText(kilit ? QStringLiteral("Kaydediliyor…") : QStringLiteral("Kaydet"));
}

Kit::Gorev StokDuzeltDialog::tarihSecimi()
{
    if (kaydediliyor_) co_return;
    TarihSeciciAyarlari a;
    a.baslangic = tarih_.date();
    a.ilk = QDate(2020, 1, 1);
    a.son = QDate::currentDate();
    a.yardim = QStringLiteral("Hareket tarihi");
    const std::optional<QDate> secilen = co_await tarihSec(std::move(a));
    if (!secilen) co_return;
    tarih_ = QDateTime(*secilen, tarih_.time());
    guncelle();
}

Kit::Gorev StokDuzeltDialog::_kaydet()
{
    // Enter and the button both land here: one request at a time.
    if (kaydediliyor_) co_return;
    const std::optional<double> deger = girilen();
    hata_->hide();
    const bool sayim = islem_ == Islem::Sayim;
    if (!deger || *deger < 0 || (!sayim && *deger == 0)) {
        hata_->setText(sayim ? QStringLiteral("Sayılan miktarı yazın (0 olabilir).") : QStringLiteral("Miktar sıfırdan büyük olmalı."));
        hata_->show();
        co_return;
    }
    if (sayim && miktarEsit(*deger, miktar_)) {
        hata_->setText(QStringLiteral("Sayılan miktar kayıttakiyle aynı; değişiklik yok."));
        hata_->show();
        co_return;
    }
    kilitle(true);
    const qint64 stokId = stok_.id.value_or(0);
    const QString aciklama = aciklama_->text().trimmed();
    bool tamam = false;
    if (sayim) {
        SayiHaritasi sayilan;
        sayilan.insert(stokId, *deger);
        const std::optional<JsonNesne> cevap = co_await StokHareketServis().sayimKaydet(sayilan, tarih_, aciklama);
        tamam = cevap.has_value();
    } else {
        // Goods out never carries a cost, whatever was typed while in goods in.
        const std::optional<double> maliyet = islem_ == Islem::Giris ? Tutar::oku(maliyetKutusu_->text()) : std::nullopt;
        const qint64 tur = islem_ == Islem::Giris ? 1 : 2;
        const std::optional<double> cevap =
            co_await StokHareketServis().elleHareketEkle(stokId, tur, *deger, maliyet, neden_, aciklama, tarih_);
        tamam = cevap.has_value();
    }
    kilitle(false);
    if (!tamam) co_return;  // the API client has shown the server's message
    const QString ad = stok_.stokAdi.value_or(QString());
    kapat(true);
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, ad + QStringLiteral(" stoğu güncellendi."));
}
