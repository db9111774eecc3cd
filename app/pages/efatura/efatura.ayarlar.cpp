/*
 * Reads the e-invoice settings from the server, builds the form from them once, saves what is
 * typed and runs the connection test. The constructor starts _yukle, which fills ayar_, test_ and
 * _sifreVar before formuKur turns them into fields. formuKur pairs each text box with its record
 * member in alanlar_, and _topla walks the same list to make the record that _kaydet sends. Until
 * a load succeeds there are no fields, so saving is refused and the test button stays off.
 */
#include "pages/efatura/efatura.ayarlar.h"

#include "library/belgeler/belge.pdf.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/efatura/servis.efatura.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/alan.cifti.h"
#include "library/widgets/textbox.widget.h"
#include "pages/efatura/efatura.ayar.kaydi.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The text fields of the record, in the order of the form.
struct Alan {
    // Latin-1 text that becomes the object name of the editor and, with "Kutusu" added, of its
    // box: "il" gives "il" and "ilKutusu".
    const char* anahtar;
    // Read as UTF-8, since the labels hold Turkish letters that a Latin-1 reading would garble.
    const char* etiket;
    // A member pointer, so the same code serves every text field: formuKur reads the loaded value
    // through it and _topla writes the typed one back through it.
    std::optional<QString> EntEFaturaAyar::*uye;
};
const Alan kHesap[] = {{"baseUrl", "API Adresi (BaseUrl)", &EntEFaturaAyar::baseUrl},
                       {"kullanici", "Kullanıcı Adı", &EntEFaturaAyar::kullanici}};
// Stands apart from kHesap because the password box is made between them and sits there in the
// form.
const Alan kEntegrator = {"entegrator", "Entegratör (B-Test / B-Canli)", &EntEFaturaAyar::entegrator};
const Alan kGonderen[] = {{"gonderenUnvan", "Ünvan", &EntEFaturaAyar::gonderenUnvan},
                          {"gonderenVkn", "VKN / TCKN", &EntEFaturaAyar::gonderenVkn},
                          {"gonderenAlias", "Gönderen Alias (e-Fatura)", &EntEFaturaAyar::gonderenAlias},
                          {"vergiDairesi", "Vergi Dairesi", &EntEFaturaAyar::vergiDairesi}};
const Alan kIlce = {"ilce", "İlçe", &EntEFaturaAyar::ilce};
const Alan kIl = {"il", "İl", &EntEFaturaAyar::il};
const Alan kIletisim[] = {{"email", "E-posta", &EntEFaturaAyar::email}, {"telefon", "Telefon", &EntEFaturaAyar::telefon}};
const Alan kSeri = {"seriOnEk", "e-Fatura Seri Ön Ek", &EntEFaturaAyar::seriOnEk};
const Alan kSeriArsiv = {"seriOnEkEArsiv", "e-Arşiv Seri Ön Ek", &EntEFaturaAyar::seriOnEkEArsiv};
const Alan kIban = {"iban", "IBAN (opsiyonel)", &EntEFaturaAyar::iban};
const Alan kAdres = {"adres", "Adres", &EntEFaturaAyar::adres};

}  // namespace

EFaturaAyarlar::EFaturaAyarlar(QWidget* parent) : DuzenlemeSayfasi(QStringLiteral("e-Fatura Ayarları"), parent)
{
    setObjectName(QStringLiteral("efaturaAyarlar"));
    testButonu_ = eylemEkle(QStringLiteral("wifi_tethering"), QStringLiteral("Bağlantıyı Test Et"), QStringLiteral("baglantiTesti"));
    testButonu_->setText(QStringLiteral("Bağlantıyı Test Et"));
    testButonu_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A text button: as wide as its text, not the square of an icon action.
    testButonu_->setMinimumWidth(testButonu_->sizeHint().width());
    testButonu_->setMaximumWidth(QWIDGETSIZE_MAX);
    testButonu_->setEnabled(false);
    connect(testButonu_, &QToolButton::clicked, this, [this] { _testEt(); });
    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("save"), Tema::Palet::birincil);
    setKaydedici([this] { return _kaydet(); });
    // The form is not built here but in _yukle, once the server has answered, so the widgets made
    // by formuKur can still be null when the constructor returns.
    _yukle();
}

void EFaturaAyarlar::yenile()
{
    // Reloads after a failed read only. A form that is already built is left alone, so a refresh
    // cannot disturb typed text.
    if (yuklenemedi_) _yukle();
}

