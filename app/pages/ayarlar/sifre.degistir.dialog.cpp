#include "pages/ayarlar/sifre.degistir.dialog.h"

#include "library/istek/oturum.h"
#include "library/gezinme/showdialogs.h"
#include "library/kit/kayit.formu.h"
#include "library/servisler/kullanici/servis.kullanici.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kIcerikGenisligi = 380;

// The checks, the change and what must follow it even when the dialog is gone by then (a tap
// outside during the request): the server has already replaced this device's renewal token, so
// the session takes the new one and the user learns the other devices were signed out. Nothing
// of the dialog is touched here.
QCoro::Task<KayitSonucu> sifreyiDegistir(QString eski, QString yeni, QString tekrar)
{
    // Lengths as typed: blanks count.
    if (eski.isEmpty()) co_return KayitSonucu::basarisiz(QStringLiteral("Mevcut şifrenizi yazın."));
    if (yeni.size() < 6) co_return KayitSonucu::basarisiz(QStringLiteral("Yeni şifre en az 6 karakter olmalı."));
    if (yeni != tekrar) co_return KayitSonucu::basarisiz(QStringLiteral("Yeni şifreler birbiriyle aynı değil."));
    const std::optional<QString> yenileme = co_await KullaniciServis().sifreDegistir(eski, yeni);
    // A refusal: the request's alert has said why (a wrong current password).
    if (!yenileme) co_return Kit::kayitSonucu(false);
    co_await Oturum::yenilemeAyarla(*yenileme);
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin,
                                         QStringLiteral("Şifreniz değiştirildi. Diğer cihazlardaki oturumlar kapatıldı."));
    co_return KayitSonucu::basarili(true);
}

}  // namespace

SifreDegistirDialog::SifreDegistirDialog(QWidget* parent) : DuzenlemeSayfasi(QString(), parent)
{
    setObjectName(QStringLiteral("sifreDegistirDialog"));
    // Its own title row: the key in front of the title.
    auto* baslikSatiri = new QWidget(this);
    auto* bl = new QHBoxLayout(baslikSatiri);
    bl->setContentsMargins(0, Tema::Aralik::m, 0, Tema::Aralik::xs);
    bl->setSpacing(10);
    auto* anahtar = new QLabel(baslikSatiri);
    anahtar->setPixmap(Ikon::pixmap(QStringLiteral("vpn_key"), Tema::Palet::birincil, 24, devicePixelRatioF()));
    bl->addWidget(anahtar);
    auto* baslik = new QLabel(QStringLiteral("Şifremi Değiştir"), baslikSatiri);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setTextFormat(Qt::PlainText);
    baslik->setFont(Tema::font(Tema::MetinRolu::DialogBasligi, baslik->font()));
    bl->addWidget(baslik, 1);

    const Kit::MetinAyari sifre{.sifre = true, .ikon = QStringLiteral("lock")};
    QWidget* mevcut = metinAlani(QStringLiteral("mevcutSifre"), QStringLiteral("Mevcut şifre"),
                                 Kit::uyeBagi<QString>(&sifreler_, &Sifreler::mevcut), sifre);
    QWidget* yeni = metinAlani(QStringLiteral("yeniSifre"), QStringLiteral("Yeni şifre (en az 6 karakter)"),
                               Kit::uyeBagi<QString>(&sifreler_, &Sifreler::yeni), sifre);
    QWidget* tekrar = metinAlani(QStringLiteral("yeniSifreTekrar"), QStringLiteral("Yeni şifre (tekrar)"),
                                 Kit::uyeBagi<QString>(&sifreler_, &Sifreler::tekrar), sifre);
    auto* goster = new QCheckBox(QStringLiteral("Şifreleri göster"), this);
    goster->setObjectName(QStringLiteral("sifreleriGoster"));
    goster->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);  // a click beside its text is no click on it
    connect(goster, &QCheckBox::toggled, this, [this](bool acik) {
        for (const char* ad : {"mevcutSifre", "yeniSifre", "yeniSifreTekrar"})
            if (auto* e = qobject_cast<QLineEdit*>(girdi(QString::fromLatin1(ad)))) e->setEchoMode(acik ? QLineEdit::Normal : QLineEdit::Password);
    });
    ekle({baslikSatiri, mevcut, yeni, tekrar, goster});

    kaydetButonunuKur(QStringLiteral("Değiştir"), QStringLiteral("check"));
    kaydetButonu()->setObjectName(QStringLiteral("degistir"));
    iptalButonu()->setText(QStringLiteral("Vazgeç"));
    iptalButonu()->setObjectName(QStringLiteral("vazgec"));
    // "Vazgeç", Escape and a tap outside close at once, typed or not; a tap outside even while
    // the change is on its way.
    setAyrilmaKorumasi(false);
    setKaydederkenKapanir(true);
    setKaydederkenKilitli(true);
    setEnterIlerler(true);
    setHataYeriAyrik(true);
    setIstekHatasiSatirsiz(true);
    setKaydedici([this] { return sifreyiDegistir(sifreler_.mevcut, sifreler_.yeni, sifreler_.tekrar); });
}

QCoro::Task<void> SifreDegistirDialog::ac(QWidget* baglam)
{
    Q_UNUSED(baglam);  // dialogs live on the root navigator, over whatever page the caller is
    // The dialog draws its own title row with the key icon, so the kit adds no header.
    co_await Kit::dialogAc<bool>(new SifreDegistirDialog, {.genislik = kIcerikGenisligi + 2 * Tema::Aralik::xl});
}
