/*
 * Shows the company's settings for invoices and printed documents, and saves them. The constructor
 * builds the sections and keeps each text box in kutular_ under its setting's key; uygula fills
 * the page by those keys and degerler reads it back by the same ones for kaydetIstegi. Edits by
 * the user are reported through degisti(). yuklendi_ ties loading to saving: a save is refused
 * unless the last load brought the server's values. Users without the right to write get the same
 * page with its fields disabled.
 */
#include "pages/ayarlar/ayarlar.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/dosya.acma.h"
#include "library/gezinme/const.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/ayar/ayar.bildirimi.h"
#include "library/servisler/efatura/servis.efatura.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/alan.cifti.h"
#include "library/widgets/textbox.widget.h"
#include "pages/ayarlar/ayarlar.kurallari.h"

#include "library/widgets/anahtar.dugmesi.h"
#include "library/kit/ipucu.h"
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon ikonu(const QString& ad)
{
    return Ikon::icon(ad, Tema::Palet::birincil, 18);
}

// A round swatch in its own colour; the chosen one with a thick dark ring and a check mark.
QIcon vurguIkonu(const QColor& renk, bool secili, qreal dpr)
{
    const int boy = 36;
    // The pixmap is sized in device pixels and then told its ratio, so the drawing below can count
    // in logical ones: at a ratio of 1.5 it is 54 by 54 and is still drawn on as 36 by 36.
    QPixmap pm(QSize(boy, boy) * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap starts with undefined contents, so the corners around the circle must be
    // cleared.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(renk);
    p.setPen(secili ? QPen(Tema::Palet::koyuMetin, 3) : QPen(Tema::Palet::kenar, 1));
    // The 2 pixel inset leaves room for the chosen ring, whose 3 pixel pen reaches 1.5 outside the
    // circle's edge.
    p.drawEllipse(QRectF(2, 2, boy - 4, boy - 4));
    if (secili) {
        const QPixmap tik = Ikon::pixmap(QStringLiteral("check"), Qt::white, 20, dpr);
        p.drawPixmap(QPointF((boy - 20) / 2.0, (boy - 20) / 2.0), tik);
    }
    return QIcon(pm);
}

}  // namespace

// A field for one picture, kept as base64 text. It does not open files itself: the choose button
// emits secIstendi, and the page answers with setMetin. The children's object names are made from
// ad, so two such fields on a page stay apart.
GorselAlani::GorselAlani(const QString& ad, const QString& etiket, QWidget* parent) : QWidget(parent)
{
    setObjectName(ad);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    l->addWidget(Tema::duzYazi(etiket, Tema::MetinRolu::Govde, this));
    onizleme_ = new QLabel(this);
    onizleme_->setObjectName(ad + QStringLiteral("Onizleme"));
    onizleme_->setFixedHeight(70);
    onizleme_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    onizleme_->setFrameShape(QFrame::StyledPanel);
    onizleme_->setTextFormat(Qt::PlainText);
    l->addWidget(onizleme_, 0, Qt::AlignLeft);
    bos_ = Tema::duzYazi(QStringLiteral("Görsel seçilmedi"), Tema::MetinRolu::Ikincil, this);
    bos_->setObjectName(ad + QStringLiteral("Bos"));
    l->addWidget(bos_);
    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    sec_ = new QPushButton(this);
    sec_->setObjectName(ad + QStringLiteral("Sec"));
    sec_->setProperty("rol", QStringLiteral("outlined"));
    sec_->setCursor(Qt::PointingHandCursor);
    connect(sec_, &QPushButton::clicked, this, &GorselAlani::secIstendi);
    butonlar->addWidget(sec_);
    kaldir_ = new QPushButton(QStringLiteral("Kaldır"), this);
    kaldir_->setObjectName(ad + QStringLiteral("Kaldir"));
    kaldir_->setProperty("rol", QStringLiteral("yikici"));
    kaldir_->setCursor(Qt::PointingHandCursor);
    connect(kaldir_, &QPushButton::clicked, this, [this] {
        setMetin(QString());
        // Emitted here and not in setMetin, so that filling the field from loaded settings does
        // not count as an edit.
        Q_EMIT degisti();
    });
    butonlar->addWidget(kaldir_);
    butonlar->addStretch(1);
    l->addLayout(butonlar);
    // Comes last, because it sets the text or visibility of the preview, the note and both buttons
    // made above.
    setMetin(QString());
}

