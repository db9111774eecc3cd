/*
 * Builds the correction form for one stock card and sends what it holds to the stock movement
 * service. The chosen mode drives the form: islemSec sets the labels, the reasons and the visible
 * fields, then calls guncelle, which also runs on each change of the quantity text. Both the
 * preview and the save read the quantity through girilen, so they judge the same number. On
 * saving, kaydetIstegi checks the input and copies it into a Duzeltme, and duzeltmeyiGonder sends
 * that copy without using the dialog.
 */
#include "pages/stoklar/stok.duzelt.h"

#include "library/bicim/tutar.okuma.h"
#include "library/rapor/rapor.bicim.h"
#include "library/servisler/stok/servis.stok.hareket.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/segmentli.secim.h"
#include "library/widgets/tarih.secici.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The preview: its text colour (gain or loss) shows faintly behind it too. Two lines tall
// whatever it says, and its room kept while hidden: the warning line or the preview coming
// moves nothing below it.
class OnizlemeKutusu : public QLabel {
public:
    OnizlemeKutusu()
    {
        // ikiSatir adds these margins to its height, so padding set in another way would not be
        // counted in the two lines.
        setContentsMargins(Tema::Aralik::s, Tema::Aralik::s, Tema::Aralik::s, Tema::Aralik::s);
        // sizePolicy returns a copy, so the changed policy has to be set back for the retained
        // room to take effect.
        QSizePolicy p = sizePolicy();
        p.setRetainSizeWhenHidden(true);
        setSizePolicy(p);
    }
    // Word wrap makes the layout ask for the height by width, so the floor of two lines is needed
    // here as well as in the two size hints. A longer text can still grow past it.
    int heightForWidth(int w) const override { return std::max(QLabel::heightForWidth(w), ikiSatir()); }
    QSize sizeHint() const override { return {QLabel::sizeHint().width(), std::max(QLabel::sizeHint().height(), ikiSatir())}; }
    QSize minimumSizeHint() const override
    {
        return {QLabel::minimumSizeHint().width(), std::max(QLabel::minimumSizeHint().height(), ikiSatir())};
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // The inner block ends this painter before QLabel::paintEvent opens its own on the
            // same widget, as two painters may not be active on one widget at once. The background
            // goes first so that the text lands on top of it.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Tema::alfa(palette().color(QPalette::WindowText), 20 / 255.0));
            p.drawRoundedRect(QRectF(rect()), Tema::Aralik::s, Tema::Aralik::s);
        }
        QLabel::paintEvent(e);
    }

private:
    int ikiSatir() const
    {
        const QMargins m = contentsMargins();
        return 2 * fontMetrics().lineSpacing() + m.top() + m.bottom();
    }
};

// A missing or blank name gives "Stok". A long one is cut with an ellipsis at 360 pixels, measured
// in the application's default font.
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
    // The pattern also lets through an empty text and odd mixes such as "1.,2", so passing it does
    // not make a number. Whether the text can be read is decided later by Tutar::oku.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
    e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return e;
}

// A box with its caption above it, in the look of the form's own captions, and a unit after it.
QWidget* etiketliSatir(QWidget* parent, const QString& etiket, QWidget* alan, const QString& sonEk, QLabel** etiketCiktisi = nullptr)
{
    auto* w = new QWidget(parent);
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(Tema::Aralik::xs);
    auto* l = new QLabel(etiket, w);
    l->setProperty("rol", QStringLiteral("alanEtiketi"));
    // The buddy ties the caption to its field for accessibility and for a mnemonic, should the
    // caption have one.
    l->setBuddy(alan);
    d->addWidget(l);
    auto* satir = new QHBoxLayout;
    satir->addWidget(alan, 1);
    if (!sonEk.isEmpty()) {
        auto* birim = new QLabel(sonEk, w);
        birim->setTextFormat(Qt::PlainText);  // the card's unit, a record text
        satir->addWidget(birim);
    }
    d->addLayout(satir);
    // Hands the caption to a caller that must change it later, as the quantity field does when the
    // mode changes. The label belongs to w, so the pointer is good only as long as the row is.
    if (etiketCiktisi) *etiketCiktisi = l;
    return w;
}

