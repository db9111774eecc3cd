#include "library/rapor/rapor.sayfasi.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/rapor/rapor.tablo.h"
#include "library/theme/tema.metin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

RaporSayfasi::RaporSayfasi(const QString& baslik, RaporBaslikAyarlari ayarlar, QWidget* parent)
    : SayfaTabani(baslik, parent), baslik_(new RaporBaslik(std::move(ayarlar))),
      ust_(new QWidget), ustDuzeni_(new QVBoxLayout), govdeYigini_(new QStackedWidget), tablo_(new RaporTablo),
      yukleniyor_(new QWidget), govdeMetni_(new QLabel)
{
    setIcerikteYukle(true);
    // The header's refresh button is the page's: one load per press, F5 too.
    setKendiYenileButonu(baslik_->yenileButonu());

    ust_->setObjectName(QStringLiteral("raporUst"));
    ust_->setAutoFillBackground(false);
    auto* ul = new QVBoxLayout(ust_);
    ul->setContentsMargins(16, 12, 16, 8);
    ul->setSpacing(12);
    // The page's own actions (the refresh is the header's) stand beside the header.
    auto* basSatiri = new QHBoxLayout;
    basSatiri->setContentsMargins(0, 0, 0, 0);
    basSatiri->addWidget(baslik_, 1);
    basSatiri->addWidget(eylemSatiri());
    ul->addLayout(basSatiri);
    ustDuzeni_->setContentsMargins(0, 0, 0, 0);
    ustDuzeni_->setSpacing(12);
    ul->addLayout(ustDuzeni_);
    ust_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ustDuzen()->addWidget(ust_);

    auto* icerik = new QWidget;
    auto* il = new QVBoxLayout(icerik);
    il->setContentsMargins(16, 0, 16, 12);
    govdeYigini_->setObjectName(QStringLiteral("raporGovde"));
    govdeYigini_->addWidget(tablo_);
    yukleniyor_->setObjectName(QStringLiteral("raporYukleniyor"));
    auto* yl = new QVBoxLayout(yukleniyor_);
    yl->setContentsMargins(0, 24, 0, 24);
    yl->addWidget(new DaireselGosterge(yukleniyor_), 0, Qt::AlignHCenter | Qt::AlignTop);
    yl->addStretch(1);
    govdeYigini_->addWidget(yukleniyor_);
    govdeMetni_->setObjectName(QStringLiteral("raporGovdeMetni"));
    govdeMetni_->setAlignment(Qt::AlignCenter);
    govdeMetni_->setTextFormat(Qt::PlainText);
    govdeMetni_->setWordWrap(true);
    Tema::uygula(govdeMetni_, Tema::MetinRolu::Bos);
    govdeYigini_->addWidget(govdeMetni_);
    il->addWidget(govdeYigini_, 1);
    setIcerik(icerik);
    durumGoster(Durum::Icerik);
    // Rows shown (the first time, or a section's buttons made by a load) may leave the order behind.
    connect(tablo_, &RaporTablo::siraDegisti, this, &RaporSayfasi::sekmeSirasiniKur);
}

void RaporSayfasi::showEvent(QShowEvent* e)
{
    SayfaTabani::showEvent(e);
    sekmeSirasiniKur();
}

void RaporSayfasi::sekmeSirasiniKur()
{
    // Tab runs from the page's last control above the table to the table's header and rows. The
    // table is made before the page adds its filters and sections, so the focus chain would
    // otherwise reach it only after the app bar and the drawer.
    QWidget* son = nullptr;
    QWidget* w = this;
    for (int i = 0; i < 5000; ++i) {
        w = w->nextInFocusChain();
        if (!w || w == this) break;
        if (ust_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) son = w;
    }
    if (!son) return;
    QWidget* baslik = tablo_->baslik();
    if (son->nextInFocusChain() != baslik) QWidget::setTabOrder(son, baslik);
    if (baslik->nextInFocusChain() != tablo_->liste()) QWidget::setTabOrder(baslik, tablo_->liste());
}

void RaporSayfasi::govdeGoster(Govde g, const QString& metin)
{
    govde_ = g;
    switch (g) {
    case Govde::Tablo: govdeYigini_->setCurrentWidget(tablo_); break;
    case Govde::Yukleniyor: govdeYigini_->setCurrentWidget(yukleniyor_); break;
    case Govde::Metin:
        govdeMetni_->setText(metin);
        govdeYigini_->setCurrentWidget(govdeMetni_);
        break;
    }
    // A Tab towards the table while it loads waits for it (the page keeps its filters on screen).
    bolumYukleniyor(tablo_, g == Govde::Yukleniyor);
}

QWidget* RaporSayfasi::ilkOdak() const
{
    if (ilkOdak_ && ilkOdak_->isVisibleTo(const_cast<RaporSayfasi*>(this))) return ilkOdak_;
    return baslik_->yenileButonu();
}
