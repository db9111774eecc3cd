/*
 * Shows the subscribing companies as cards, with dialogs to add, rename, freeze or reopen one. A
 * load ends in uygula(), which stores the answer, fills the model and has ustuYansit() refresh the
 * counts, the setup warning and the new-company button. _yeni() and _duzenle() are coroutines that
 * wait for their dialog and then reload the list in place; _yeni() also hands the server's answer
 * to the result dialog. Both editing dialogs check their fields, post them through sistemIstegi()
 * and wrap the save in korunanKayit(), because the dialog may be gone when the answer arrives.
 */
#include "pages/sistem/firma.yonetimi.h"

#include "library/istek/httpislemler.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/sunucu.adresi.h"
#include "library/kit/sag.alt.h"
#include "library/rapor/rapor.kit.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.renk.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/alan.cifti.h"
#include "library/widgets/textbox.widget.h"

#include <QApplication>
#include "library/widgets/anahtar.dugmesi.h"
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

namespace K = FirmaKurallari;

namespace {

// Makes a labelled text box whose object name is `ad`. `degisti` becomes the box's onChanged; left
// empty, changes are not reported.
TextBoxWidget* firmaKutusu(const QString& ad, const QString& etiket, QWidget* parent, std::optional<QString> ipucu = {},
                           std::function<void(const QString&)> degisti = {})
{
    TextBoxAyarlari a;
    a.labelText = etiket;
    a.hintText = std::move(ipucu);
    a.onChanged = std::move(degisti);
    auto* k = new TextBoxWidget(std::move(a), parent);
    k->setObjectName(ad);
    return k;
}

// Typing admits a–z, A–Z, 0–9 and "-" only and turns the text to lower case, at most 30.
class KodDogrulayici : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text instead of refusing it, so a pasted "ABC Ltd." becomes "abcltd" and the
    // cursor moves from 8 back to 6, the new end. It answers Acceptable even for an unfinished
    // code such as "abc-"; the full check is denetle()'s, at saving.
    State validate(QString& metin, int& konum) const override
    {
        const QString suzulmus = K::kodSuz(metin);
        if (suzulmus != metin) {
            konum = std::min<int>(konum, int(suzulmus.size()));
            metin = suzulmus;
        }
        return Acceptable;
    }
};

// Both parameters are taken by value: they then live in the coroutine's frame, and callers may
// pass temporaries that are gone before the answer comes.
QCoro::Task<HttpSonuc> sistemIstegi(QString yol, FormAlanlari form)
{
    co_return co_await HttpIslemler::instance().httpMtd(yol, form);
}

// A dialog's guarded save as the form's saver: an answer that comes after the dialog went
// away is not applied, and nothing of the dialog is touched then.
QCoro::Task<KayitSonucu> korunanKayit(Kit::Is<KayitSonucu> is)
{
    std::optional<KayitSonucu> s = co_await Kit::bekle(std::move(is));
    // No result means the dialog is gone: report a failure with no text, as there is nothing left
    // to show it in.
    if (!s) co_return KayitSonucu::basarisiz(QString());
    co_return std::move(*s);
}

}  // namespace

// --- the page