// What one save sends, read from the form before it goes.
struct Duzeltme {
    // The fields are plain values with no pointer into the form, so the struct can outlive the
    // dialog while the request runs. maliyet stays empty unless goods in were chosen and a cost
    // could be read.
    qint64 stokId = 0;
    StokDuzeltDialog::Islem islem = StokDuzeltDialog::Islem::Sayim;
    double deger = 0;
    std::optional<double> maliyet;
    QString neden;
    QString aciklama;
    QDateTime tarih;
    QString bildirim;
};

// Touches nothing of the dialog: whatever becomes of it, the answer is read here.
QCoro::Task<KayitSonucu> duzeltmeyiGonder(Duzeltme d)
{
    bool tamam = false;
    if (d.islem == StokDuzeltDialog::Islem::Sayim) {
        // The count call takes a map of card to quantity, here with one entry. It gets the counted
        // quantity itself, not the difference, and no reason or cost.
        SayiHaritasi sayilan;
        sayilan.insert(d.stokId, d.deger);
        const std::optional<JsonNesne> cevap = co_await StokHareketServis().sayimKaydet(sayilan, d.tarih, d.aciklama);
        tamam = cevap.has_value();
    } else {
        // The service is told the direction by number, 1 for in and 2 for out, and the quantity
        // goes unsigned. Thus an issue of 3 is sent as type 2 with 3, not as -3.
        const qint64 tur = d.islem == StokDuzeltDialog::Islem::Giris ? 1 : 2;
        const std::optional<double> cevap =
            co_await StokHareketServis().elleHareketEkle(d.stokId, tur, d.deger, d.maliyet, d.neden, d.aciklama, d.tarih);
        tamam = cevap.has_value();
    }
    // On a failure the request's alert has shown the server's message.
    if (!tamam) co_return Kit::kayitSonucu(false);
    // The notice was worded before sending, while the card's name was at hand, and is attached
    // here only on success.
    co_return KayitSonucu::basarili(true).bildirimle(d.bildirim);
}

}  // namespace

// The reasons offered for a mode, in list order. The first is the default through varsayilanNeden,
// so reordering a list changes what is preselected. The chosen text itself is what gets sent. A
// count has no reasons and gives an empty list.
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