Kit::Gorev EFaturaAyarlar::_yukle()
{
    // Cleared before the wait, so a yenile call during a running load starts no second one.
    yuklenemedi_ = false;
    durumGoster(Durum::Yukleniyor);
    testButonu_->setEnabled(false);
    const std::optional<std::pair<EntEFaturaAyar, bool>> okunan = co_await EFaturaServis().ayarOku();
    // Without the stored settings the form offers nothing to save: an empty record sent now
    // would overwrite them.
    if (!okunan) {
        yuklenemedi_ = true;
        durumGoster(Durum::Hata, QStringLiteral("e-Fatura ayarları alınamadı."));
        co_return;
    }
    ayar_ = okunan->first;
    // A record without the flag opens on the test environment, not on live sending.
    test_ = okunan->first.test.value_or(true);
    _sifreVar = okunan->second;
    formuKur();
    testButonu_->setEnabled(true);
    durumGoster(Durum::Icerik);
    // The fields came only now: the keyboard, still on the page or its route, goes to the first
    // one (not when the user took it elsewhere meanwhile).
    const QWidget* f = QApplication::focusWidget();
    if (!f || f == this || f->isAncestorOf(this))
        if (QWidget* ilk = ilkOdak()) ilk->setFocus(Qt::OtherFocusReason);
}

void EFaturaAyarlar::formuKur()
{
    // Runs once: a second pass would add every section again and list each member twice in
    // alanlar_. The fields are therefore filled only from the load that built them.
    if (kuruldu_) return;
    kuruldu_ = true;
    const auto kutu = [this](const Alan& a, int satir = 1) {
        auto* k = new TextBoxWidget({.value = (ayar_.*a.uye).value_or(QString()),
                                     .labelText = QString::fromUtf8(a.etiket),
                                     .minLines = satir,
                                     .maxLines = satir == 1 ? 1 : 2,
                                     .onChanged = [this](const QString&) { degisti(); }},
                                    this);
        k->setObjectName(QString::fromLatin1(a.anahtar) + QStringLiteral("Kutusu"));
        k->editor()->setObjectName(QString::fromLatin1(a.anahtar));
        // Being in alanlar_ is what gets a field saved by _topla and locked for readers below. The
        // password and the switch are not in it, so both places handle them by name.
        alanlar_.append({a.uye, k});
        return alan(QString::fromLatin1(a.anahtar), k);
    };

    QList<QWidget*> hesap;
    for (const Alan& a : kHesap) hesap << kutu(a);
    // The password is never filled in, never trimmed and never kept; its label says whether one
    // is stored.
    sifreEtiketi_ = new QLabel(_sifreVar ? QStringLiteral("Şifre (değiştirmek için doldurun)") : QStringLiteral("Şifre"));
    sifreEtiketi_->setObjectName(QStringLiteral("sifreEtiketi"));
    sifre_ = new TextBoxWidget({.label = sifreEtiketi_, .password = true, .onChanged = [this](const QString&) { degisti(); }}, this);
    sifre_->setObjectName(QStringLiteral("sifreKutusu"));
    sifre_->lineEdit()->setObjectName(QStringLiteral("sifre"));
    sifreEtiketiniKur();
    hesap << alan(QStringLiteral("sifre"), sifre_) << kutu(kEntegrator);
    testAnahtari_ = new QCheckBox(QStringLiteral("Test Ortamı"), this);
    testAnahtari_->setObjectName(QStringLiteral("test"));
    // Set before the connect: toggled would otherwise report the loaded value as a user's change
    // and reach testAltYazi_, which does not exist yet.
    testAnahtari_->setChecked(test_);
    connect(testAnahtari_, &QCheckBox::toggled, this, [this] {
        degisti();
        testAltYazisiniKur();
    });
    testAltYazi_ = new QLabel(this);
    testAltYazi_->setObjectName(QStringLiteral("testAltYazi"));
    testAltYazi_->setTextFormat(Qt::PlainText);
    Tema::uygula(testAltYazi_, Tema::MetinRolu::Ikincil);
    testAltYazisiniKur();
    hesap << testAnahtari_ << testAltYazi_;
    bolumEkle({.baslik = QStringLiteral("Bien Hesabı"), .ikon = Ikon::icon(QStringLiteral("cloud"), Tema::Palet::birincil, 18)}, hesap);

    QList<QWidget*> gonderen;
    for (const Alan& a : kGonderen) gonderen << kutu(a);
    gonderen << kutu(kAdres, 2);
    // Each pair is made left then right, the order Tab takes (a call's arguments are made in no
    // set order).
    QWidget* ilce = kutu(kIlce);
    QWidget* il = kutu(kIl);
    gonderen << new AlanCifti(ilce, il, {}, this);
    for (const Alan& a : kIletisim) gonderen << kutu(a);
    bolumEkle({.baslik = QStringLiteral("Gönderen Bilgileri"), .ikon = Ikon::icon(QStringLiteral("business"), Tema::Palet::birincil, 18)},
              gonderen);

    QWidget* seri = kutu(kSeri);
    QWidget* seriArsiv = kutu(kSeriArsiv);
    bolumEkle({.baslik = QStringLiteral("Belge / Ödeme"), .ikon = Ikon::icon(QStringLiteral("receipt_long"), Tema::Palet::birincil, 18)},
              {new AlanCifti(seri, seriArsiv, {}, this), kutu(kIban)});

    // Only those who may change invoicing save these settings; the others see them.
    if (!Yetkiler::yazar(u"fatura")) {
        // _kaydet asks for the same right again, so hiding the button is not the only thing that
        // stops a save. The connection test stays available to readers.
        kaydetButonu()->hide();
        for (const auto& [uye, k] : std::as_const(alanlar_)) k->setEnabled(false);
        sifre_->setEnabled(false);
        testAnahtari_->setEnabled(false);
    }
}