FirmaYonetimi::FirmaYonetimi(QWidget* parent)
    : ListeSayfasi<Firma>(QStringLiteral("Firma Yönetimi"), [](const Firma& f) { return qint64(qHash(f.kod)); }, parent),
      alanAdi_(SunucuAyarlari::alanAdi())
{
    // The base gets each record's key from the hash of its code and not from its name, so a
    // renamed company keeps its key over a reload.
    setObjectName(QStringLiteral("firmaYonetimi"));

    auto* ust = new QWidget(this);
    auto* ul = new QVBoxLayout(ust);
    ul->setContentsMargins(16, 12, 16, 4);
    ul->setSpacing(10);
    auto* baslik = new QHBoxLayout;
    baslik->setSpacing(10);
    auto* ikon = new QLabel(ust);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("domain"), Tema::Palet::birincil, 26, devicePixelRatioF()));
    baslik->addWidget(ikon);
    baslik->addWidget(Tema::duzYazi(QStringLiteral("Firma yönetimi"), Tema::MetinRolu::SayfaBasligi, ust), 1);
    baslik->addWidget(eylemSatiri());
    ul->addLayout(baslik);
    ul->addWidget(Tema::duzYazi(QStringLiteral("Hizmete abone firmalar burada açılır, yeniden adlandırılır, dondurulur ya da yeniden "
                                             "açılır. Bu ekranı yalnız sistem yöneticisi görür."),
                              Tema::MetinRolu::Ikincil, ust));
    kurulum_ = new RaporNot(QStringLiteral("Yeni firma açabilmek için sunucunun \"appsettings.json\" dosyasında \"Sistem\" altında "
                                           "\"SqlBaglanti\" tanımlanmalı: veritabanı oluşturma yetkisi olan bir SQL kullanıcısının "
                                           "bağlantısı."),
                            true, ust);
    kurulum_->setObjectName(QStringLiteral("kurulumUyarisi"));
    // Stays hidden until a load has ended; ustuYansit() decides from then on, so the warning does
    // not flash up before the server has answered.
    kurulum_->hide();
    ul->addWidget(kurulum_);
    OzetDuzeni d;
    d.birim = 150;
    d.enFazla = 3;
    d.degerUstte = true;
    d.yukseklik = 76;
    // Made empty; ustuYansit() fills in the cards.
    ozet_ = new RaporOzet(d, {}, ust);
    ul->addWidget(ozet_);
    ustDuzen()->insertWidget(0, ust);
    aramaKutusu()->setPlaceholderText(QStringLiteral("Firma kodu ya da adı"));

    // Builds a company's card. alanAdi_ is read through `this` when a card is built, so a domain
    // brought by a later load is used without setting this function again.
    kartlar([this](const Firma& f) {
        // Made on the first call, when the application is already running, and shared by the cards
        // after that.
        static const QIcon ikon = Ikon::icon(QStringLiteral("domain"), Tema::Palet::birincil, 20);
        // A company without a name is headed by its code, so no card has an empty title.
        KartGorunumu g{.ikon = ikon, .baslik = f.ad.isEmpty() ? f.kod : f.ad,
                       .altYazi = K::kartAdresi(f, alanAdi_) + QLatin1Char('\n') + K::kartSayilari(f)};
        // The two badges are independent of each other, and a company with neither gets an empty
        // list.
        QList<ListeKartSagOge> rozetler;
        if (f.buFirma) rozetler.append({.ikon = {}, .metin = QStringLiteral("Bu firma"), .renk = Tema::Palet::birincil});
        if (!f.aktif) rozetler.append({.ikon = {}, .metin = QStringLiteral("Donduruldu"), .renk = Tema::Palet::koyuMetin});
        g.sagOgeler = rozetler;
        // A frozen company stands back: its whole card faded.
        if (!f.aktif) {
            g.ikonRengi = Tema::Palet::soluk;
            g.soluk = true;
        }
        return g;
    });
    // Code and name are joined so that one search text covers both.
    setAramaMetni([](const Firma& f) { return f.kod + QLatin1Char(' ') + f.ad; });
    setAramaBosMetni(QStringLiteral("Aramaya uyan firma yok"));
    setBosGorunum(QStringLiteral("Firma yok"), QStringLiteral("domain"));
    acildi = [this](const Firma& f) { _duzenle(f); };
    // The first function makes the request and reads the answer, the second applies it to the
    // page. A failed request and an answer that is not an object both arrive at uygula() as no
    // list.
    SayfaTabani::yukleyici(
        [] {
            // The inner lambda captures nothing and gets the request as a parameter on purpose.
            // The lambda object is a temporary that is gone once the call returns its task;
            // parameters move into the coroutine's frame, while captures would dangle after the
            // first suspension.
            return [](QCoro::Task<HttpSonuc> t) -> QCoro::Task<std::optional<FirmaListesi>> {
                const HttpSonuc s = co_await std::move(t);
                if (!s.basarili()) co_return std::nullopt;
                co_return FirmaListesi::oku(s.veri());
            }(sistemIstegi(QStringLiteral("/Sistem/FirmaListesi"), FormAlanlari{{QStringLiteral("x"), QStringLiteral("1")}}));
        },
        [this](std::optional<FirmaListesi> l) { return uygula(std::move(l)); });

    yeni_ = new QPushButton(Ikon::icon(QStringLiteral("domain_add"), Qt::white, 22), QStringLiteral("Yeni Firma"), this);
    yeni_->setObjectName(QStringLiteral("yeniFirma"));
    yeni_->setProperty("rol", QStringLiteral("fab"));
    yeni_->setIconSize(QSize(22, 22));
    yeni_->setCursor(Qt::PointingHandCursor);
    Kit::sagAltta(yeni_, this);
    connect(yeni_, &QPushButton::clicked, this, [this] { _yeni(); });
    // Comes last because it uses ozet_, kurulum_ and yeni_, which must all exist by now. Before
    // the first load it shows counts of 0.
    ustuYansit();
}

