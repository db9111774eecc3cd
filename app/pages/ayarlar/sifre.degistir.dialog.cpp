#include "pages/ayarlar/sifre.degistir.dialog.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/istek/oturum.h"
#include "library/gezinme/showdialogs.h"
#include "library/servisler/kullanici/servis.kullanici.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/textbox.widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kIcerikGenisligi = 380;

// The change and what must follow it even when the dialog is gone by then: the server has
// already replaced this device's renewal token, so the session takes the new one and the user
// learns the other devices were signed out.
QCoro::Task<bool> sifreyiDegistir(QString eski, QString yeni)
{
    const std::optional<QString> yenileme = co_await KullaniciServis().sifreDegistir(eski, yeni);
    if (!yenileme) co_return false;
    co_await Oturum::yenilemeAyarla(*yenileme);
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin,
                                         QStringLiteral("Şifreniz değiştirildi. Diğer cihazlardaki oturumlar kapatıldı."));
    co_return true;
}

}  // namespace

SifreDegistirDialog::SifreDegistirDialog(QWidget* parent) : SayfaTabani(QString(), parent)
{
    setObjectName(QStringLiteral("sifreDegistirDialog"));
    auto* form = new QWidget(this);
    auto* l = new QVBoxLayout(form);
    l->setContentsMargins(24, 24, 24, 20);
    l->setSpacing(16);

    auto* baslikSatiri = new QHBoxLayout;
    baslikSatiri->setSpacing(10);
    auto* anahtar = new QLabel(form);
    anahtar->setPixmap(Ikon::pixmap(QStringLiteral("vpn_key"), Tema::Palet::birincil, 24, devicePixelRatioF()));
    baslikSatiri->addWidget(anahtar);
    auto* baslik = new QLabel(QStringLiteral("Şifremi Değiştir"), form);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setTextFormat(Qt::PlainText);
    baslik->setFont(Tema::font(Tema::MetinRolu::DialogBasligi, baslik->font()));
    baslikSatiri->addWidget(baslik, 1);
    l->addLayout(baslikSatiri);

    auto* icerik = new QWidget(form);
    icerik->setFixedWidth(kIcerikGenisligi);
    auto* il = new QVBoxLayout(icerik);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(12);
    alanlar_ = {_alan(QStringLiteral("mevcutSifre"), QStringLiteral("Mevcut şifre"), false),
                _alan(QStringLiteral("yeniSifre"), QStringLiteral("Yeni şifre (en az 6 karakter)"), false),
                _alan(QStringLiteral("yeniSifreTekrar"), QStringLiteral("Yeni şifre (tekrar)"), true)};
    for (TextBoxWidget* a : alanlar_) il->addWidget(a);

    goster_ = new QCheckBox(QStringLiteral("Şifreleri göster"), icerik);
    goster_->setObjectName(QStringLiteral("sifreleriGoster"));
    connect(goster_, &QCheckBox::toggled, this, &SifreDegistirDialog::sifreleriGoster);
    il->addWidget(goster_, 0, Qt::AlignLeft);

    hataEtiketi_ = new QLabel(icerik);
    hataEtiketi_->setObjectName(QStringLiteral("hata"));
    hataEtiketi_->setTextFormat(Qt::PlainText);
    hataEtiketi_->setWordWrap(true);
    Tema::rolVer(hataEtiketi_, QStringLiteral("hata"));
    hataEtiketi_->hide();
    il->addWidget(hataEtiketi_);
    l->addWidget(icerik);

    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    butonlar->addStretch(1);
    vazgec_ = new QPushButton(QStringLiteral("Vazgeç"), form);
    vazgec_->setObjectName(QStringLiteral("vazgec"));
    vazgec_->setProperty("rol", QStringLiteral("text"));
    vazgec_->setCursor(Qt::PointingHandCursor);
    connect(vazgec_, &QPushButton::clicked, this, [this] { kapat(); });
    butonlar->addWidget(vazgec_);
    degistir_ = new QPushButton(QStringLiteral("Değiştir"), form);
    degistir_->setObjectName(QStringLiteral("degistir"));
    degistir_->setDefault(true);
    degistir_->setIcon(Ikon::icon(QStringLiteral("check"), Qt::white, 18));
    degistir_->setIconSize(QSize(18, 18));
    degistir_->setCursor(Qt::PointingHandCursor);
    connect(degistir_, &QPushButton::clicked, this, [this] { _kaydet(); });
    // Stands where the check icon is while the request runs.
    bekleme_ = new DaireselGosterge(degistir_, 18);
    bekleme_->setObjectName(QStringLiteral("bekleme"));
    bekleme_->hide();
    butonlar->addWidget(degistir_);
    l->addLayout(butonlar);
    setIcerik(form);
}