void GorselAlani::setMetin(const QString& base64)
{
    // Kept as given, even when the text turns out below not to be a picture, so metin() returns
    // what was set and not what could be shown.
    metin_ = base64;
    const bool var = !base64.isEmpty();
    onizleme_->setVisible(var);
    bos_->setVisible(!var);
    sec_->setText(var ? QStringLiteral("Değiştir") : QStringLiteral("Görsel Seç"));
    kaldir_->setVisible(var);
    if (!var) return;
    // Only a text that decodes to a picture is shown as one.
    const QString temiz = BelgePdf::gorselBase64(base64);
    QImage resim;
    if (!temiz.isEmpty()) resim.loadFromData(QByteArray::fromBase64(temiz.toLatin1()));
    // Reached with a null image in two ways: no usable base64 came out of the text, or the bytes
    // are no picture Qt can read. The field still counts as filled, so the remove button stays
    // visible.
    if (resim.isNull()) {
        onizleme_->setPixmap({});
        onizleme_->setText(QStringLiteral("Görsel okunamadı"));
        onizleme_->setMinimumWidth(0);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // Scaled in device pixels to stay sharp: at a ratio of 1.5 the picture is 99 high and shows as
    // 66, inside the label's 70. The width follows the proportions, so 200 by 100 becomes 132 by
    // 66 at a ratio of 1.
    QPixmap pm = QPixmap::fromImage(resim.scaledToHeight(qRound(66 * dpr), Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    // A QLabel holds either a text or a picture, and setting one drops the other; after setPixmap
    // this line would wipe the preview.
    onizleme_->setText(QString());
    onizleme_->setPixmap(pm);
}

Ayarlar::Ayarlar(QWidget* parent) : DuzenlemeSayfasi(QStringLiteral("Genel / Firma"), parent)
{
    setObjectName(QStringLiteral("ayarlar"));

    // e-Fatura / e-Arşiv
    eFatura_ = new AnahtarDugmesi(QStringLiteral("e-Fatura / e-Arşiv kullanıyorum"), this);
    eFatura_->setObjectName(QStringLiteral("eFaturaKullanimi"));
    // Set before toggled is connected: the handler calls eFaturaYansit, which needs doldur_, and
    // that button is made further down.
    eFatura_->setChecked(true);
    eFatura_->setCursor(Qt::PointingHandCursor);
    eFaturaAlt_ = Tema::duzYazi(QString(), Tema::MetinRolu::Aciklama, this);
    eFaturaAlt_->setObjectName(QStringLiteral("eFaturaAciklama"));
    connect(eFatura_, &AnahtarDugmesi::toggled, this, [this] {
        eFaturaYansit();
        degisti();
    });
    bolumEkle({.baslik = QStringLiteral("e-Fatura / e-Arşiv"), .ikon = ikonu(QStringLiteral("receipt"))},
              {alan(QStringLiteral("eFaturaKullanimi"), eFatura_), eFaturaAlt_});

    // Company details: the fill button stands between the district row and the web address.
    // Made in the order shown, which is the order Tab takes (the arguments of one call are made
    // in no set order).
    TextBoxWidget* unvan = kutu(QStringLiteral("firmaUnvan"), QStringLiteral("Firma Ünvanı"));
    TextBoxWidget* vergiDairesi = kutu(QStringLiteral("firmaVergiDairesi"), QStringLiteral("Vergi Dairesi"));
    TextBoxWidget* vkn = kutu(QStringLiteral("firmaVkn"), QStringLiteral("VKN / TCKN"));
    TextBoxWidget* ilce = kutu(QStringLiteral("firmaIlce"), QStringLiteral("İlçe"));
    TextBoxWidget* il = kutu(QStringLiteral("firmaIl"), QStringLiteral("İl"));
    doldur_ = new QPushButton(Ikon::icon(QStringLiteral("download"), Tema::Palet::birincil, 18),
                              QStringLiteral("e-Fatura bilgilerinden doldur (yalnız boş alanlar)"), this);
    doldur_->setObjectName(QStringLiteral("eFaturadanDoldur"));
    doldur_->setProperty("rol", QStringLiteral("text"));
    doldur_->setCursor(Qt::PointingHandCursor);
    connect(doldur_, &QPushButton::clicked, this, [this] { _eFaturadanDoldur(); });
    TextBoxWidget* web = kutu(QStringLiteral("firmaWeb"), QStringLiteral("Web Adresi"));
    TextBoxWidget* eposta = kutu(QStringLiteral("firmaEmail"), QStringLiteral("E-Posta"));
    TextBoxWidget* telefon = kutu(QStringLiteral("firmaTelefon"), QStringLiteral("Telefon"));
    TextBoxWidget* adres = kutu(QStringLiteral("firmaAdres"), QStringLiteral("Adres"), 1, 2);
    bolumEkle({.baslik = QStringLiteral("Firma Bilgileri (teklif / fatura / ekstre baskısı)"), .ikon = ikonu(QStringLiteral("business"))},
              {alan(QStringLiteral("firmaUnvan"), unvan),
               new AlanCifti(alan(QStringLiteral("firmaVergiDairesi"), vergiDairesi), alan(QStringLiteral("firmaVkn"), vkn), {}, this),
               new AlanCifti(alan(QStringLiteral("firmaIlce"), ilce), alan(QStringLiteral("firmaIl"), il), {}, this), doldur_,
               alan(QStringLiteral("firmaWeb"), web), alan(QStringLiteral("firmaEmail"), eposta),
               alan(QStringLiteral("firmaTelefon"), telefon), alan(QStringLiteral("firmaAdres"), adres)});

    // The last two arguments of kutu are the least and the most lines of the box, here 2 and 5.
    bolumEkle({.baslik = QStringLiteral("Ödeme Bilgileri (IBAN)"), .ikon = ikonu(QStringLiteral("account_balance"))},
              {alan(QStringLiteral("odemeBilgisi"), kutu(QStringLiteral("odemeBilgisi"), QStringLiteral("Banka / IBAN bilgisi"), 2, 5))});

    bolumEkle({.baslik = QStringLiteral("Baskı Vurgu Rengi"), .ikon = ikonu(QStringLiteral("palette"))}, {vurguSecici()});

    logo_ = new GorselAlani(QStringLiteral("firmaLogo"), QStringLiteral("Logo (baskı üstü)"), this);
    altGorsel_ = new GorselAlani(QStringLiteral("altGorsel"), QStringLiteral("Alt Şerit Görseli (marka logoları vb.)"), this);
    // Both fields share one picker; the flag tells gorselSec which of them receives the file.
    connect(logo_, &GorselAlani::secIstendi, this, [this] { gorselSec(true); });
    connect(altGorsel_, &GorselAlani::secIstendi, this, [this] { gorselSec(false); });
    // Covers removal, the one case in which a field emits degisti itself. After a pick, gorselSec
    // reports the edit.
    for (GorselAlani* g : {logo_, altGorsel_}) connect(g, &GorselAlani::degisti, this, [this] { degisti(); });
    auto* ayirici = new QFrame(this);
    ayirici->setProperty("rol", QStringLiteral("ayirici"));
    bolumEkle({.baslik = QStringLiteral("Baskı Görselleri"), .ikon = ikonu(QStringLiteral("image"))},
              {logo_, ayirici, altGorsel_,
               alan(QStringLiteral("altYazi"), kutu(QStringLiteral("altYazi"), QStringLiteral("Alt Yazı (görsel yoksa gösterilir)"), 1, 3))});

    bolumEkle({.baslik = QStringLiteral("Teklif Varsayılanları"), .ikon = ikonu(QStringLiteral("description"))},
              {alan(QStringLiteral("varsayilanSartlar"), kutu(QStringLiteral("varsayilanSartlar"), QStringLiteral("Varsayılan Şartlar / Açıklama"), 3, 8)),
               alan(QStringLiteral("fisNoOnEk"), kutu(QStringLiteral("fisNoOnEk"), QStringLiteral("Fiş No Ön Eki (örn. TM-2026-)")))});

    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("save"), Tema::Palet::birincil);
    setKaydedici([this] { return kaydetIstegi(); });
    setYenilenebilir(true);
    // The service gives an optional, and one without a value also goes to uygula, which then shows
    // this device's copy.
    yukleyici([] { return AyarServis().sunucudanOku(); }, [this](std::optional<AyarServis::Ayarlar> s) { return uygula(std::move(s)); });
    // Run once by hand, so the subtitle, the fill button and the swatches have a state before the
    // first answer arrives.
    eFaturaYansit();
    vurgulariCiz();

    // Settings readers see the values; changing and saving them is for settings writers.
    if (!Yetkiler::yazar(u"ayarlar")) {
        setSaltOkunur(true);
        for (TextBoxWidget* k : std::as_const(kutular_)) k->setEnabled(false);
        for (QToolButton* b : std::as_const(vurgular_)) b->setEnabled(false);
        // Qt disables a widget's children with it, so the buttons inside the two picture fields
        // need no line of their own.
        for (QWidget* w : std::initializer_list<QWidget*>{eFatura_, doldur_, logo_, altGorsel_}) w->setEnabled(false);
    }
}

// Makes a text box and files it under anahtar, which is also its object name. uygula and degerler
// use that key for the setting, so it must be the setting's own key and be used once: a second box
// under the same key would take the first one's place in kutular_.
TextBoxWidget* Ayarlar::kutu(const QString& anahtar, const QString& etiket, int enAz, int enCok)
{
    TextBoxAyarlari a;
    a.labelText = etiket;
    a.minLines = enAz;
    a.maxLines = enCok;
    a.onChanged = [this](const QString&) { degisti(); };
    auto* k = new TextBoxWidget(std::move(a), this);
    k->setObjectName(anahtar);
    kutular_.insert(anahtar, k);
    return k;
}

// Makes one button per colour and appends it to vurgular_ in the order of vurguRenkleri().
// vurgulariCiz pairs the two lists by position, so nothing else may be added to vurgular_.
QWidget* Ayarlar::vurguSecici()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("vurguRenkleri"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    for (const QString& renk : AyarKurallari::vurguRenkleri()) {
        auto* b = new QToolButton(w);
        // The first character is dropped and the rest lower-cased: "#A1B2C3" gives "vurgu_a1b2c3".
        b->setObjectName(QStringLiteral("vurgu_") + renk.mid(1).toLower());
        b->setToolTip(Kit::duzIpucu(renk));
        b->setAutoRaise(true);
        b->setIconSize(QSize(36, 36));
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QToolButton::clicked, this, [this, renk] { vurguSec(renk); });
        l->addWidget(b);
        vurgular_.append(b);
    }
    l->addStretch(1);
    return w;
}

// The colour is stored before the redraw, because vurgulariCiz compares each swatch with vurgu_.
void Ayarlar::vurguSec(const QString& renk)
{
    vurgu_ = renk;
    vurgulariCiz();
    degisti();
}

// Draws the swatches anew from vurgu_. The ring and the check mark are part of the icon, so the
// old choice and the new one both need a new picture, and the simplest way is to redo the whole
// row.
void Ayarlar::vurgulariCiz()
{
    const QStringList& renkler = AyarKurallari::vurguRenkleri();
    for (qsizetype i = 0; i < vurgular_.size(); ++i) {
        const bool secili = AyarKurallari::vurguSecili(renkler[i], vurgu_);
        vurgular_[i]->setIcon(vurguIkonu(AyarKurallari::_hex(renkler[i]), secili, devicePixelRatioF()));
        vurgular_[i]->setChecked(secili);
        vurgular_[i]->setProperty("secili", secili);
    }
}

// Keeps the subtitle and the fill button in step with the switch. It reads the switch and never
// sets it, so it can be called from the switch's own signal.
void Ayarlar::eFaturaYansit()
{
    const bool acik = eFatura_->isChecked();
    eFaturaAlt_->setText(AyarKurallari::eFaturaAltYazisi(acik));
    doldur_->setVisible(acik);
}

// Fills the page after a load, whether or not the server answered. vurgu_ and the switch are set
// before the calls that draw from them.
SayfaTabani::Durum Ayarlar::uygula(std::optional<AyarServis::Ayarlar> sunucu)
{
    // Set anew on each load, so a failed refresh blocks saving again even after an earlier one
    // succeeded.
    yuklendi_ = sunucu.has_value();
    // With no answer a default-constructed set goes in, and AyarServis::yerel supplies this
    // device's copy, which the message below tells the user about.
    const QHash<QString, QString> d = AyarKurallari::birlestir(sunucu.value_or(AyarServis::Ayarlar()), &AyarServis::yerel);
    // A key without a value gives an empty string, so the box is emptied and does not keep the
    // text of an earlier load.
    for (auto it = kutular_.cbegin(); it != kutular_.cend(); ++it) it.value()->setValue(d.value(it.key()));
    eFatura_->setChecked(AyarKurallari::eFaturaAcik(d.value(QString::fromLatin1(AyarKurallari::eFaturaKullanimi))));
    vurgu_ = d.value(QString::fromLatin1(AyarKurallari::vurguRengi));
    logo_->setMetin(d.value(QString::fromLatin1(AyarKurallari::firmaLogo)));
    altGorsel_->setMetin(d.value(QString::fromLatin1(AyarKurallari::altGorsel)));
    vurgulariCiz();
    // setChecked emits toggled only when the state changes; calling this directly covers a load
    // that leaves the switch as it was.
    eFaturaYansit();
    hatalariGoster(yuklendi_ ? QString()
                             : QStringLiteral("Ayarlar sunucudan alınamadı; gösterilenler bu cihazdaki kopyadır. "
                                              "Kaydetmek için sayfayı yenileyin (F5)."),
                   {});
    // Content is reported after a failure as well, because the local copy is there to be read.
    return Durum::Icerik;
}

// The reverse of uygula, under the same keys. A setting that is not a text box needs a line in
// both methods: missing here, it would be shown but never sent.
QHash<QString, QString> Ayarlar::degerler() const
{
    QHash<QString, QString> d;
    // Boxes need no lines of their own: one made by kutu is picked up here through kutular_.
    for (auto it = kutular_.cbegin(); it != kutular_.cend(); ++it) d.insert(it.key(), it.value()->text());
    d.insert(QString::fromLatin1(AyarKurallari::eFaturaKullanimi), eFatura_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    d.insert(QString::fromLatin1(AyarKurallari::firmaLogo), logo_->metin());
    d.insert(QString::fromLatin1(AyarKurallari::altGorsel), altGorsel_->metin());
    d.insert(QString::fromLatin1(AyarKurallari::vurguRengi), vurgu_);
    return d;
}

QCoro::Task<KayitSonucu> Ayarlar::kaydetIstegi()
{
    // The right is asked again at the save, apart from the disabled fields, which were set once
    // when the page was built. The refusal carries no text.
    if (!Yetkiler::yazar(u"ayarlar")) co_return KayitSonucu::basarisiz(QString());
    // The page may be showing this device's older copy. Sending it would put old values over the
    // server's, so the save stops before any request and says why.
    if (!yuklendi_) {
        const QString neden = QStringLiteral("Ayarlar sunucudan alınamadığı için kaydedilmedi: bu cihazdaki kopya sunucudakinin "
                                             "üzerine yazılmasın. Sayfayı yenileyip (F5) tekrar deneyin.");
        co_await ShowDialogs::instance().showAlert(neden, QStringLiteral("Uyarı"));
        co_return KayitSonucu::basarisiz(neden);
    }
    // Nothing of the page is touched after the request: it may be gone by then.
    const AyarServis::Sirali gonderilen = AyarKurallari::gonderilecek(degerler());
    const bool tamam = co_await AyarServis().siraliKaydet(gonderilen);
    if (!tamam) {
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Ayarlar kaydedilemedi!"), QStringLiteral("Uyarı"));
        // The user has just seen the alert, so the result itself brings no reason.
        co_return KayitSonucu::basarisiz(QString());
    }
    // The drawer's logo and the e-invoice pages of the menu follow the saved values.
    AyarBildirimi::instance().bildir();
    KayitSonucu s = KayitSonucu::basarili().bildirimle(QStringLiteral("Ayarlar kaydedildi (tüm cihazlarda geçerli)"));
    s.kapat = false;
    co_return s;
}

// Picks a file for one of the two picture fields and stores its bytes as base64, in the same form
// that setMetin gets from the loaded settings.
Kit::Gorev Ayarlar::gorselSec(bool logo)
{
    const std::optional<AcilanDosya> d =
        co_await DosyaAcma::ac(logo ? QStringLiteral("Logo seç") : QStringLiteral("Alt şerit görseli seç"),
                               QStringLiteral("Görseller (*.png *.jpg *.jpeg *.gif *.bmp *.webp);;Tüm dosyalar (*)"));
    // With no file returned, the present picture stays and the page is not marked as edited.
    if (!d) co_return;
    (logo ? logo_ : altGorsel_)->setMetin(QString::fromLatin1(d->icerik.toBase64()));
    // setMetin does not signal an edit, so a picked file has to be reported here.
    degisti();
}

// Fills company details from the e-invoice settings. The rules work on a copy of the box texts and
// return how many they filled; the boxes themselves are written afterwards.
Kit::Gorev Ayarlar::_eFaturadanDoldur()
{
    const auto [ayar, sifreVar] = co_await EFaturaServis().ayarGetir();
    // Without sifreVar the run ends here: no box changes and no message appears.
    if (!sifreVar) co_return;
    QHash<QString, QString> alanlar;
    // Read after the wait, so text typed while the answer was on its way is what the rules see.
    for (auto it = kutular_.cbegin(); it != kutular_.cend(); ++it) alanlar.insert(it.key(), it.value()->text());
    const int adet = AyarKurallari::_eFaturadanDoldur(alanlar, ayar);
    for (auto it = kutular_.cbegin(); it != kutular_.cend(); ++it) {
        // Boxes whose text the rules left alone are not written to, so just the filled ones are
        // set.
        if (alanlar.value(it.key()) != it.value()->text()) it.value()->setValue(alanlar.value(it.key()));
    }
    // With 0 filled the page is not marked as edited, and the message below takes the warning
    // colour in place of the success one.
    if (adet > 0) degisti();
    bildir(adet > 0 ? Tema::Palet::basariZemin : Tema::Palet::uyariZemin, AyarKurallari::doldurmaMesaji(adet));
}