// Applies a load's result and tells the base which view to show. Without a list only the flag and
// the header are refreshed.
SayfaTabani::Durum FirmaYonetimi::uygula(std::optional<FirmaListesi> l)
{
    // A failed list keeps what was shown before.
    if (l) {
        // An answer without a domain leaves the current one, which started as the one from the
        // server settings.
        if (l->alanAdi) alanAdi_ = *l->alanAdi;
        kurulumHazir_ = l->kurulumHazir;
        firmalar_ = std::move(l->firmalar);
        // Copied, not moved: ustuYansit() counts from firmalar_ right after this. The model comes
        // after alanAdi_, so cards built from the new records already find the new domain.
        model()->setKayitlar(firmalar_);
    }
    // Set after a failed load too: it records that a load has ended, not that it succeeded.
    yuklendiMi_ = true;
    ustuYansit();
    // Judged by the model's rows, so a failed reload over an already filled list still shows the
    // cards.
    return model()->rowCount() == 0 ? Durum::Bos : Durum::Icerik;
}

// Brings the header and the button in line with the members. Frozen is the rest of the total: 12
// companies with 9 active give 3. The warning and the button follow the same flag: when no new
// database can be made, the button is off and the warning explains why.
void FirmaYonetimi::ustuYansit()
{
    const auto aktif = std::count_if(firmalar_.begin(), firmalar_.end(), [](const Firma& f) { return f.aktif; });
    ozet_->setKartlar({{QStringLiteral("Firma"), QString::number(firmalar_.size()), {}, QStringLiteral("domain"), RaporRenk::lacivert},
                       {QStringLiteral("Aktif"), QString::number(aktif), {}, QStringLiteral("check_circle"), RaporRenk::olumlu},
                       {QStringLiteral("Dondurulmuş"), QString::number(firmalar_.size() - aktif), {}, QStringLiteral("ac_unit"),
                        Tema::Palet::koyuMetin}});
    kurulum_->setVisible(yuklendiMi_ && !kurulumHazir_);
    yeni_->setEnabled(kurulumHazir_);
}

// The edit dialog at about 500 wide on a desktop window (a dialog of a fixed width is sized to its
// scrolling form's hint, which leaves the name field half shown and the switch out of sight), and
// tall enough for the name, the switch and its explanation above the buttons down to 1000 x 700.
constexpr Kit::DialogBoyutu kDuzenleBoyutu{.height = 6.0, .width = 3.3};