// The order of initialisation matters: the base takes its title from stok before stok_ moves it
// away, and islem_ is declared ahead of neden_, whose default is worked out from it.
StokDuzeltDialog::StokDuzeltDialog(EntStok stok, double miktar, Islem islem, QWidget* parent)
    : DuzenlemeSayfasi(stokBasligi(stok), parent),
      stok_(std::move(stok)),
      miktar_(miktar),
      islem_(islem),
      neden_(varsayilanNeden(islem_))
{
    setObjectName(QStringLiteral("stokDuzelt"));
    const QString birim = stok_.birimAdi.value_or(QString());

    // The route's header carries the card's name.
    auto* kayittaki = new QLabel(QStringLiteral("Kayıttaki miktar: ") + miktarFormat(miktar_) + u' ' + birim, this);
    kayittaki->setObjectName(QStringLiteral("kayittaki"));
    kayittaki->setTextFormat(Qt::PlainText);
    Tema::renkVer(kayittaki, miktar_ < 0 ? Tema::Palet::tehlike : Tema::Palet::ikincil);

    // The chosen mode must show: the tonal fill of a chosen segment, no check mark. Segment i is
    // Islem i.
    segmentler_ = new SegmentliSecim({}, this);
    segmentler_->setAdlar({QStringLiteral("islem_sayim"), QStringLiteral("islem_giris"), QStringLiteral("islem_cikis")});
    segmentler_->setSecenekler({QStringLiteral("Sayım"), QStringLiteral("Giriş"), QStringLiteral("Çıkış")},
                               {QStringLiteral("checklist"), QStringLiteral("add"), QStringLiteral("remove")});
    // The cast relies on the order of the segments matching the values of Islem, so a new mode has
    // to be added at the same position in both.
    connect(segmentler_, &SegmentliSecim::secildi, this, [this](int i) { islemSec(static_cast<Islem>(i)); });

    yardim_ = new QLabel(this);
    yardim_->setObjectName(QStringLiteral("yardim"));
    yardim_->setWordWrap(true);
    Tema::uygula(yardim_, Tema::MetinRolu::Ikincil);

    miktarKutusu_ = sayiKutusu(QStringLiteral("miktar"), this);
    // The caption starts empty because it depends on the mode; islemSec writes it at the end of
    // the constructor.
    QWidget* miktarAlani = etiketliSatir(this, QString(), miktarKutusu_, birim, &miktarEtiketi_);
    miktarEtiketi_->setObjectName(QStringLiteral("miktarEtiketi"));
    connect(miktarKutusu_, &QLineEdit::textChanged, this, [this] { guncelle(); });

    maliyetKutusu_ = sayiKutusu(QStringLiteral("maliyet"), this);
    maliyetAlani_ = etiketliSatir(this, QStringLiteral("Birim maliyet (isteğe bağlı)"), maliyetKutusu_, QStringLiteral("₺"));
    auto* maliyetNotu = new QLabel(QStringLiteral("Yazarsanız ortalama maliyete katılır; boşsa mevcut ortalama kullanılır."), maliyetAlani_);
    maliyetNotu->setWordWrap(true);
    maliyetNotu->setProperty("rol", QStringLiteral("aciklama"));
    // The note is put inside the cost area, so hiding that area for the other modes takes the note
    // with it.
    maliyetAlani_->layout()->addWidget(maliyetNotu);

    nedenKutusu_ = new QComboBox(this);
    nedenKutusu_->setObjectName(QStringLiteral("neden"));
    nedenAlani_ = etiketliSatir(this, QStringLiteral("Neden"), nedenKutusu_, QString());
    // activated fires for the user's choice only, so clearing and refilling the box in islemSec
    // does not overwrite neden_.
    connect(nedenKutusu_, &QComboBox::activated, this, [this](int i) { neden_ = nedenKutusu_->itemText(i); });

    // The note and the movement's day, bound: written when the save goes.
    auto* notSatiri = new QWidget(this);
    auto* nl = new QHBoxLayout(notSatiri);
    nl->setContentsMargins(0, 0, 0, 0);
    nl->setSpacing(Tema::Aralik::s);
    nl->addWidget(metinAlani(QStringLiteral("aciklama"), QStringLiteral("Açıklama (isteğe bağlı)"),
                             {[] { return QString(); }, [this](const QString& v) { aciklama_ = v; }}),
                  1);
    // Picking a day replaces just the date; the time stays the one from when the dialog was made.
    // A dialog opened at 14:30 and set to the day before sends that day at 14:30.
    const Kit::Bag<QDate> gun{[this] { return tarih_.date(); }, [this](const QDate& d) { tarih_ = QDateTime(d, tarih_.time()); }};
    nl->addWidget(seciciAlani<QDate>(
                      QStringLiteral("tarih"), QString(), gun, [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); },
                      [](QDate d) -> QCoro::Task<std::optional<QDate>> {
                          TarihSeciciAyarlari a;
                          a.baslangic = d;
                          a.ilk = QDate(2020, 1, 1);
                          // The last day offered is today, read each time the picker opens, so a
                          // movement can't be dated to a later day from here.
                          a.son = QDate::currentDate();
                          a.yardim = QStringLiteral("Hareket tarihi");
                          co_return co_await tarihSec(std::move(a));
                      }),
                  0, Qt::AlignBottom);
    if (auto* tarih = qobject_cast<QPushButton*>(girdi(QStringLiteral("tarih")))) {
        tarih->setIcon(Ikon::icon(QStringLiteral("calendar_today"), Tema::Palet::birincil, 18));
        tarih->setAutoDefault(false);  // Enter on it opens the picker as the focused button
    }

    onizleme_ = new OnizlemeKutusu;
    onizleme_->setObjectName(QStringLiteral("onizleme"));
    onizleme_->setTextFormat(Qt::PlainText);
    onizleme_->setWordWrap(true);

    ekle({kayittaki, segmentler_, yardim_, miktarAlani, maliyetAlani_, nedenAlani_, notSatiri, onizleme_});
    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("check"));
    iptalButonu()->setText(QStringLiteral("Vazgeç"));
    iptalButonu()->setObjectName(QStringLiteral("vazgec"));
    // "Vazgeç", Escape and a tap outside close at once, typed quantity or not.
    setAyrilmaKorumasi(false);
    // The refusals show above the buttons, in a line whose room is kept.
    setHataYeriAyrik(true);
    setKaydederkenKilitli(true);
    setIstekHatasiSatirsiz(true);
    setKaydedici([this] { return kaydetIstegi(); });
    // Comes last because it writes to the widgets made above. It also brings the form to its
    // starting mode: caption, help text, reasons, visible fields and a hidden preview while the
    // quantity is empty.
    islemSec(islem_);
}

