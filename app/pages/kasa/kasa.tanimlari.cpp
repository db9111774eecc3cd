#include "library/classes/navigator.h"
#include "library/classes/showdialogs.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "pages/kasa/kasa.dialog.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.sayfalar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

using KasaArac::alanEtiketi;
using KasaArac::suzgec;

// --- the list

KasaTanimlari::KasaTanimlari(QWidget* parent)
    : SayfaTabani(QStringLiteral("Kasa Tanımları"), parent), yazar_(Yetkiler::yazar(u"kasa"))
{
    setObjectName(QStringLiteral("kasaTanimlari"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);

    yukleyici([] { return KasaServis().kasaListesi(true, false); },
              [this](QList<EntKasa> l) {
                  tanimSirasi(l);
                  kasalar_ = std::move(l);
                  ciz();
                  return kasalar_.isEmpty() ? Durum::Bos : Durum::Icerik;
              });

    auto* ust = new QWidget(this);
    auto* ul = new QVBoxLayout(ust);
    ul->setContentsMargins(16, 12, 16, 4);
    ul->setSpacing(6);
    QWidget* baslik = KasaArac::baslikSatiri(QStringLiteral("account_balance_wallet"), QStringLiteral("Kasa tanımları"), nullptr, ust);
    static_cast<QHBoxLayout*>(baslik->layout())->addWidget(eylemSatiri());
    eylemSatiri()->show();  // the page placed its actions row itself
    ul->addWidget(baslik);
    ul->addWidget(KasaArac::yardim(
        QStringLiteral("Nakit kasa, banka hesapları ve kredi kartı / POS hesapları. Tahsilat, ödeme ve faturalarda bu "
                       "kasalar seçilir. Hareketi olan kasa silinemez; kullanılmayacaksa pasife alın."),
        ust));
    ustDuzen()->addWidget(ust);

    auto* icerik = new QWidget(this);
    auto* il = new QVBoxLayout(icerik);
    il->setContentsMargins(0, 4, 0, 0);
    il->setSpacing(4);
    ozet_ = new QWidget(icerik);
    ozet_->setObjectName(QStringLiteral("ozet"));
    auto* ol = new QHBoxLayout(ozet_);
    ol->setContentsMargins(16, 4, 16, 4);
    ol->setSpacing(0);
    ozetAktif_ = KasaArac::etiket(QString(), ozet_, QStringLiteral("ozetAktif"));
    ozetAktif_->setStyleSheet(QStringLiteral("color: #212121; font-weight: 600;"));
    ozetPasif_ = KasaArac::etiket(QString(), ozet_, QStringLiteral("ozetPasif"));
    ozetPasif_->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    ozetToplam_ = KasaArac::etiket(QString(), ozet_, QStringLiteral("ozetToplam"));
    ozetToplam_->setStyleSheet(QStringLiteral("color: #1A237E; font-weight: 600;"));
    ol->addWidget(ozetAktif_);
    ol->addWidget(ozetPasif_);
    ol->addStretch(1);
    ol->addWidget(ozetToplam_);
    il->addWidget(ozet_);
    liste_ = new KasaListesi(icerik);
    liste_->setObjectName(QStringLiteral("kasaListesi"));
    // Room at the end so the last card stays clear of the floating button.
    liste_->altBosluk(yazar_ ? 72 : 0);
    il->addWidget(liste_, 1);
    connect(liste_, &KasaListesi::tiklandi, this, [this](int row) {
        if (yazar_ && row >= 0 && row < kasalar_.size()) _duzenle(kasalar_[row]);
    });
    connect(liste_, &KasaListesi::eylem, this, [this](int row) {
        if (row >= 0 && row < kasalar_.size()) _sil(kasalar_[row]);
    });
    connect(liste_, &KasaListesi::menuIstendi, this, &KasaTanimlari::menu);
    setIcerik(icerik);
    setBosGorunum(QStringLiteral("Henüz kasa yok. 'Yeni Kasa' ile ekleyin (ör. Nakit Kasa, Ziraat Bankası)."),
                  QStringLiteral("account_balance_wallet"));
    if (auto* bm = findChild<QLabel*>(QStringLiteral("bosMetni"))) bm->setWordWrap(true);

    if (yazar_) {
        auto* yeni = KasaArac::fab(QStringLiteral("Yeni Kasa"), QStringLiteral("add"), this);
        yeni->setObjectName(QStringLiteral("yeniKasa"));
        connect(yeni, &QPushButton::clicked, this, [this] { _duzenle(std::nullopt); });
    }
    ciz();
}

void KasaTanimlari::ciz()
{
    const TanimOzeti o = tanimOzeti(kasalar_);
    ozetAktif_->setText(o.aktif);
    ozetPasif_->setText(o.pasif);
    ozetPasif_->setVisible(!o.pasif.isEmpty());
    ozetToplam_->setText(o.toplam);
    QList<KasaSatir> satirlar;
    for (const EntKasa& k : kasalar_) {
        KasaSatir s;
        s.ikon = turIkonu(k.tur);
        s.daire = CorporateTheme::primary;
        s.baslik = k.ad.value_or(QString());
        if (!k.aktif) s.rozet = QStringLiteral("Pasif");
        s.altYazi = tanimAltYazi(k);
        s.sag = tl(k.bakiye);
        s.sagRenk = k.bakiye.value_or(0.0) < 0 ? kirmizi : QColor();
        if (yazar_ && k.hareketAdet == 0) {
            s.eylemIkon = QStringLiteral("delete");
            s.eylemIpucu = QStringLiteral("Sil");
        }
        s.soluk = !k.aktif;
        satirlar << s;
    }
    liste_->setSatirlar(std::move(satirlar));
}

void KasaTanimlari::menu(int row, const QPoint& global)
{
    if (!yazar_ || row < 0 || row >= kasalar_.size()) return;
    const EntKasa k = kasalar_[row];
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("kasaMenusu"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    QAction* duzenle = m->addAction(Ikon::icon(QStringLiteral("edit"), CorporateTheme::primary, 18), QStringLiteral("Düzenle"));
    connect(duzenle, &QAction::triggered, this, [this, k] { _duzenle(k); });
    if (k.hareketAdet == 0) {
        QAction* sil = m->addAction(Ikon::icon(QStringLiteral("delete"), kirmizi, 18), QStringLiteral("Sil"));
        sil->setObjectName(QStringLiteral("sil"));
        connect(sil, &QAction::triggered, this, [this, k] { _sil(k); });
    }
    m->popup(global);
}

Kit::Gorev KasaTanimlari::_duzenle(std::optional<EntKasa> kasa)
{
    const bool kaydedildi = co_await KasaDialog::ac(std::move(kasa));
    if (kaydedildi) yukle();
}

Kit::Gorev KasaTanimlari::_sil(EntKasa kasa)
{
    if (!yazar_ || kasa.hareketAdet != 0 || islemde_) co_return;
    const bool evet = co_await ShowDialogs::instance().showOnay(
        QStringLiteral("'") + kasa.ad.value_or(QString()) + QStringLiteral("' silinsin mi?"),
        QStringLiteral("Bu kasanın hiç hareketi yok; kalıcı olarak silinecek."), QStringLiteral("Sil"), true);
    if (!evet || islemde_) co_return;
    islemde_ = true;
    const bool tamam = co_await KasaServis().kasaSil(kasa.id.value_or(0));
    islemde_ = false;
    if (!tamam) co_return;
    bildir(ShowDialogs::yesil, QStringLiteral("Kasa silindi."));
    yukle();
}