// Runs the whole course of adding a company: the form, the reload, then the result. Leaving the
// form without saving ends it at the first check, with no reload.
Kit::Gorev FirmaYonetimi::_yeni()
{
    // The same condition that enables the button, checked again before a dialog is built.
    if (!kurulumHazir_) co_return;
    // The dialog's value is the server's answer as JSON text, written by
    // YeniFirmaDialog::_kaydet(). A click outside must not close it, as a long form would be lost.
    const std::optional<QString> cevap = co_await Kit::dialogAc<QString>(new YeniFirmaDialog(alanAdi_), Kit::DialogBoyutu{.height = 12.0, .width = 5.0, .disaridanKapanir = false});
    if (!cevap) co_return;
    yerindeYukle();  // behind the result
    const auto el = JsonBelge::parse(cevap->toUtf8());
    // The reload was started without waiting for it and before this check: the company exists by
    // now, so an unreadable answer costs the result dialog but not the refreshed list.
    if (!el) co_return;
    co_await Kit::dialogAc<bool>(new FirmaSonucDialog(*el), Kit::DialogBoyutu{.genislik = 480});
}

// The company is taken by value, since the reload may replace the list's records while this
// coroutine is suspended.
Kit::Gorev FirmaYonetimi::_duzenle(Firma firma)
{
    const std::optional<bool> kaydedildi = co_await Kit::dialogAc<bool>(new FirmaDuzenleDialog(firma), kDuzenleBoyutu);
    // Tests whether there is a value, not what it is: any saved result reloads, a dismissed dialog
    // does not.
    if (kaydedildi) yerindeYukle();
}

Kit::Gorev FirmaYonetimi::yerindeYukle()
{
    // The reload after a dialog keeps the cards on screen, so the keyboard goes back to the card it
    // came from; other loads still show the progress.
    setIcerikteYukle(true);
    // Waited for, so the in-place mode lasts until the load has ended; resetting it earlier would
    // bring the progress view back in the middle of the load.
    co_await yukle();
    setIcerikteYukle(false);
}

// --- the new-company dialog