QWidget* SifreDegistirDialog::ilkOdak() const
{
    return alanlar_[0]->lineEdit();
}

TextBoxWidget* SifreDegistirDialog::_alan(const QString& ad, const QString& etiket, bool son)
{
    TextBoxAyarlari a;
    a.labelText = etiket;
    a.prefixIcon = Ikon::icon(QStringLiteral("lock"), Tema::Palet::ikincil, 24);
    a.password = true;
    auto* kutu = new TextBoxWidget(std::move(a), this);
    kutu->setObjectName(ad);
    QLineEdit* e = kutu->lineEdit();
    // The keyboard's action: the next field; from the last one Enter reaches the dialog, whose
    // default button saves.
    if (!son) e->installEventFilter(this);
    return kutu;
}

bool SifreDegistirDialog::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            for (int i = 0; i + 1 < alanlar_.size(); ++i) {
                if (alanlar_[i]->lineEdit() == nesne) {
                    alanlar_[i + 1]->lineEdit()->setFocus(Qt::TabFocusReason);
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void SifreDegistirDialog::sifreleriGoster(bool goster)
{
    for (TextBoxWidget* a : alanlar_) a->lineEdit()->setEchoMode(goster ? QLineEdit::Normal : QLineEdit::Password);
}

void SifreDegistirDialog::durumuYansit()
{
    for (TextBoxWidget* a : alanlar_) a->setEnabled(!mesgul_);
    vazgec_->setEnabled(!mesgul_);
    degistir_->setEnabled(!mesgul_);
    degistir_->setIcon(mesgul_ ? QIcon() : Ikon::icon(QStringLiteral("check"), Qt::white, 18));
    if (mesgul_) {
        const int x = degistir_->width() / 2 - degistir_->fontMetrics().horizontalAdvance(degistir_->text()) / 2 - 26;
        bekleme_->move(std::max(4, x), (degistir_->height() - bekleme_->height()) / 2);
        bekleme_->show();
    } else {
        bekleme_->hide();
    }
    hataEtiketi_->setText(hata_);
    hataEtiketi_->setVisible(!hata_.isEmpty());
}

Kit::Gorev SifreDegistirDialog::_kaydet()
{
    if (mesgul_) co_return;
    hata_.clear();
    const QString eski = alanlar_[0]->lineEdit()->text();
    const QString yeni = alanlar_[1]->lineEdit()->text();
    const QString tekrar = alanlar_[2]->lineEdit()->text();
    if (eski.isEmpty())
        hata_ = QStringLiteral("Mevcut şifrenizi yazın.");
    else if (yeni.size() < 6)
        hata_ = QStringLiteral("Yeni şifre en az 6 karakter olmalı.");
    else if (yeni != tekrar)
        hata_ = QStringLiteral("Yeni şifreler birbiriyle aynı değil.");
    if (!hata_.isEmpty()) {
        durumuYansit();
        co_return;
    }

    mesgul_ = true;
    durumuYansit();
    const bool tamam = co_await sifreyiDegistir(eski, yeni);
    mesgul_ = false;
    durumuYansit();
    if (tamam) kapat();
}

QCoro::Task<void> SifreDegistirDialog::ac(QWidget* baglam)
{
    Q_UNUSED(baglam);  // dialogs live on the root navigator, over whatever page the caller is
    // The dialog draws its own title row with the key icon, so the kit adds no header.
    co_await Kit::dialogAc<bool>(new SifreDegistirDialog, {.genislik = kIcerikGenisligi + 2 * Tema::Aralik::xl});
}