void EFaturaAyarlar::sifreEtiketiniKur()
{
    sifreEtiketi_->setText(_sifreVar ? QStringLiteral("Şifre (değiştirmek için doldurun)") : QStringLiteral("Şifre"));
    // The box leaves the label's room in its border: the label takes its new size first.
    sifreEtiketi_->adjustSize();
    sifre_->update();
}

void EFaturaAyarlar::testAltYazisiniKur()
{
    testAltYazi_->setText(testAnahtari_->isChecked() ? QStringLiteral("Bien test ortamı (deneme gönderimi)")
                                                     : QStringLiteral("Canlı ortam (gerçek gönderim)"));
}

EntEFaturaAyar EFaturaAyarlar::_topla() const
{
    // Starts from bos() and not from the loaded ayar_, so a stored value that has no field here is
    // not carried over. Needs a built form, which _kaydet checks first.
    EntEFaturaAyar a = EntEFaturaAyar::bos();
    for (const auto& [uye, k] : alanlar_) a.*uye = k->text();
    a.test = testAnahtari_->isChecked();
    return efaturaAyarKaydi(a);
}

QCoro::Task<KayitSonucu> EFaturaAyarlar::_kaydet()
{
    // The first two conditions mean there is no form to read: sifre_ and testAnahtari_ may be
    // null. The failure carries an empty text.
    if (yuklenemedi_ || !kuruldu_ || !Yetkiler::yazar(u"fatura")) co_return KayitSonucu::basarisiz(QString());
    const QString sifre = sifre_->text();  // as typed: blanks may belong to it
    const auto tamam = co_await Kit::sahipli(this, EFaturaServis().ayarKaydet(_topla(), sifre));
    // No result at all ends quietly and touches no member; a result of false is the failed save
    // that the user is told about.
    if (!tamam) co_return KayitSonucu::basarisiz(QString());
    if (!*tamam) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Kaydetme başarısız."));
        co_return KayitSonucu::basarisiz(QString());
    }
    // The next document reads the sender's data again.
    BelgePdf::ayarOnbellek().reset();
    // An empty password says nothing about the stored one, so a save can raise the flag here but
    // not lower it. The label is set after this because it reads the flag.
    if (!sifre.isEmpty()) _sifreVar = true;
    sifre_->lineEdit()->clear();
    sifreEtiketiniKur();
    bildir(Tema::Palet::basariZemin, QStringLiteral("e-Fatura ayarları kaydedildi."));
    KayitSonucu r = KayitSonucu::basarili();
    // A successful save leaves the page open, with the password box emptied for the next change.
    r.kapat = false;
    co_return r;
}

Kit::Gorev EFaturaAyarlar::_testEt()
{
    // One test at a time: the flag refuses a second start while the first still waits for its
    // answer.
    if (testEdiliyor_) co_return;
    testEdiliyor_ = true;
    testButonu_->setEnabled(false);
    // Takes no form values, so changes typed but not yet saved play no part in the test.
    const std::pair<bool, QString> cevap = co_await EFaturaServis().testBaglanti();
    testEdiliyor_ = false;
    testButonu_->setEnabled(true);
    if (cevap.first) bildir(Tema::Palet::basariZemin, QStringLiteral("Bağlantı başarılı: ") + cevap.second);
    else bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Bağlantı hatası: ") + cevap.second);
}