YeniFirmaDialog::YeniFirmaDialog(QString alanAdi, QWidget* parent) : DuzenlemeSayfasi(QStringLiteral("Yeni Firma"), parent), alanAdi_(std::move(alanAdi))
{
    // Builds the form from top to bottom. Some parts refer to one another: the name box's handler
    // uses kod_, made after it, which works because that handler runs on a change of the name and
    // the name is not set here.
    setObjectName(QStringLiteral("yeniFirmaDialog"));
    ad_ = firmaKutusu(QStringLiteral("firmaAdi"), QStringLiteral("Firma adı (ünvan)"), this, QStringLiteral("ör. ABC Makine Ltd. Şti."),
                      [this](const QString& t) {
                          // Until the code is typed by hand, it follows the name.
                          if (!elle_) kod_->setValue(K::_kodOner(t));
                      });

    auto* sonek = new QLabel(QStringLiteral(".") + alanAdi_, this);
    sonek->setObjectName(QStringLiteral("kodSoneki"));
    // Plain text keeps a domain that came from the server from being read as rich text.
    sonek->setTextFormat(Qt::PlainText);
    Tema::uygula(sonek, Tema::MetinRolu::Ikincil);
    TextBoxAyarlari ka;
    ka.labelText = QStringLiteral("Firma kodu");
    ka.suffixIcon = sonek;
    // Ends the following of the name, and nothing in this dialog turns it back on, not even
    // clearing the code. The following depends on setValue() not calling onChanged: if it did, the
    // first suggested code would already count as typed by hand.
    ka.onChanged = [this](const QString&) { elle_ = true; };
    kod_ = new TextBoxWidget(std::move(ka), this);
    kod_->setObjectName(QStringLiteral("firmaKodu"));
    kod_->lineEdit()->setValidator(new KodDogrulayici(kod_->lineEdit()));
    // The same limit kodSuz() cuts to, so the box, the validator and the counter agree.
    kod_->lineEdit()->setMaxLength(K::kodEnFazla);
    auto* kodAlt = new QWidget(this);
    auto* kal = new QHBoxLayout(kodAlt);
    kal->setContentsMargins(4, 0, 4, 0);
    kal->addWidget(Tema::duzYazi(QStringLiteral("Web adresi ve uygulama girişindeki firma kodu. Sonradan değişmez."), Tema::MetinRolu::Ikincil, kodAlt), 1);
    kodSayaci_ = Tema::duzYazi(QStringLiteral("0/%1").arg(K::kodEnFazla), Tema::MetinRolu::Ikincil, kodAlt);
    kodSayaci_->setObjectName(QStringLiteral("kodSayaci"));
    kodSayaci_->setWordWrap(false);
    kal->addWidget(kodSayaci_, 0, Qt::AlignRight | Qt::AlignTop);
    // textChanged also reports texts set by the program, so the counter is right for a code
    // suggested from the name as well as for a typed one.
    connect(kod_->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& t) { kodSayaci_->setText(QStringLiteral("%1/%2").arg(t.size()).arg(K::kodEnFazla)); });

    email_ = firmaKutusu(QStringLiteral("email"), QStringLiteral("E-posta"), this);
    telefon_ = firmaKutusu(QStringLiteral("telefon"), QStringLiteral("Telefon"), this);
    yonetici_ = firmaKutusu(QStringLiteral("yoneticiAdSoyad"), QStringLiteral("Adı soyadı"), this, QStringLiteral("ör. Ayşe Yılmaz"));
    kullanici_ = firmaKutusu(QStringLiteral("kullaniciAdi"), QStringLiteral("Kullanıcı adı"), this);
    // A starting value the user may change; denetle() refuses an empty one.
    kullanici_->setValue(QStringLiteral("admin"));

    auto* sifreDugmeleri = new QWidget(this);
    auto* sdl = new QHBoxLayout(sifreDugmeleri);
    sdl->setContentsMargins(0, 0, 0, 0);
    sdl->setSpacing(0);
    goster_ = new QToolButton(sifreDugmeleri);
    goster_->setObjectName(QStringLiteral("sifreGoster"));
    goster_->setAutoRaise(true);
    goster_->setCursor(Qt::PointingHandCursor);
    // Flips the state kept in gizli_, the one place the eye button reads it from.
    connect(goster_, &QToolButton::clicked, this, [this] { sifreGizle(!gizli_); });
    uret_ = new QToolButton(sifreDugmeleri);
    uret_->setObjectName(QStringLiteral("sifreUret"));
    uret_->setAutoRaise(true);
    uret_->setIcon(Ikon::icon(QStringLiteral("casino"), Tema::Palet::birincil, 20));
    uret_->setToolTip(QStringLiteral("Güçlü şifre üret"));
    uret_->setCursor(Qt::PointingHandCursor);
    connect(uret_, &QToolButton::clicked, this, [this] { _sifreUret(); });
    sdl->addWidget(goster_);
    sdl->addWidget(uret_);
    TextBoxAyarlari sa;
    sa.labelText = QStringLiteral("Şifre");
    sa.password = true;
    // A single suffix widget holds both buttons, as the box takes one.
    sa.suffixIcon = sifreDugmeleri;
    sifre_ = new TextBoxWidget(std::move(sa), this);
    sifre_->setObjectName(QStringLiteral("sifre"));
    // The eye and the dice were made before the box they sit in: Tab reaches them after it.
    QWidget::setTabOrder(sifre_->lineEdit(), goster_);
    QWidget::setTabOrder(goster_, uret_);

    eFatura_ = new AnahtarDugmesi(QStringLiteral("e-Fatura kullanıyor"), this);
    eFatura_->setObjectName(QStringLiteral("eFatura"));
    eFatura_->setCursor(Qt::PointingHandCursor);

    bekleme_ = new QWidget(this);
    bekleme_->setObjectName(QStringLiteral("kurulumSuruyor"));
    auto* bl = new QVBoxLayout(bekleme_);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* cubuk = new QProgressBar(bekleme_);
    // A range of 0 to 0 makes Qt show a busy bar: how far the server has got is not known.
    cubuk->setRange(0, 0);
    cubuk->setTextVisible(false);
    cubuk->setMaximumHeight(4);
    bl->addWidget(cubuk);
    bl->addWidget(Tema::duzYazi(QStringLiteral("Veritabanı oluşturuluyor ve hazırlanıyor… (birkaç saniye — 1 dakika)"), Tema::MetinRolu::Ikincil, bekleme_));
    // mesgulKur() shows it for as long as the request runs.
    bekleme_->hide();

    auto* yoneticiBasligi = Tema::duzYazi(QStringLiteral("İlk yönetici kullanıcı"), Tema::MetinRolu::KartBasligi, this);
    bolumEkle({},
              {alan(QStringLiteral("firmaAdi"), ad_), alan(QStringLiteral("firmaKodu"), kod_), kodAlt,
               new AlanCifti(alan(QStringLiteral("email"), email_), alan(QStringLiteral("telefon"), telefon_), {}, this), yoneticiBasligi,
               alan(QStringLiteral("yoneticiAdSoyad"), yonetici_),
               new AlanCifti(alan(QStringLiteral("kullaniciAdi"), kullanici_), alan(QStringLiteral("sifre"), sifre_), {}, this), eFatura_,
               Tema::duzYazi(QStringLiteral("Kapalıysa e-Fatura menüleri gizlenir; firma sonradan Ayarlar'dan açabilir."),
                           Tema::MetinRolu::Aciklama, this),
               bekleme_});
    kaydetButonunuKur(QStringLiteral("Firmayı oluştur"), QStringLiteral("rocket_launch"), Tema::Palet::birincil);
    // The saver goes through korunanKayit(), because making a database may take up to a minute and
    // the dialog may be closed before that.
    setKaydedici([this] { return korunanKayit(_kaydet()); });
    iptalButonu()->setText(QStringLiteral("Vazgeç"));
    // Much is typed here: a tap beside the dialog leaves it open (as the page opens it), and
    // "Vazgeç", Escape or the window's close ask before it is thrown away.
    setAyrilmaKorumasi(true);
    // textEdited reports the user's typing and not setValue(), so a code filled in from the name
    // does not mark the form as changed by itself.
    for (TextBoxWidget* t : {ad_, kod_, email_, telefon_, yonetici_, sifre_})
        connect(t->lineEdit(), &QLineEdit::textEdited, this, [this] { degisti(); });
    // Sets the echo mode, icon and tooltip together for the first time; the password box and the
    // eye button must both exist.
    sifreGizle(true);
}

