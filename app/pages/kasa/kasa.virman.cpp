#include "library/classes/navigator.h"
#include "library/classes/showdialogs.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.sayfalar.h"
#include "pages/kasa/kasa.virman.dialog.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

// --- the list

KasaVirmanlari::KasaVirmanlari(QWidget* parent)
    : SayfaTabani(QStringLiteral("Kasalar Arası Aktarım"), parent), yazar_(Yetkiler::yazar(u"kasa"))
{
    setObjectName(QStringLiteral("kasaVirmanlari"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);
    yukleyici([] { return KasaServis().virmanListesi(); },
              [this](QList<JsonNesne> l) {
                  satirlar_ = std::move(l);
                  ciz();
                  return satirlar_.isEmpty() ? Durum::Bos : Durum::Icerik;
              });
    auto* ust = new QWidget(this);
    auto* ul = new QVBoxLayout(ust);
    ul->setContentsMargins(16, 12, 16, 8);
    ul->setSpacing(6);
    QWidget* baslik = KasaArac::baslikSatiri(QStringLiteral("swap_horiz"), QStringLiteral("Kasalar arası aktarımlar"), nullptr, ust);
    static_cast<QHBoxLayout*>(baslik->layout())->addWidget(eylemSatiri());
    eylemSatiri()->show();  // the page placed its actions row itself
    ul->addWidget(baslik);
    ul->addWidget(KasaArac::yardim(QStringLiteral("Bankadan nakit çekme, nakdi bankaya yatırma, kredi kartı borcunu bankadan "
                                                  "ödeme gibi işlemler."),
                                   ust));
    ustDuzen()->addWidget(ust);
    liste_ = new KasaListesi(this);
    liste_->setObjectName(QStringLiteral("virmanListesi"));
    liste_->altBosluk(yazar_ ? 72 : 0);
    connect(liste_, &KasaListesi::eylem, this, [this](int row) { _geriAl(row); });
    connect(liste_, &KasaListesi::menuIstendi, this, [this](int row, const QPoint&) {
        if (yazar_) _geriAl(row);
    });
    setIcerik(liste_);
    setBosGorunum(QStringLiteral("Henüz aktarım yok."), QStringLiteral("swap_horiz"));
    if (yazar_) {
        auto* yeni = KasaArac::fab(QStringLiteral("Yeni Aktarım"), QStringLiteral("swap_horiz"), this);
        yeni->setObjectName(QStringLiteral("yeniAktarim"));
        connect(yeni, &QPushButton::clicked, this, [this] { _yeni(); });
    }
}

void KasaVirmanlari::ciz()
{
    QList<KasaSatir> satirlar;
    for (const JsonNesne& o : satirlar_) {
        const VirmanSatiri v = virmanSatiri(o);
        KasaSatir s;
        s.ikon = QStringLiteral("swap_horiz");
        s.daire = indigo;
        s.baslik = v.baslik;
        s.altYazi = v.altYazi;
        s.sag = v.tutar;
        if (yazar_) {
            s.eylemIkon = QStringLiteral("undo");
            s.eylemIpucu = QStringLiteral("Geri al");
        }
        satirlar << s;
    }
    liste_->setSatirlar(std::move(satirlar));
}

Kit::Gorev KasaVirmanlari::_yeni()
{
    const bool kaydedildi = co_await KasaVirmanDialog::ac(this);
    if (kaydedildi) yukle();
}

Kit::Gorev KasaVirmanlari::_geriAl(int row)
{
    if (!yazar_ || islemde_ || row < 0 || row >= satirlar_.size()) co_return;
    const VirmanSatiri v = virmanSatiri(satirlar_[row]);
    const bool evet = co_await ShowDialogs::instance().showOnay(v.soruBaslik, v.soruMetni, QStringLiteral("Geri al"), true);
    if (!evet || islemde_) co_return;
    islemde_ = true;
    const bool tamam = co_await KasaServis().virmanSil(v.no);
    islemde_ = false;
    if (!tamam) co_return;
    bildir(ShowDialogs::yesil, QStringLiteral("Aktarım geri alındı."));
    yukle();
}
