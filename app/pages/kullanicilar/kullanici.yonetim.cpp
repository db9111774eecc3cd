/*
 * Edits one user in kullanici_, the page's own record. Each text box writes its changes there
 * through a callback, the permission editor replaces its JSON there, and kaydetIstegi() checks the
 * record and sends it. Two separate rights apply: KullaniciKurallari::kaydedebilir() decides
 * whether the form takes input and saves, Yetkiler::tam() whether the permission and session
 * actions are offered.
 */
#include "pages/kullanicilar/kullanici.yonetim.h"

#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/kullanici/servis.kullanici.h"
#include "library/servisler/oturum/servis.oturum.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/textbox.widget.h"
#include "pages/kullanicilar/kullanici.kurallari.h"
#include "pages/kullanicilar/kullanici.yetki.widget.h"

#include <QPushButton>
#include <QToolButton>

namespace {

// Used when the caller passes no user, so that the rest of the page works on a plain record and
// not on an optional.
EntKullanici yeniKayit()
{
    EntKullanici k;
    k.id = 0;
    return k;
}

}  // namespace

// The base class is built first, so the title comes from the parameter, not from kullanici_. That
// is also why the parameter is copied into the member and not moved before use.
KullaniciYonetim::KullaniciYonetim(std::optional<EntKullanici> kullanici, QWidget* parent)
    : DuzenlemeSayfasi(KullaniciKurallari::editorBasligi(kullanici), parent), kullanici_(kullanici.value_or(yeniKayit()))
{
    setObjectName(QStringLiteral("kullaniciYonetim"));
    auto* ad = kutu(QStringLiteral("adiSoyadi"), QStringLiteral("Adı Soyadı"), kullanici_.adiSoyadi, false,
                          [this](const QString& t) { kullanici_.adiSoyadi = t; });
    auto* kad = kutu(QStringLiteral("kullaniciAdi"), QStringLiteral("Kullanıcı Adı"), kullanici_.kullaniciAdi, false,
                           [this](const QString& t) { kullanici_.kullaniciAdi = t; });
    auto* sifre = kutu(QStringLiteral("kullaniciSifre"), KullaniciKurallari::sifreEtiketi(kullanici_), kullanici_.kullaniciSifre,
                             true, [this](const QString& t) { kullanici_.kullaniciSifre = t; });
    bolumEkle({.baslik = QStringLiteral("Kullanıcı Bilgileri"), .ikon = Ikon::icon(QStringLiteral("person"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("adiSoyadi"), ad), alan(QStringLiteral("kullaniciAdi"), kad),
               alan(QStringLiteral("kullaniciSifre"), sifre)});
    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("check"), Tema::Palet::birincil);
    // The record is read when the save runs, so it holds whatever the boxes and the permission
    // editor have written by then.
    setKaydedici([this] { return kaydetIstegi(); });
    // The server decides; the form only offers the save to those who may write users. The others
    // read the user: no field takes input, and Enter saves nothing.
    if (!KullaniciKurallari::kaydedebilir()) {
        setSaltOkunur(true);
        for (TextBoxWidget* k : {ad, kad, sifre}) k->setEnabled(false);
    }
    // The permissions are the page's own, bound to no record field: a change of them alone asks
    // before it is dropped too (typing asks by itself).
    else setAyrilmaKorumasi(true);
    // A user opened to look at is not written again by a stray Enter.
    setEnterDegisince(!_yeni());

    if (Yetkiler::tam()) {
        // Closing sessions is offered for an existing user only; permissions can be set for a new
        // one too and go out with its first save.
        if (!_yeni()) {
            QToolButton* kapat = eylemEkle(QStringLiteral("logout"), QStringLiteral("Tüm oturumlarını kapat"), QStringLiteral("oturumlariKapat"));
            connect(kapat, &QToolButton::clicked, this, [this] { _oturumlariKapat(); });
        }
        QToolButton* yetki = eylemEkle(QStringLiteral("admin_panel_settings"), QStringLiteral("Yetkiler"), QStringLiteral("yetkiler"));
        connect(yetki, &QToolButton::clicked, this, [this] { yetkiDuzenle(); });
    }
}

bool KullaniciYonetim::_yeni() const
{
    return KullaniciKurallari::yeni(kullanici_);
}

// A missing value is shown as empty text. The callbacks passed as yaz capture the page, which is
// the box's parent and so outlives it.
TextBoxWidget* KullaniciYonetim::kutu(const QString& ad, const QString& etiket, const std::optional<QString>& deger, bool sifre,
                                      std::function<void(const QString&)> yaz)
{
    TextBoxAyarlari a;
    a.value = deger.value_or(QString());
    a.labelText = etiket;
    a.password = sifre;
    a.onChanged = std::move(yaz);
    auto* k = new TextBoxWidget(std::move(a), this);
    k->setObjectName(ad);
    return k;
}

// Checks the right, then the fields, then sends. The failures carry an empty text: for a broken
// rule the alert has already told the user, and for a failed request the request wrapper has.
QCoro::Task<KayitSonucu> KullaniciYonetim::kaydetIstegi()
{
    // Tested again although the form is read-only without this right, so that a save arriving by
    // another path sends nothing.
    if (!KullaniciKurallari::kaydedebilir()) co_return KayitSonucu::basarisiz(QString());
    if (const std::optional<QString> hata = KullaniciKurallari::kaydetHatasi(kullanici_)) {
        co_await ShowDialogs::instance().showAlert(*hata, QStringLiteral("Uyarı"));
        co_return KayitSonucu::basarisiz(QString());
    }
    // Set on every save, whatever value the loaded record had.
    kullanici_.yetkiTipi = 1;
    // The boxes can go on writing to kullanici_ while the request is awaited. With this copy, the
    // message below is built from what was sent, not from later typing.
    const EntKullanici gonderilen = kullanici_;
    const bool tamam = co_await KullaniciServis().kullaniciEkleGuncelle(gonderilen);
    // The request wrapper has shown why it failed.
    if (!tamam) co_return KayitSonucu::basarisiz(QString());
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, KullaniciKurallari::kayitMesaji(gonderilen));
    co_return KayitSonucu::basarili(true);
}

// The new permissions stay in the record until the user is saved. No belge means the editor was
// left without "Tamam", and the record keeps its old JSON. degisti() is called by hand because no
// text box reports this change.
Kit::Gorev KullaniciYonetim::yetkiDuzenle()
{
    const std::optional<QString> belge = co_await Kit::dialogAc<QString>(new KullaniciYetkiWidget(kullanici_));
    if (!belge) co_return;
    kullanici_.yetkiJson = *belge;
    degisti();
}

Kit::Gorev KullaniciYonetim::_oturumlariKapat()
{
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Tüm oturumlarını kapat"),
                                                                KullaniciKurallari::oturumKapatSorusu(kullanici_),
                                                                QStringLiteral("Kapat"), false);
    if (!evet) co_return;
    const std::optional<qint64> n = co_await OturumServis().kullaniciKapat(kullanici_.id.value_or(0));
    // Tests whether there is a result, not its value: a count of 0 still gets its message.
    if (!n) co_return;
    bildir(Tema::Palet::basariZemin, KullaniciKurallari::oturumKapatMesaji(*n));
}