QWidget* YeniFirmaDialog::ilkOdak() const
{
    return ad_->lineEdit();
}

// Keeps the flag, the echo mode and the button in step, so the password's visibility should be
// changed through here. Icon and tooltip name what a click will do, not the present state: while
// hidden they offer "Göster".
void YeniFirmaDialog::sifreGizle(bool gizli)
{
    gizli_ = gizli;
    sifre_->lineEdit()->setEchoMode(gizli ? QLineEdit::Password : QLineEdit::Normal);
    goster_->setIcon(Ikon::icon(gizli ? QStringLiteral("visibility") : QStringLiteral("visibility_off"), Tema::Palet::birincil, 20));
    goster_->setToolTip(gizli ? QStringLiteral("Göster") : QStringLiteral("Gizle"));
}

void YeniFirmaDialog::_sifreUret()
{
    // A password replaced during a save would differ from the one already sent.
    if (mesgul_) return;
    // The K:: matters: without it the name would find this method and call itself without end.
    sifre_->setValue(K::_sifreUret());
    // Shown at once so it can be read and noted: neither the result dialog's text nor the copied
    // text contains it.
    sifreGizle(false);
}

// Takes the fields as typed; trimming and lowering are left to denetle() and alanlar(). The
// designated initialisers must keep the order in which YeniFirma declares its members.
K::YeniFirma YeniFirmaDialog::bilgiler() const
{
    return K::YeniFirma{.ad = ad_->text(), .kod = kod_->text(), .email = email_->text(), .telefon = telefon_->text(),
                        .yoneticiAdSoyad = yonetici_->text(), .kullaniciAdi = kullanici_->text(), .sifre = sifre_->text(),
                        .eFatura = eFatura_->isChecked()};
}