QCoro::Task<bool> StokDuzeltDialog::ac(EntStok stok, double miktar, Islem islem)
{
    auto* d = new StokDuzeltDialog(std::move(stok), miktar, islem);
    const Kit::DialogBoyutu boyut{.genislik = 440};
    const std::optional<bool> sonuc = co_await Kit::dialogAc<bool>(d, boyut);
    // Closing the dialog without a result counts as not saved, so the caller has no reason to
    // reload.
    co_return sonuc.value_or(false);
}

QWidget* StokDuzeltDialog::ilkOdak() const { return miktarKutusu_; }

std::optional<double> StokDuzeltDialog::girilen() const { return Tutar::oku(miktarKutusu_->text()); }

// Applies the typed quantity to the recorded one by mode. With 10 on record and 3 typed, goods in
// gives 13, goods out gives 7 and a count gives 3, as a count replaces the figure. The result may
// be negative; guncelle warns about that but nothing here stops it.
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
    // A mode change drops the reason picked before, since the lists of the two modes differ.
    neden_ = varsayilanNeden(islem);
    segmentler_->setSecili(static_cast<int>(islem));
    nedenKutusu_->clear();
    nedenKutusu_->addItems(nedenler(islem));
    // indexOf gives -1 when the reason is not in the list, as for a count with its empty list; the
    // floor of 0 selects the first entry if there is one.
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
    // The same typed number means another result in another mode, so the preview is worked out
    // again even though the text did not change.
    guncelle();
}

void StokDuzeltDialog::guncelle()
{
    const std::optional<double> yeni = yeniMiktar();
    onizleme_->setVisible(yeni.has_value());
    if (!yeni) return;
    // For a count of 7 against 10 on record the difference is -3: the line shows 10 → 7 with −3 in
    // brackets, in the loss colour. The sign is written by hand as a true minus, so the number is
    // formatted from its absolute value. A difference of 0 counts as a gain and shows a plus.
    const double fark = *yeni - miktar_;
    QString t = miktarFormat(miktar_) + QStringLiteral(" → ") + miktarFormat(*yeni) + u' ' +
                stok_.birimAdi.value_or(QString()) + QStringLiteral("   (") +
                (fark >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + miktarFormat(std::abs(fark)) + u')';
    if (*yeni < 0) t += QStringLiteral("\nDikkat: stok eksiye düşecek.");
    onizleme_->setText(t);
    onizleme_->setProperty("artis", fark >= 0);
    Tema::renkVer(onizleme_, fark >= 0 ? Tema::Palet::basari : Tema::Palet::tehlike);
}

// Not a coroutine itself: a refusal returns a finished result at once, and otherwise the task of
// duzeltmeyiGonder is returned. That task owns its Duzeltme, so nothing waits on this dialog's
// members.
QCoro::Task<KayitSonucu> StokDuzeltDialog::kaydetIstegi()
{
    const std::optional<double> deger = girilen();
    const bool sayim = islem_ == Islem::Sayim;
    // An empty and an unreadable text are refused alike. Zero passes for a count, where it means
    // the shelf is empty, but not for goods in or out, where it would move nothing.
    if (!deger || *deger < 0 || (!sayim && *deger == 0))
        return Kit::hazirSonuc(KayitSonucu::basarisiz(sayim ? QStringLiteral("Sayılan miktarı yazın (0 olabilir).")
                                                            : QStringLiteral("Miktar sıfırdan büyük olmalı.")));
    // A count equal to the recorded quantity leaves no difference to book, so it is refused before
    // any request is made.
    if (sayim && miktarEsit(*deger, miktar_))
        return Kit::hazirSonuc(KayitSonucu::basarisiz(QStringLiteral("Sayılan miktar kayıttakiyle aynı; değişiklik yok.")));
    Duzeltme d;
    d.stokId = stok_.id.value_or(0);
    d.islem = islem_;
    d.deger = *deger;
    // Goods out never carries a cost, whatever was typed while in goods in.
    if (islem_ == Islem::Giris) d.maliyet = Tutar::oku(maliyetKutusu_->text());
    d.neden = neden_;
    d.aciklama = aciklama_;
    d.tarih = tarih_;
    d.bildirim = stok_.stokAdi.value_or(QString()) + QStringLiteral(" stoğu güncellendi.");
    return duzeltmeyiGonder(std::move(d));
}