// Locks or frees the form around the request. The flag is kept besides the disabled widgets
// because _sifreUret() asks for it.
void YeniFirmaDialog::mesgulKur(bool on)
{
    mesgul_ = on;
    for (QWidget* w : std::initializer_list<QWidget*>{ad_, kod_, email_, telefon_, yonetici_, kullanici_, sifre_, eFatura_, uret_})
        w->setEnabled(!on);
    bekleme_->setVisible(on);
}

// Checks, sends, and gives the answer back as the dialog's result. The fields are read once,
// before the first suspension, so what was checked is exactly what is sent.
Kit::Is<KayitSonucu> YeniFirmaDialog::_kaydet()
{
    const K::YeniFirma f = bilgiler();
    // Returns before the form is locked, so a failed check leaves it ready for correction.
    if (const std::optional<QString> hata = f.denetle()) co_return KayitSonucu::basarisiz(*hata);
    mesgulKur(true);
    const HttpSonuc s = co_await sistemIstegi(QStringLiteral("/Sistem/FirmaOlustur"), f.alanlar());
    // Comes before the answer is looked at, so that a failure also gives the form back.
    mesgulKur(false);
    // An answer that is not an object counts as a failure too, since the result dialog reads its
    // members by name.
    if (!s.basarili() || !s.veri().isObject()) co_return KayitSonucu::basarisiz(QString());
    // Written back to text because this dialog's value is a QString; _yeni() parses it again.
    co_return KayitSonucu::basarili(QString::fromUtf8(s.veri().yaz()));
}

// --- the edit dialog

FirmaDuzenleDialog::FirmaDuzenleDialog(Firma firma, QWidget* parent) : DuzenlemeSayfasi(firma.kod, parent), firma_(std::move(firma))
{
    // The base takes its title from firma.kod before the record is moved into firma_; bases are
    // initialised ahead of members, so the code is still there to read.
    setObjectName(QStringLiteral("firmaDuzenleDialog"));
    ad_ = firmaKutusu(QStringLiteral("firmaAdi"), QStringLiteral("Firma adı"), this, {}, [this](const QString&) { degisti(); });
    ad_->setValue(firma_.ad);
    aktif_ = new AnahtarDugmesi(QStringLiteral("Aktif"), this);
    aktif_->setObjectName(QStringLiteral("aktif"));
    // Set before toggled is connected below, so the starting state does not count as a change.
    aktif_->setChecked(firma_.aktif);
    aktif_->setCursor(Qt::PointingHandCursor);
    // The company one is signed in to cannot be frozen.
    aktif_->setEnabled(!firma_.buFirma);
    connect(aktif_, &AnahtarDugmesi::toggled, this, [this] { degisti(); });
    auto* alt = Tema::duzYazi(firma_.buFirma ? QStringLiteral("Şu an girdiğiniz firma dondurulamaz.")
                                           : QStringLiteral("Kapatılırsa (dondurulursa) kullanıcılar giriş yapamaz; veriler korunur."),
                            Tema::MetinRolu::Aciklama, this);
    alt->setObjectName(QStringLiteral("aktifAciklama"));
    bolumEkle({}, {alan(QStringLiteral("firmaAdi"), ad_), aktif_, alt});
    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("check"), Tema::Palet::birincil);
    setKaydedici([this] { return korunanKayit(_kaydet()); });
    iptalButonu()->setText(QStringLiteral("Vazgeç"));
}

// Checks the name, asks before freezing, then sends. Each way out before the request returns a
// failure, so nothing reaches the server and _duzenle() has no saved value to reload for.
Kit::Is<KayitSonucu> FirmaDuzenleDialog::_kaydet()
{
    const QString ad = ad_->text().trimmed();
    // An empty name would leave the company without one on the server.
    if (ad.isEmpty()) {
        // Keyed by the name the field was given in the constructor's alan() call; the two must
        // stay the same for the message to find its field.
        QHash<QString, QString> alanlar;
        alanlar.insert(QStringLiteral("firmaAdi"), QStringLiteral("Firma adını yazın."));
        co_return KayitSonucu::basarisiz(QString(), alanlar);
    }
    // The company one is signed in to is sent as active whatever the switch says, so the rule does
    // not rest on the disabled switch alone.
    const bool aktif = aktif_->isChecked() || firma_.buFirma;
    // Asks only when an active company is about to be frozen. Renaming one that is already frozen,
    // or opening it again, needs no question.
    if (!aktif && firma_.aktif) {
        const bool evet = co_await ShowDialogs::instance().showOnay(
            firma_.ad + QStringLiteral(" dondurulsun mu?"),
            QStringLiteral("Firmanın tüm kullanıcıları sisteme giremez. Veriler silinmez; tekrar açabilirsiniz."), QStringLiteral("Dondur"),
            true);
        // Declining also holds back a changed name, as both would go out in the same request.
        if (!evet) co_return KayitSonucu::basarisiz(QString());
    }
    FormAlanlari form;
    // The code tells the server which company is meant and is taken from the record; the dialog
    // offers no way to change it.
    form.ekle(QStringLiteral("kod"), firma_.kod).ekle(QStringLiteral("ad"), ad).ekle(QStringLiteral("aktif"), aktif ? QStringLiteral("1") : QStringLiteral("0"));
    const HttpSonuc s = co_await sistemIstegi(QStringLiteral("/Sistem/FirmaGuncelle"), form);
    if (!s.basarili()) co_return KayitSonucu::basarisiz(QString());
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, ad + QStringLiteral(" güncellendi."));
    // The value is what makes _duzenle() reload the list.
    co_return KayitSonucu::basarili(true);
}

// --- the result dialog

FirmaSonucDialog::FirmaSonucDialog(const JsonEl& cevap, QWidget* parent) : SayfaTabani(K::sonucBasligi(cevap), parent)
{
    // Lays out the server's answer as title, text and two buttons. The texts are made here once,
    // and `cevap` is not kept.
    setObjectName(QStringLiteral("firmaSonucDialog"));
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(24, 16, 24, 16);
    l->setSpacing(12);
    auto* ikon = new QLabel(w);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("check_circle"), Tema::Palet::basari, 56, devicePixelRatioF()));
    l->addWidget(ikon, 0, Qt::AlignHCenter);
    auto* baslik = Tema::duzYazi(K::sonucBasligi(cevap), Tema::MetinRolu::DialogBasligi, w);
    baslik->setAlignment(Qt::AlignHCenter);
    l->addWidget(baslik);
    auto* metin = Tema::duzYazi(K::sonucMetni(cevap), Tema::MetinRolu::Govde, w);
    metin->setObjectName(QStringLiteral("sonucMetni"));
    // Lets the address or the code be selected singly, by mouse or keyboard, besides the button
    // that copies them together.
    metin->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    l->addWidget(metin);
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    auto* kopyala = new QPushButton(Ikon::icon(QStringLiteral("content_copy"), Tema::Palet::birincil, 18), QStringLiteral("Bilgileri kopyala"), w);
    kopyala->setObjectName(QStringLiteral("bilgileriKopyala"));
    kopyala->setProperty("rol", QStringLiteral("text"));
    // Built now and captured by value: `cevap` is a reference the caller owns, and a click may
    // come long after this constructor has returned.
    const QString kopya = K::kopyaMetni(cevap);
    connect(kopyala, &QPushButton::clicked, this, [this, kopya] {
        QApplication::clipboard()->setText(kopya);
        bildir(Tema::Palet::basariZemin, QStringLiteral("Bilgiler kopyalandı (şifre hariç)."));
    });
    satir->addWidget(kopyala);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), w);
    tamam->setObjectName(QStringLiteral("tamam"));
    tamam->setDefault(true);
    // _yeni() waits for this dialog but does not look at its value, so closing it another way
    // changes nothing.
    connect(tamam, &QPushButton::clicked, this, [this] { kapat(true); });
    satir->addWidget(tamam);
    l->addLayout(satir);
    setIcerik(w);
}
